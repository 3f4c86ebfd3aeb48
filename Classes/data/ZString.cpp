/*
 * Formats typed values as text, with the type stored beside it, and creates autoreleased strings
 * from memory or resources. The loading functions build on one another, so the cut at a zero byte
 * applies to files as well.
 */
#include "Classes/data/ZString.h"

#include "platform/files/FileUtils.h"

#include <fmt/format.h>

namespace zolta {

ZString::ZString(bool value) : ZString(value ? "true" : "false", ValueType::Boolean) {}

ZString::ZString(int value) : ZString(std::to_string(value), ValueType::Integer) {}

// 4294967295 is stored as "-1".
ZString::ZString(unsigned value) : ZString(std::to_string(static_cast<int>(value)), ValueType::UInteger) {}

// Fixed notation: 0.5 becomes "0.500000", and anything that rounds to zero at six decimals loses
// its value.
ZString::ZString(float value) : ZString(fmt::format("{:f}", double{value}), ValueType::Float) {}

ZString::ZString(double value) : ZString(fmt::format("{:f}", value), ValueType::Double) {}

ZString* ZString::create(std::string_view text) {
    return engine::create<ZString>(std::string(text));
}

ZString* ZString::createWithData(const void* bytes, std::size_t count) {
    if (!bytes) {
        return nullptr;
    }
    const std::string_view data(static_cast<const char*>(bytes), count);
    // Without a zero byte, find gives npos and substr keeps all the data.
    return create(data.substr(0, data.find('\0')));
}

ZString* ZString::createWithContentsOfFile(std::string_view name) {
    const auto text = engine::FileUtils::getInstance().readText(name);
    return text ? createWithData(text->data(), text->size()) : nullptr;
}

} // namespace zolta
