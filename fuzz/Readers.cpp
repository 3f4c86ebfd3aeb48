#include "fuzz/Readers.h"

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/Zolta-Animation/ZtCharactorParser.h"
#include "Classes/crypt/CryptFunctions.h"
#include "Classes/data/Json.h"
#include "Classes/data/Plist.h"
#include "Classes/data/UnzipFile.h"
#include "Classes/resources/ZSourceCache.h"
#include "Classes/update/DownloadList.h"
#include "Classes/update/FileList.h"
#include "game/foundation/config/LoadConfig.h"
#include "game/foundation/config/Scrambler.h"
#include "platform/core/AutoreleasePool.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/Plist.h"
#include "platform/layout/LayoutReader.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Node.h"
#include "tests/support/Paths.h"

#include <filesystem>
#include <fstream>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

/// Puts the bytes where the library finds them under that name, and returns the file's path.
std::string asFile(std::string_view name, std::string_view bytes) {
    const fs::path path = engine::FileUtils::getPackagePath().append(name);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
    return path;
}

void json(std::string_view bytes) {
    const engine::AutoreleasePool pool;
    zolta::dictionaryToJSON(zolta::dictionaryFromJSON(bytes));
}

void plist(std::string_view bytes) {
    const engine::AutoreleasePool pool;
    zolta::dictionaryFromPlist(bytes);
    engine::parsePlist(bytes, "input");
}

void sheet(std::string_view bytes) {
    const engine::AutoreleasePool pool;
    asFile("ui/input.plistb", bytes);
    zolta::ZSourceCache::getInstance()->addSpriteFramesWithPList("ui/input.plist");
    zolta::ZSourceCache::getInstance()->clear();
    engine::spriteFrameCache().removeFramesOf(nullptr);
}

void layout(std::string_view bytes) {
    const engine::AutoreleasePool pool;
    asFile("input.ccbi", bytes);
    engine::LayoutReader().read("input.ccbi", {480, 320});
    engine::LayoutReader::purgeCache();
}

template <class Parser>
void character(std::string_view bytes) {
    if (const auto parsed = Parser().parseData(bytes, "input")) {
        parsed->build();
        zolta_animation::ZtCharaInst instance(parsed);
        for (const auto& [name, animation] : parsed->getAnimas()) {
            instance.playAniByName(name, 0.0F);
            instance.setAni(animation, static_cast<float>(animation->getLength()) / 3);
        }
    }
    zolta_animation::ZtSplineInterp::Purge();
}

/// PVR and ETC1. The other formats are read by the system's libraries.
void image(std::string_view bytes) {
    engine::Image::decode(engine::asBytes(bytes), "input");
}

/// The same tokens for every table, since each has columns of its own.
void tables(std::string_view bytes) {
    std::string scrambled(bytes);
    game::scramble(scrambled);
    const std::string path = asFile("config/input", scrambled);
    for (const auto& table : fs::directory_iterator(test::contentDir() / "config")) {
        std::error_code exists;
        fs::create_symlink(path, fs::path(path).replace_filename(table.path().filename()), exists);
    }
    const engine::AutoreleasePool pool;
    game::loadConfig();
}

void updateXml(std::string_view bytes) {
    try {
        zolta::FileList(asFile("list.xml", bytes)).searchUrls();
    } catch (const zolta::XmlParseError&) {
    } catch (const zolta::UMVerError&) {
    }
}

/// The input is the plain text, or no mutation would get past the cipher.
void localList(std::string_view bytes) {
    std::string encrypted(bytes.size() + 8, '\0');
    int length = static_cast<int>(encrypted.size());
    zolta::CryptFunctions::createCrypt(zolta::CRYPT_METHOD::DesEcb)
        ->encrypt(engine::asBytes(bytes).data(), static_cast<int>(bytes.size()),
                  reinterpret_cast<unsigned char*>(encrypted.data()), &length);
    zolta::FileList(asFile("list.hum", encrypted.substr(0, static_cast<std::size_t>(length)))).validation();
}

void zip(std::string_view bytes) {
    const std::string folder = engine::FileUtils::getWritablePath() + "unpacked/";
    zolta::unzipFile(asFile("input.zip", bytes), "", folder);
    std::error_code tooDeep;
    fs::remove_all(folder, tooDeep);
}

} // namespace

const std::map<std::string, Reader>& readers() {
    static const test::TempDir scratch;
    static const auto all = [] {
        engine::setLogSink([](engine::Severity, std::string_view) {});
        engine::FileUtils::setRoots((scratch.path() / "package").string(), (scratch.path() / "data").string());
        return std::map<std::string, Reader>{
            {"json", json},
            {"plist", plist},
            {"sheet", sheet},
            {"layout", layout},
            {"image", image},
            {"tables", tables},
            {"update-xml", updateXml},
            {"local-list", localList},
            {"zip", zip},
            {"character", character<zolta_animation::ZtCharactorBinParser>},
            {"character-xml", character<zolta_animation::ZtCharactorXmlParser>},
        };
    }();
    return all;
}

} // namespace fuzz
