/// Templates, slots, repeats and conditions: turns a layout source into a tree of plain elements.
#pragma once

#include "tools/pack/layout/Expression.h"

namespace pack {

/// The <template> and <define> elements that a layout can use.
class Templates {
public:
    /// Takes in a file whose root is <templates>. A name that is shared already is a mistake.
    void addShared(Element root);

    /// The root, which must have that name, with all of that resolved; no attribute of the result is empty.
    Element expand(Element layout, std::string_view rootName = "layout") const;

private:
    class Expansion;

    /// Moves the definitions among the children of `parent` into this.
    void takeDefinitions(Element& parent);
    void claimName(const std::string& name, const Place& place);

    std::map<std::string, Element, std::less<>> m_templates;
    Variables m_defines;
    std::map<std::string, Place> m_claimedNames;
};

} // namespace pack
