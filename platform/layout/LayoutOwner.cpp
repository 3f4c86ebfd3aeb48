/*
 * Keeps what an owner has declared, members and handlers by name, and matches it with what a
 * layout contains. Declarations fill two lists; during a read takeMember hands over each named
 * node, and checkRequiredMembers then looks for gaps. Entries are replaced in place and not
 * removed, which the callbacks given out by findCallback depend on.
 */
#include "platform/layout/LayoutOwner.h"

#include "platform/core/ClassName.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace engine {

LayoutOwner::~LayoutOwner() = default;

// Defined here because the header's templates see Node only as a forward declaration.
int LayoutOwner::tagOf(const Node& node) {
    return node.getTag();
}

std::size_t LayoutOwner::indexByTag(const Node& node, int firstTag) {
    // The 64-bit subtraction cannot overflow. Tag 2 with a first tag of 5 gives -3, which becomes
    // a huge index and fails the range check.
    return static_cast<std::size_t>(std::int64_t{node.getTag()} - firstTag);
}

void LayoutOwner::declare(Binding binding) {
    const auto earlier = std::ranges::find(m_bindings, binding.name, &Binding::name);
    if (earlier != m_bindings.end()) {
        *earlier = std::move(binding);
    } else {
        m_bindings.push_back(std::move(binding));
    }
}

void LayoutOwner::setHandler(std::string_view name, Callback call) {
    name.remove_suffix(name.ends_with(':') ? 1 : 0);
    const auto earlier = std::ranges::find(m_callbacks, name, &NamedCallback::name);
    if (earlier != m_callbacks.end()) {
        earlier->call = std::move(call);
    } else {
        m_callbacks.push_back({std::string(name), std::move(call)});
    }
}

void LayoutOwner::takeMember(std::string_view name, Node& node, std::string_view layout) {
    const auto binding = std::ranges::find(m_bindings, name, &Binding::name);
    if (binding == m_bindings.end()) {
        return;
    }
    // Set before the outcome is known, so a node of the wrong type is not also reported as
    // missing.
    binding->met = true;
    // A copy, since the callback of `bindWith` may declare further names.
    const auto take = binding->take;
    // Type information lives as long as the program, so this reference outlasts a change to the
    // bindings during the call.
    const std::type_info& type = *binding->type;
    switch (take(node)) {
    case Outcome::Bound:
        break;
    case Outcome::WrongType:
        reportFault("{}: the node \"{}\" is a {}, not the {} that its member takes", layout, name,
                    classNameOf(typeid(node)), classNameOf(type));
        break;
    case Outcome::TagOutOfRange:
        // Reported without recording a fault, so a bad tag alone does not make the read fail.
        reportContentMistake("{}: the tag {} of \"{}\" is out of range", layout, node.getTag(), name);
        break;
    }
}

void LayoutOwner::checkRequiredMembers(std::string_view layout) {
    for (Binding& binding : m_bindings) {
        // Checked once: a later layout owes nothing to the names that were declared for an earlier one.
        if (std::exchange(binding.presence, Presence::Optional) == Presence::Optional) {
            continue;
        }
        if (!binding.met) {
            reportFault("{}: the member \"{}\" ({}) is missing", layout, binding.name, classNameOf(*binding.type));
        } else if (binding.isFilled && !binding.isFilled()) {
            // For members bound by tag: with tags 0 and 2 but no 1, the name was met, yet one
            // element is still null.
            reportFault("{}: a tag of the member \"{}\" ({}) is missing", layout, binding.name,
                        classNameOf(*binding.type));
        }
    }
}

LayoutOwner::Callback LayoutOwner::findCallback(std::string_view name) {
    const auto entry = std::ranges::find(m_callbacks, name, &NamedCallback::name);
    if (entry == m_callbacks.end()) {
        return {};
    }
    // An index stays valid when the list grows, and it finds the newer handler if the name is set
    // again.
    const auto index = static_cast<std::size_t>(entry - m_callbacks.begin());
    return [owner = Weak<LayoutOwner>(this), index](Node* sender) {
        if (owner) {
            const Ref<Object> alive = keepAlive(owner.get());
            // The copy keeps the function alive even if the handler replaces itself or adds
            // others.
            const Callback call = owner->m_callbacks[index].call;
            call(sender);
        }
    };
}

} // namespace engine
