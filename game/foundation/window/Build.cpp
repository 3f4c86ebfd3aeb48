/*
 * Holds what windows and cells share while they are built: the class register, the naming of
 * layout errors and the layout pass.
 */
#include "game/foundation/window/Build.h"

#include "game/foundation/text/ZFontManager.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/core/ClassName.h"

#include <fmt/format.h>

namespace game {

// The list is constructed at the first call, so registrations can run during static initialisation
// in any order.
std::vector<RegisteredClass>& registeredClasses() {
    static std::vector<RegisteredClass> classes;
    return classes;
}

void rethrowNaming(const std::type_info& type, const ContentError& error) {
    throw ContentError(fmt::format("{} is not shown: {}", classNameOf(type), error.what()));
}

void localiseLayout(Node* root) {
    if (root) {
        ZFontManager::replaceFont(root);
        ZLocalString::getInstance()->replaceString(root);
    }
}

} // namespace game
