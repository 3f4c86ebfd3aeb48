/// The readers of the two kinds of character file; docs/characters.md describes both.
#pragma once

#include "Classes/Zolta-Animation/ZtCharactor.h"

namespace zolta_animation {

/// Readers keep nothing between files. What they give is not built yet.
class ZtCharactorParser {
public:
    virtual ~ZtCharactorParser() = default;

    /// Null for a file that is missing, empty, of another kind or damaged. Only damage is logged.
    engine::Ref<ZtCharactor> parse(std::string_view path) const;
    /// The same for a file in memory; `path` only names it in the log.
    virtual engine::Ref<ZtCharactor> parseData(std::string_view data, std::string_view path) const = 0;
};

class ZtCharactorBinParser : public ZtCharactorParser {
public:
    engine::Ref<ZtCharactor> parseData(std::string_view data, std::string_view path) const override;
};

class ZtCharactorXmlParser : public ZtCharactorParser {
public:
    engine::Ref<ZtCharactor> parseData(std::string_view data, std::string_view path) const override;
};

} // namespace zolta_animation
