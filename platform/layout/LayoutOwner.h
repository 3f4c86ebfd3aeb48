/// The mix-in with which a window or cell takes the named nodes and the callbacks of its layout. See docs/layouts.md.
#pragma once

#include "platform/core/Log.h"
#include "platform/core/Ref.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Node;

/// Names are declared before the layout is read, as a rule in the constructor. A later declaration of a name replaces
/// an earlier one, so a subclass wins over its base. Several layouts may be read into one owner: each binds the names
/// it has again, and a required name must have been met by the end of the first read after its declaration.
///
/// A member is a `T*`, which does not keep its node alive, or a `Ref<T>`, which does.
///
/// A layout that cannot be read, a required member that it lacks and a node of the wrong type leave members that the
/// owner's code cannot do without: the read then throws a `ContentError`, after it has reported each mistake, and
/// whatever was being built gives up (see platform/core/ContentError.h).
class LayoutOwner : public virtual Trackable {
public:
    enum class Presence { Required, Optional };

    LayoutOwner() = default;
    ~LayoutOwner() override;
    LayoutOwner(const LayoutOwner&) = delete;
    LayoutOwner& operator=(const LayoutOwner&) = delete;

    template <class Member>
    void bind(std::string_view name, Member& member, Presence presence = Presence::Required) {
        declare({std::string(name), presence, &typeid(typename MemberNode<Member>::Type),
                 [&member](Node& node) { return assign(member, node); }});
    }

    template <class Member>
    void bindOptional(std::string_view name, Member& member) {
        bind(name, member, Presence::Optional);
    }

    /// Each node of that name goes to the element `tag - firstTag`. If required, every element must be filled.
    template <class Members>
    void bindByTag(std::string_view name, Members& members, int firstTag = 0, Presence presence = Presence::Required) {
        const auto take = [&members, firstTag](Node& node) {
            const std::size_t index = indexByTag(node, firstTag);
            if constexpr (requires { members.resize(index); }) {
                if (index >= members.size() && index < kMaxGrownSize) {
                    members.resize(index + 1);
                }
            }
            return index < std::size(members) ? assign(members[index], node) : Outcome::TagOutOfRange;
        };
        const auto isFilled = [&members] {
            return std::all_of(std::begin(members), std::end(members),
                               [](const auto& node) { return node != nullptr; });
        };
        using Element = std::remove_cvref_t<decltype(*std::begin(members))>;
        declare({std::string(name), presence, &typeid(typename MemberNode<Element>::Type), take, isFilled});
    }

    /// For odd cases: `take(T*)` is called for each node of that name, once it has its properties and children.
    template <class T = Node, class Take>
    void bindWith(std::string_view name, Take take, Presence presence = Presence::Required) {
        declare({std::string(name), presence, &typeid(T), [take = std::move(take)](Node& node) {
                     T* typed = nullptr;
                     const Outcome outcome = assign(typed, node);
                     if (typed) {
                         take(typed);
                     }
                     return outcome;
                 }});
    }

    /// `handler` takes nothing, the sender's tag (`int`) or the sender (`Node*`). The owner stays alive during the
    /// call. A trailing colon in the name makes no difference.
    template <class Handler>
    void on(std::string_view name, Handler handler) {
        if constexpr (std::is_invocable_v<Handler&>) {
            setHandler(name, [handler](Node*) { handler(); });
        } else if constexpr (std::is_invocable_v<Handler&, int>) {
            setHandler(name, [handler](Node* sender) { handler(tagOf(*sender)); });
        } else {
            setHandler(name, std::move(handler));
        }
    }

    /// The same for a member function of the owner: `on("onOkClick", &ZSellBox::sell)`.
    template <class Owner, class... Parameters>
    void on(std::string_view name, void (Owner::*method)(Parameters...)) {
        on(name, [owner = static_cast<Owner*>(this), method](Parameters... values) { (owner->*method)(values...); });
    }

private:
    friend class LayoutReader;

    enum class Outcome { Bound, WrongType, TagOutOfRange };
    using Callback = std::function<void(Node* sender)>;

    template <class Member>
    struct MemberNode;
    template <class T>
    struct MemberNode<T*> {
        using Type = T;
    };
    template <class T>
    struct MemberNode<Ref<T>> {
        using Type = T;
    };

    struct Binding {
        std::string name;
        Presence presence;
        const std::type_info* type; ///< Of the node that the member takes.
        std::function<Outcome(Node&)> take;
        std::function<bool()> isFilled = {};
        bool met = false;
    };

    struct NamedCallback {
        std::string name;
        Callback call;
    };

    /// Keeps a wild tag from making a vector huge.
    static constexpr std::size_t kMaxGrownSize = 1024;

    template <class T>
    static Outcome assign(T*& member, Node& node) {
        T* typed = dynamic_cast<T*>(&node);
        member = typed ? typed : member;
        return typed ? Outcome::Bound : Outcome::WrongType;
    }

    template <class T>
    static Outcome assign(Ref<T>& member, Node& node) {
        T* pointer = member.get();
        const Outcome outcome = assign(pointer, node);
        member = pointer;
        return outcome;
    }

    static int tagOf(const Node& node);
    /// Huge for a tag below `firstTag`.
    static std::size_t indexByTag(const Node& node, int firstTag);

    void declare(Binding binding);
    void setHandler(std::string_view name, Callback call);

    void takeMember(std::string_view name, Node& node, std::string_view layout);
    void checkRequiredMembers(std::string_view layout);
    /// Reports a mistake that leaves the owner without what its code needs; the first one of a read is kept.
    template <class... Args>
    void reportFault(fmt::format_string<Args...> format, Args&&... args) {
        std::string line = fmt::format(format, std::forward<Args>(args)...);
        reportContentMistake("{}", line);
        if (m_fault.empty()) {
            m_fault = std::move(line);
        }
    }
    /// Empty when there is no such handler. The result does nothing once the owner is gone.
    Callback findCallback(std::string_view name);

    std::vector<Binding> m_bindings;
    std::vector<NamedCallback> m_callbacks;
    std::string m_fault; ///< Of the read under way.
    /// The trees of reads that gave up, which the members taken from them point into.
    std::vector<Ref<Node>> m_abandoned;
};

} // namespace engine
