/*
 * Runs libxml2's callback parser over a text in memory and passes elements and text on to a
 * delegate. `parse` fills the callback table with the functions of `Run`, which reach the delegate
 * through `guarded`. The first call of `stop` fixes the error and its line and turns off further
 * callbacks; later calls change nothing. An exception from the delegate is kept until the C
 * library has returned, and is then thrown again.
 */
#include "platform/files/SaxParser.h"

#include "platform/files/FileSystem.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <climits>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::string_view view(const xmlChar* text) {
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

/// The state of one parse, and the functions that libxml2 calls with it.
struct SaxParser::Run {
    SaxParser& parser;
    xmlParserCtxt* context;
    int depth = 0;
    std::vector<SaxAttribute> attributes{};
    std::exception_ptr exception{};

    /// Exceptions must not unwind through the C library.
    template <typename Body>
    static void guarded(void* user, const Body& body) {
        Run& run = *static_cast<Run*>(user);
        // After a stop no further event reaches the delegate, even one that libxml2 still sends.
        if (!run.parser.m_error.empty()) {
            return;
        }
        try {
            body(run);
        } catch (...) {
            run.exception = std::current_exception();
            // Sets the error that silences later callbacks. If the delegate had called `stop`
            // before it threw, that reason stays, and the exception still comes out of `parse`.
            run.parser.stop("the reader failed");
        }
    }

    static void start(void* user, const xmlChar* name, const xmlChar** pairs) {
        guarded(user, [&](Run& run) {
            // The 200th level is accepted and the 201st refused. Neither the start nor the end of
            // the refused element reaches the delegate.
            if (++run.depth > kMaxDepth) {
                run.parser.stop("elements are nested too deeply");
                return;
            }
            run.attributes.clear();
            // The array is flat, name then value, and ends with a null name; it is itself null for
            // an element without attributes.
            for (; pairs != nullptr && pairs[0] != nullptr; pairs += 2) {
                run.attributes.push_back({view(pairs[0]), view(pairs[1])});
            }
            run.parser.m_delegate.startElement(view(name), run.attributes);
        });
    }

    static void end(void* user, const xmlChar* name) {
        guarded(user, [&](Run& run) {
            --run.depth;
            run.parser.m_delegate.endElement(view(name));
        });
    }

    static void text(void* user, const xmlChar* characters, int length) {
        guarded(user, [&](Run& run) {
            run.parser.m_delegate.textHandler(asText({characters, static_cast<std::size_t>(length)}));
        });
    }

    static void entity(void* user, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
        static_cast<Run*>(user)->parser.stop("entity declarations are not allowed");
    }

    static void error(void* user, xmlErrorPtr error) {
        // Warnings do not end the parse; errors that libxml2 could recover from do.
        if (error->level >= XML_ERR_ERROR) {
            const std::string_view message = error->message != nullptr ? error->message : "";
            // libxml2 ends its messages with a line break, which would split a log line.
            static_cast<Run*>(user)->parser.stop(message.substr(0, message.find('\n')));
        }
    }
};

std::optional<std::string_view> findAttribute(SaxAttributes attributes, std::string_view name) {
    for (const SaxAttribute& attribute : attributes) {
        if (attribute.name == name) {
            return attribute.value;
        }
    }
    return std::nullopt;
}

bool SaxParser::parse(std::string_view xml) {
    static std::once_flag initialised;
    // The library's global set-up must be finished before threads parse side by side.
    std::call_once(initialised, xmlInitParser);

    m_error.clear();
    m_errorLine = 0;
    // libxml2 takes the size as an int, so a longer text would be cut by the cast below.
    if (xml.empty() || xml.size() > INT_MAX) {
        stop(xml.empty() ? "the document is empty" : "the document is too large");
        return false;
    }
    const auto release = [](xmlParserCtxt* context) {
        // Freeing the context does not free its document, so that goes first; a null one is
        // accepted.
        xmlFreeDoc(context->myDoc);
        xmlFreeParserCtxt(context);
    };
    const std::unique_ptr<xmlParserCtxt, decltype(release)> context(
        xmlCreateMemoryParserCtxt(xml.data(), static_cast<int>(xml.size())), release);
    if (!context) {
        stop("out of memory");
        return false;
    }

    // Substitution is what decodes "&amp;" in attributes. It is harmless, since no entity can be declared.
    xmlCtxtUseOptions(context.get(), XML_PARSE_NONET | XML_PARSE_NOENT);
    xmlSAXHandler& handler = *context->sax;
    // Clearing the table removes the default callbacks, which would build a document tree.
    handler = {};
    handler.initialized = 1; // The first form of the interface, without namespaces.
    handler.startElement = Run::start;
    handler.endElement = Run::end;
    // CDATA sections and ignorable white space reach the delegate as ordinary text.
    handler.characters = handler.ignorableWhitespace = handler.cdataBlock = Run::text;
    handler.entityDecl = Run::entity;

    Run run{*this, context.get()};
    context->userData = &run;
    m_run = &run;
    // Errors go to the handler of the thread: those of decoding know of no other.
    const xmlStructuredErrorFunc outerHandler = xmlStructuredError;
    void* const outerUser = xmlStructuredErrorContext;
    xmlSetStructuredErrorFunc(&run, Run::error);
    xmlParseDocument(context.get());
    xmlSetStructuredErrorFunc(outerUser, outerHandler);
    if (context->wellFormed == 0) {
        // Gives a general reason if no error was reported; after an earlier `stop` it has no
        // effect. It needs `m_run` for the line, so the pointer is cleared only afterwards.
        stop({});
    }
    m_run = nullptr;

    // Thrown only now, when the handler is restored and `m_run` no longer points to the local
    // `run`.
    if (run.exception) {
        std::rethrow_exception(run.exception);
    }
    return m_error.empty();
}

void SaxParser::stop(std::string_view reason) {
    if (!m_error.empty()) {
        return;
    }
    // The line must be taken before `m_error` is set, since from then on `getLine` returns the
    // stored one.
    m_errorLine = getLine();
    m_error = reason.empty() ? "the document is not well-formed" : reason;
    if (m_run != nullptr) {
        // Unlike xmlStopParser this frees no buffer, so it is safe from within any callback.
        m_run->context->wellFormed = 0;
        m_run->context->disableSAX = 1;
    }
}

int SaxParser::getLine() const {
    return m_run != nullptr && m_error.empty() ? xmlSAX2GetLineNumber(m_run->context) : m_errorLine;
}

} // namespace engine
