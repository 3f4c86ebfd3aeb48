/*
 * Makes a parsed character ready to play: its sheets are loaded through the manager, then its
 * animations go to the manager's builder.
 */
#include "Classes/Zolta-Animation/ZtCharactor.h"

#include "Classes/Zolta-Animation/ZtAnimBuildVisitor.h"
#include "Classes/Zolta-Animation/ZtCharactorManager.h"

namespace zolta_animation {

void ZtCharactor::build() {
    ZtCharactorManager* manager = ZtCharactorManager::SharedCharactorManager();
    for (const auto& sheet : m_plists) {
        manager->loadPlist(sheet);
    }
    manager->getBuilder()->build(m_animas);
}

} // namespace zolta_animation
