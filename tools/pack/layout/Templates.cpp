/*
 * Rewrites a parsed layout until only plain elements are left: variables are substituted,
 * conditions decided, repeats unrolled and template uses replaced by their content. Definitions
 * are first moved out of the tree into the library, then `Expansion` walks what remains and
 * returns a list for each source element, since one element may become none or several. Shared
 * definitions are collected through `addShared` before layouts use them. Each use of a template
 * starts a fresh scope, while slot content and arguments are resolved in the scope where they were
 * written.
 */
#include "tools/pack/layout/Templates.h"

#include "tools/pack/frame/Files.h"
#include "tools/pack/layout/NodeCompiler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pack {
namespace {

constexpr int kMaxTemplateDepth = 32;
constexpr int kMaxRepeat = 1000;
constexpr std::string_view kRequired = "?";

using Elements = std::vector<Element>;

void append(Elements& elements, Elements more) {
    elements.insert(elements.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Empty, "0" and "false" count as false; other text, even "0.0", is true.
bool isTrue(const Attribute& condition) {
    return !condition.value.empty() && condition.value != "0" && condition.value != "false";
}

std::string takeValue(Element& element, std::string_view name) {
    return element.take(name).value_or(Attribute{}).value;
}

std::optional<int> takeInteger(Element& element, std::string_view name) {
    const auto attribute = element.take(name);
    if (!attribute || attribute->value.empty()) {
        return std::nullopt;
    }
    const auto number = evaluate(attribute->value);
    if (!number || number->fraction != 0 || std::abs(number->offset) > engine::LayoutProperty::kNumberLimit) {
        throw Mistake(attribute->place, fmt::format("{}=\"{}\" is not a number", name, attribute->value));
    }
    return static_cast<int>(std::lround(number->offset));
}

// Looks at the definition as written, before variables and conditions are resolved, so a slot
// under a false `if` counts too. A slot without a name matches the empty name.
bool hasSlot(const Element& element, std::string_view name) {
    const Attribute* ownName = element.find("name");
    if (element.name == "slot" && name == (ownName != nullptr ? ownName->value : "")) {
        return true;
    }
    return std::ranges::any_of(element.children, [name](const Element& child) { return hasSlot(child, name); });
}

/// What the elements of a layout, or of one use of a template, can see.
struct Scope {
    Variables variables;
    std::map<std::string, Elements> slots = {};
    // 0 for the layout itself, and one more for each template use inside another.
    int depth = 0;
};

} // namespace

/// In here, a `head` is an element whose attributes are substituted and whose children, if any, are expanded already.
class Templates::Expansion {
public:
    explicit Expansion(const Templates& templates) : m_library(templates) {}

    /// `handedDown` holds what the use of a template passes on to the template's first element.
    Elements expand(const Element& source, const Scope& scope, Element handedDown = {}) const {
        Element head{source.name, source.place, {}, std::move(handedDown.children)};
        for (const Attribute& attribute : source.attributes) {
            const bool isCondition = attribute.name == "if" || attribute.name == "unless";
            // A false condition drops the element before its children are expanded. That is also
            // how a template using itself can come to an end within the depth limit.
            Attribute resolved{attribute.name, substitute(attribute, scope.variables), attribute.place};
            if (!isCondition) {
                head.attributes.push_back(std::move(resolved));
            } else if (isTrue(resolved) != (attribute.name == "if")) {
                return {};
            }
        }
        for (Attribute& attribute : handedDown.attributes) {
            head.set(std::move(attribute));
        }

        // Taken off before the expansion and put on each resulting element, so a `slot` on a
        // repeat or a template use sends all of its results to that slot.
        const auto slot = head.take("slot");
        Elements result = expandHead(std::move(head), source, scope);
        if (slot) {
            for (Element& element : result) {
                element.set(*slot);
            }
        }
        return result;
    }

private:
    Elements expandChildren(const Element& source, const Scope& scope) const {
        Elements children;
        for (const Element& child : source.children) {
            append(children, expand(child, scope));
        }
        return children;
    }

    Elements expandHead(Element head, const Element& source, const Scope& scope) const {
        if (head.name == "repeat" || head.name == "slot") {
            Elements result = head.name == "repeat" ? repeat(head, source, scope) : fillSlot(head, source, scope);
            head.expectNoAttributes();
            append(result, std::move(head.children));
            return result;
        }
        // Children are expanded before the template is entered, so content for a slot sees the
        // variables of the place where it was written, not the template's.
        Elements children = expandChildren(source, scope);
        append(children, std::move(head.children));
        head.children = std::move(children);

        if (const auto entry = m_library.m_templates.find(head.name); entry != m_library.m_templates.end()) {
            return instantiate(entry->second, std::move(head), scope.depth + 1);
        }
        // An empty attribute counts as absent on a plain element, which lets a template pass on an
        // optional parameter. Template uses keep theirs, as an empty argument still overrides a
        // default.
        std::erase_if(head.attributes, [](const Attribute& attribute) { return attribute.value.empty(); });
        return {std::move(head)};
    }

    Elements fillSlot(Element& head, const Element& source, const Scope& scope) const {
        if (scope.depth == 0) {
            throw Mistake(head.place, "<slot> belongs in a template");
        }
        const auto content = scope.slots.find(takeValue(head, "name"));
        // Given content is copied, so several slots of one name can each show it. Otherwise the
        // slot's own children serve as the default.
        return content != scope.slots.end() ? content->second : expandChildren(source, scope);
    }

    // The scope is a copy, so the counters are not visible after the repeat.
    Elements repeat(Element& head, const Element& source, Scope scope) const {
        const std::string list = takeValue(head, "in");
        const auto items = list.empty() ? std::vector<std::string>() : split(list, '|');
        const auto givenCount = takeInteger(head, "count");
        const int count = givenCount.value_or(static_cast<int>(items.size()));
        const int from = takeInteger(head, "from").value_or(0);
        const auto columns = takeInteger(head, "columns");
        const std::string counter = takeValue(head, "as");
        // The first comparison is true when both `count` and `in` are given, or neither. Columns
        // below 1 would break the division further down.
        if (givenCount.has_value() == !items.empty() || count < 0 || count > kMaxRepeat || columns.value_or(1) < 1) {
            throw Mistake(head.place,
                          fmt::format("<repeat> takes either count (0 to {}) or in, and columns from 1", kMaxRepeat));
        }

        Elements result;
        for (int index = 0; index < count; ++index) {
            // With from = 10 and columns = 2, the index 3 gives i = 13, col = 1 and row = 1.
            // Columns and rows count from 0 whatever `from` is.
            scope.variables[counter.empty() ? "i" : counter] = std::to_string(from + index);
            if (columns) {
                scope.variables["col"] = std::to_string(index % *columns);
                scope.variables["row"] = std::to_string(index / *columns);
            }
            if (!items.empty()) {
                scope.variables["item"] = items[static_cast<std::size_t>(index)];
            }
            append(result, expandChildren(source, scope));
        }
        return result;
    }

    Elements instantiate(const Element& definition, Element use, int depth) const {
        if (depth > kMaxTemplateDepth) {
            throw Mistake(use.place, fmt::format("the template <{}> uses itself", use.name));
        }
        // Only the defines are visible at first; variables of the place of use have to be passed
        // as parameters.
        Scope scope{m_library.m_defines, {}, depth};
        for (const Attribute& parameter : definition.attributes) {
            const auto given = use.take(parameter.name);
            if (!given && parameter.value == kRequired) {
                throw Mistake(use.place, fmt::format("<{}> needs \"{}\"", use.name, parameter.name));
            }
            // A default may use the defines and the parameters listed before it. A given value was
            // substituted at the place of use and is not substituted again.
            std::string value = given ? given->value : substitute(parameter, scope.variables);
            scope.variables[parameter.name] = std::move(value);
        }

        // The exchange empties the list first, so children without a matching slot can go back
        // into it during the loop.
        for (Element& child : std::exchange(use.children, {})) {
            const Attribute* slot = child.find("slot");
            const std::string name = slot != nullptr ? slot->value : "";
            if (hasSlot(definition, name)) {
                child.take("slot");
                scope.slots[name].push_back(std::move(child));
            } else {
                // The first element may be a template in its turn, and have that slot.
                use.children.push_back(std::move(child));
            }
        }

        Elements result;
        for (const Element& element : definition.children) {
            // Attributes and children not used up go to the template's first element; the exchange
            // leaves nothing for the later ones.
            append(result, expand(element, scope, std::exchange(use, {})));
        }
        return result;
    }

    const Templates& m_library;
};

void Templates::addShared(Element root) {
    takeDefinitions(root);
    if (root.name != "templates" || !root.children.empty()) {
        throw Mistake(root.children.empty() ? root.place : root.children[0].place,
                      "expected <templates> with only <template> and <define> inside");
    }
}

Element Templates::expand(Element layout, std::string_view rootName) const {
    // A condition on the root could leave no element for `front` below.
    if (layout.name != rootName || layout.find("if") != nullptr || layout.find("unless") != nullptr) {
        throw Mistake(layout.place, fmt::format("expected <{}>, without a condition, as the root", rootName));
    }
    Templates visible = *this;
    // Clearing the names lets a layout redefine a shared name, while a name defined twice within
    // the layout is still a mistake. The copy keeps these definitions out of the shared library.
    visible.m_claimedNames.clear();
    visible.takeDefinitions(layout);
    return Expansion(visible).expand(layout, {visible.m_defines}).front();
}

// Only direct children are searched, in order, so a define can use those before it. Other elements
// stay in the parent.
void Templates::takeDefinitions(Element& parent) {
    for (Element& child : std::exchange(parent.children, {})) {
        if (child.name == "define") {
            for (const Attribute& attribute : child.attributes) {
                // The prefixes keep variables and templates apart, so both may use the same name.
                claimName('$' + attribute.name, attribute.place);
                std::string value = substitute(attribute, m_defines);
                m_defines[attribute.name] = std::move(value);
            }
        } else if (child.name == "template") {
            const std::string name = takeValue(child, "name");
            if (name.empty() || child.children.empty()) {
                throw Mistake(child.place, "a template needs a name and at least one element");
            }
            if (isNodeElement(name) || name == "repeat" || name == "slot") {
                throw Mistake(child.place, fmt::format("<{}> is built in", name));
            }
            claimName('<' + name + '>', child.place);
            // With `name` taken off, the attributes left are the template's parameters and their
            // defaults.
            m_templates[name] = std::move(child);
        } else {
            parent.children.push_back(std::move(child));
        }
    }
}

void Templates::claimName(const std::string& name, const Place& place) {
    if (const auto [entry, added] = m_claimedNames.try_emplace(name, place); !added) {
        throw Mistake(place, fmt::format("{} is defined already, at {}", name, entry->second.toString()));
    }
}

} // namespace pack
