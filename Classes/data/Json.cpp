/*
 * Converts between JSON text and engine trees by way of a jsoncpp value. Reading parses the text,
 * checks the type of the root and then builds containers and typed ZString leaves recursively;
 * writing walks the tree the other way and lets jsoncpp lay out the text. The building functions
 * work with counted references, and only the finished root is autoreleased.
 */
#include "Classes/data/Json.h"

#include "Classes/data/ZString.h"
#include "platform/files/FileUtils.h"

#include <json/reader.h>
#include <json/value.h>

#include <memory>

namespace zolta {
namespace {

using engine::Array;
using engine::Dictionary;
using engine::make;
using engine::Object;
using engine::Ref;

/// Bounds the recursion of the parser, of the conversion and of the tree's destruction, on a worker's stack too.
constexpr int kMaxDepth = 256;

// Every failure ends as a null value, which the isObject and isArray tests of the callers turn
// into a null result. No error text is requested.
Json::Value parse(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowTrailingCommas"] = false;
    builder["stackLimit"] = kMaxDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value root;
        if (!text.empty() && reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) {
            return root;
        }
    } catch (const Json::Exception&) {
        // How jsoncpp refuses a text that nests too deep.
    }
    return {};
}

Ref<Object> toObject(const Json::Value& value);

Ref<Dictionary> toDictionary(const Json::Value& object) {
    auto dictionary = make<Dictionary>();
    dictionary->reserve(object.size());
    for (auto member = object.begin(), end = object.end(); member != end; ++member) {
        const char* nameEnd = nullptr;
        // The end pointer gives the length of the name, so a name with a zero byte inside is kept
        // whole.
        const char* name = member.memberName(&nameEnd);
        // An object's members are already unique.
        dictionary->setNew(std::string_view(name, nameEnd), toObject(*member));
    }
    return dictionary;
}

Ref<Array> toArray(const Json::Value& elements) {
    auto array = make<Array>();
    array->reserve(elements.size());
    for (const Json::Value& element : elements) {
        array->add(toObject(element));
    }
    return array;
}

// Calls back into toDictionary and toArray for nested containers, which is why it is declared
// ahead of them.
Ref<Object> toObject(const Json::Value& value) {
    switch (value.type()) {
    case Json::objectValue:
        return toDictionary(value);
    case Json::arrayValue:
        return toArray(value);
    case Json::stringValue:
        return make<ZString>(value.asString());
    case Json::booleanValue:
        return make<ZString>(value.asBool());
    case Json::intValue:
    case Json::uintValue:
        // The range decides, not jsoncpp's own tag: 7 becomes an Integer leaf, 3000000000 a
        // UInteger, and 5000000001 fits neither and falls through to float, where it is rounded to
        // 5000000000.
        if (value.isInt()) {
            return make<ZString>(value.asInt());
        }
        if (value.isUInt()) {
            return make<ZString>(value.asUInt());
        }
        [[fallthrough]];
    case Json::realValue:
        return make<ZString>(static_cast<float>(value.asDouble()));
    case Json::nullValue:
        break;
    }
    return nullptr;
}

// The remembered type picks the JSON form: the text "7" is written as 7 from an Integer leaf, but
// as "7" in quotes from a String leaf.
Json::Value leafToJson(const ZString& leaf) {
    switch (leaf.getValueType()) {
    case ZString::ValueType::Boolean:
        return leaf.asBool();
    case ZString::ValueType::Integer:
        return leaf.asInt();
    case ZString::ValueType::UInteger:
        return leaf.asUnsigned();
    case ZString::ValueType::Float:
        return double{leaf.asFloat()};
    case ZString::ValueType::Double:
        return leaf.asDouble();
    default:
        return leaf.getText();
    }
}

/// Null for an object that JSON has no form for.
Json::Value toJson(const Object* object) {
    // A null pointer fails all three casts and ends as a null value, just like an object of
    // another class.
    if (const auto* leaf = dynamic_cast<const ZString*>(object)) {
        return leafToJson(*leaf);
    }
    if (const auto* dictionary = dynamic_cast<const Dictionary*>(object)) {
        Json::Value members(Json::objectValue);
        for (const Dictionary::Entry& entry : *dictionary) {
            // isNull looks at the type, so empty containers are kept and only values without a
            // JSON form are dropped.
            if (Json::Value value = toJson(entry.value); !value.isNull()) {
                members[entry.key] = std::move(value);
            }
        }
        return members;
    }
    if (const auto* array = dynamic_cast<const Array*>(object)) {
        Json::Value elements(Json::arrayValue);
        for (const Ref<Object>& element : *array) {
            // Later elements move up when one is dropped: of three elements with an unwritable
            // second, the third lands at index 1.
            if (Json::Value value = toJson(element); !value.isNull()) {
                elements.append(std::move(value));
            }
        }
        return elements;
    }
    return {};
}

} // namespace

Dictionary* dictionaryFromJSON(std::string_view text) {
    const Json::Value root = parse(text);
    return root.isObject() ? autorelease(toDictionary(root)) : nullptr;
}

Dictionary* dictionaryFromJSONFile(std::string_view name) {
    // A resource that cannot be read becomes an empty text, which parse refuses. The temporary
    // text lives until the whole call has returned, and the tree holds copies.
    return dictionaryFromJSON(engine::FileUtils::getInstance().readText(name).value_or(""));
}

Array* arrayFromJSON(std::string_view text) {
    const Json::Value root = parse(text);
    return root.isArray() ? autorelease(toArray(root)) : nullptr;
}

std::string dictionaryToJSON(const Dictionary* dictionary) {
    // Only an empty root gives an empty text; an empty dictionary further down is written as an
    // empty object.
    return dictionary && !dictionary->empty() ? toJson(dictionary).toStyledString() : std::string();
}

} // namespace zolta
