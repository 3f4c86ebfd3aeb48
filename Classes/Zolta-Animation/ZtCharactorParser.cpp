/*
 * Loads a character file as text and passes it, unless missing or empty, to the concrete reader's
 * parseData.
 */
#include "Classes/Zolta-Animation/ZtCharactorParser.h"

#include "platform/files/FileUtils.h"

namespace zolta_animation {

engine::Ref<ZtCharactor> ZtCharactorParser::parse(std::string_view path) const {
    const auto data = engine::FileUtils::getInstance().readText(path);
    return data && !data->empty() ? parseData(*data, path) : nullptr;
}

} // namespace zolta_animation
