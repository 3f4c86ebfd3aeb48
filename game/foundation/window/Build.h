/// How windows and cells are made, and the register of their classes.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/ContentError.h"
#include "platform/scene/Node.h"

#include <functional>
#include <typeinfo>
#include <vector>

namespace game {

/// Says which class gave up on its content, for the log.
[[noreturn]] void rethrowNaming(const std::type_info& type, const ContentError& error);

/// Constructs a window or cell and then runs its `init`, where virtual calls already reach the subclass. When its
/// layout is broken, a `ContentError` ends what was being done, and the game goes on where it was.
template <class T, class... Args>
Ref<T> build(Args&&... args) {
    try {
        Ref<T> node = make<T>(std::forward<Args>(args)...);
        node->init();
        return node;
    } catch (const ContentError& error) {
        rethrowNaming(typeid(T), error);
    }
}

/// Whether a window comes or goes with its fade: `presentRootLayer(Fade::Yes)`.
enum class Fade : bool { No, Yes };

/// Builds a window and presents it with a fade. From then on the window stack holds it.
template <class T, class... Args>
T* present(Args&&... args) {
    T* window = autorelease(build<T>(std::forward<Args>(args)...));
    window->presentRootLayer(Fade::Yes);
    return window;
}

struct RegisteredClass {
    const std::type_info* type;
    std::function<Ref<Node>()> build;
};

std::vector<RegisteredClass>& registeredClasses();

/// Every class that reads a layout has one of these in its source file, with any arguments that its constructor needs:
/// `const Registered<ZHelpWindow> kRegistered;`. A test builds each class from its layout.
template <class T>
struct Registered {
    template <class... Args>
    explicit Registered(Args... args) {
        registeredClasses().push_back({&typeid(T), [args...]() -> Ref<Node> { return game::build<T>(args...); }});
    }
};

/// What every freshly read layout goes through: the fonts are mapped, then the texts localised.
void localiseLayout(Node* root);

} // namespace game
