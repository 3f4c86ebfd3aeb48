#include "game/foundation/window/Build.h"

#include "game/foundation/text/ZFontManager.h"
#include "game/foundation/text/ZLocalString.h"

namespace game {

std::vector<RegisteredClass>& registeredClasses() {
    static std::vector<RegisteredClass> classes;
    return classes;
}

void localiseLayout(Node* root) {
    if (root) {
        ZFontManager::replaceFont(root);
        ZLocalString::getInstance()->replaceString(root);
    }
}

} // namespace game
