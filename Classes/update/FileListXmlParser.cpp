// The remote list's XML. Nesting is not checked: an element acts by its name, the section and the current entry.
#include "Classes/update/FileList.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/files/FileSystem.h"
#include "platform/files/SaxParser.h"
#include "platform/files/TextValues.h"

#include <vector>

namespace zolta {
namespace {

using FileInfo = FileList::FileInfo;
using UrlInfo = FileList::UrlInfo;

void setField(FileInfo& file, std::string_view field, const std::string& text) {
    if (field == "name") {
        file.name = text;
    } else if (field == "md51") {
        file.md51 = text;
    } else if (field == "md52") {
        file.md52 = text;
    } else if (field == "ver") {
        file.ver = text;
    } else if (field == "size") {
        file.size = engine::parseInt(text);
    } else if (field == "critic") {
        file.critic = engine::parseInt(text);
    } else if (field == "url") {
        file.url = text;
    }
}

void setField(UrlInfo& url, std::string_view field, const std::string& text) {
    if (field == "name") {
        url.name = text;
    } else if (field == "ver") {
        url.ver = text;
    } else if (field == "size") {
        url.size = engine::parseInt(text);
    } else if (field == "addr") {
        url.addr = text;
    } else if (field == "addr2") {
        url.addr2 = text;
    }
}

class FileListXmlParser final : public engine::SaxDelegate {
public:
    FileListXmlParser(FileList& list, std::size_t maxEntries) : m_list(list), m_maxEntries(maxEntries) {}

    void startElement(std::string_view name, engine::SaxAttributes attributes) override {
        const auto attribute = [&](std::string_view key) {
            return engine::findAttribute(attributes, key).value_or("");
        };
        m_texts.emplace_back();
        if (name == "zolta-um" && attribute("version") != FileList::kFormatVersion) {
            engine::logError("Zolta Update Manager: Unsupported UM version: {}, current version {}",
                             attribute("version"), FileList::kFormatVersion);
            throw UMVerError(); // SaxParser carries it around the C library.
        }
        if (name == "filelist") {
            m_list.setSVersion(attribute("sversion"));
            m_list.setCVersion(attribute("cversion"));
            m_list.setUpgradeUrl(attribute("upgradeUrl"));
            m_section = Section::Files;
        } else if (name == "urllist") {
            m_section = Section::Urls;
        } else if (name == "file" && m_section == Section::Files) {
            countEntry();
            m_file = &(m_newFile = {});
            m_url = nullptr;
        } else if (name == "url" && m_section == Section::Urls) {
            countEntry();
            m_url = &(m_newUrl = {});
            m_file = nullptr;
        }
    }

    void endElement(std::string_view name) override {
        if (name == "file" && m_file == &m_newFile && !m_newFile.name.empty()) {
            m_file = m_list.setFileInfo(m_newFile.name, m_newFile);
        } else if (name == "url" && m_url == &m_newUrl) {
            m_url = m_list.setUrlInfo(m_newUrl.name, m_newUrl);
        } else if (m_file) {
            setField(*m_file, name, m_texts.back());
        } else if (m_url) {
            setField(*m_url, name, m_texts.back());
        }
        m_texts.pop_back();
    }

    void textHandler(std::string_view text) override {
        if (!m_texts.empty()) {
            m_texts.back() += engine::trimmed(text);
        }
    }

private:
    enum class Section { None, Files, Urls };

    void countEntry() {
        if (++m_entries > m_maxEntries) {
            engine::logError("The update's file list has more than {} entries", m_maxEntries);
            throw XmlParseError();
        }
    }

    FileList& m_list;
    const std::size_t m_maxEntries;
    std::size_t m_entries = 0;
    Section m_section = Section::None;
    FileInfo m_newFile;
    UrlInfo m_newUrl;
    // The current entry, at most one of the two: the new one until it closes, then its place in the list, or null when
    // the list refused it as a duplicate.
    FileInfo* m_file = nullptr;
    UrlInfo* m_url = nullptr;
    std::vector<std::string> m_texts; ///< One for each open element, so that no text leaks into another's.
};

} // namespace

void FileList::parseXml(const std::string& path, std::size_t maxEntries) {
    const auto xml = engine::readFileText(path);
    if (!xml) {
        throw XmlParseError();
    }
    FileListXmlParser handler(*this, maxEntries);
    if (engine::SaxParser parser(handler); !parser.parse(*xml)) {
        engine::logError("The update's file list, line {}: {}", parser.getLine(), parser.getError());
        throw XmlParseError();
    }
    m_path = path;
}

} // namespace zolta
