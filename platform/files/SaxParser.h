/// Streaming XML parsing. Nothing is ever fetched, and a document that declares entities is refused.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct SaxAttribute {
    std::string_view name;
    std::string_view value;
};

/// An element's attributes in document order; valid only during `startElement`.
using SaxAttributes = std::span<const SaxAttribute>;

std::optional<std::string_view> findAttribute(SaxAttributes attributes, std::string_view name);

/// An exception thrown by a callback ends the parse and comes out of `SaxParser::parse`.
class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;

    virtual void startElement(std::string_view name, SaxAttributes attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    /// The text of one element may come in several pieces.
    virtual void textHandler(std::string_view /*text*/) {}
};

/// Parsers on different threads are independent. Elements nest at most `kMaxDepth` deep.
class SaxParser {
public:
    static constexpr int kMaxDepth = 200;

    explicit SaxParser(SaxDelegate& delegate) : m_delegate(delegate) {}

    /// False, with `getError()` set, unless the whole document is well-formed. Logs nothing.
    bool parse(std::string_view xml);

    /// For a delegate that rejects the content: ends the parse, which then fails with this reason.
    void stop(std::string_view reason);

    /// During a callback, the line on which its tag or text ends; after a failure, the line of the error.
    int getLine() const;
    const std::string& getError() const { return m_error; }

private:
    struct Run;

    SaxDelegate& m_delegate;
    Run* m_run = nullptr;
    std::string m_error;
    int m_errorLine = 0;
};

} // namespace engine
