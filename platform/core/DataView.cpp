#include "platform/core/DataView.h"

#include "platform/core/String.h"

namespace engine {
namespace {

const String& leaf(const Object* object) {
    static const String* const kEmpty = new String;
    const auto* text = dynamic_cast<const String*>(object);
    return text ? *text : *kEmpty;
}

} // namespace

bool DataView::isText() const {
    return dynamic_cast<const String*>(m_object) != nullptr;
}

DataView DataView::operator[](std::string_view key) const {
    const Dictionary* dictionary = asDictionary();
    return dictionary ? dictionary->find(key) : nullptr;
}

std::size_t DataView::size() const {
    const Array* array = asArray();
    return array ? array->size() : 0;
}

DataView DataView::at(std::ptrdiff_t index) const {
    const Array* array = asArray();
    return array ? array->at(static_cast<std::size_t>(index)) : nullptr;
}

DataView::Iterator DataView::begin() const {
    return {asArray(), 0};
}

DataView::Iterator DataView::end() const {
    return {asArray(), size()};
}

std::vector<std::pair<std::string_view, DataView>> DataView::members() const {
    std::vector<std::pair<std::string_view, DataView>> found;
    if (const Dictionary* dictionary = asDictionary()) {
        for (const auto& [key, value] : *dictionary) {
            found.emplace_back(key, value);
        }
    }
    return found;
}

int DataView::asInt(int whenAbsent) const {
    const auto* text = dynamic_cast<const String*>(m_object);
    return text ? text->asInt() : whenAbsent;
}

std::int64_t DataView::asInt64() const {
    return leaf(m_object).asInt64();
}

unsigned DataView::asUnsigned() const {
    return leaf(m_object).asUnsigned();
}

float DataView::asFloat() const {
    return leaf(m_object).asFloat();
}

double DataView::asDouble() const {
    return leaf(m_object).asDouble();
}

bool DataView::asBool() const {
    return leaf(m_object).asBool();
}

const std::string& DataView::asString() const {
    return leaf(m_object).getText();
}

std::vector<int> DataView::asInts() const {
    std::vector<int> values;
    values.reserve(size());
    for (const DataView element : *this) {
        values.push_back(element.asInt());
    }
    return values;
}

Dictionary* DataView::asDictionary() const {
    return dynamic_cast<Dictionary*>(m_object);
}

Array* DataView::asArray() const {
    return dynamic_cast<Array*>(m_object);
}

} // namespace engine
