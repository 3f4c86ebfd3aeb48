/// An XML element of a layout source, which remembers where it and each of its attributes were written.
#pragma once

#include "tools/pack/frame/Mistake.h"

#include <optional>
#include <vector>

namespace pack {

struct Attribute {
    std::string name;
    std::string value;
    Place place;
};

struct Element {
    std::string name;
    Place place;
    std::vector<Attribute> attributes = {};
    std::vector<Element> children = {};

    const Attribute* find(std::string_view attribute) const;
    /// Removes an attribute and hands it out.
    std::optional<Attribute> take(std::string_view attribute);
    /// Adds an attribute, or replaces the one of the same name.
    void set(Attribute attribute);
    /// For when all that is understood has been taken: a remaining attribute is a mistake.
    void expectNoAttributes() const;
};

/// The root element. Text between the tags is a mistake.
Element parseElements(std::string_view xml, const Path& file);

} // namespace pack
