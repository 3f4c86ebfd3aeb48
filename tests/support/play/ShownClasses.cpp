/*
 * Walks the running scene and collects the names of registered classes that it finds visible, then
 * writes them to a file, sorted, when the object is destroyed. Without a file the table of classes
 * stays empty, which also makes each look return at once.
 */
#include "tests/support/play/ShownClasses.h"

#include "game/foundation/window/Build.h"
#include "platform/core/ClassName.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <cstdio>
#include <fstream>

namespace test::playing {

ShownClasses::ShownClasses(std::string file) : m_file(std::move(file)) {
    if (!m_file.empty()) {
        // A run that crashes leaves no file, rather than the one of an earlier run.
        std::remove(m_file.c_str());
        for (const game::RegisteredClass& registered : game::registeredClasses()) {
            m_registered.emplace(*registered.type, &engine::classNameOf(*registered.type));
        }
    }
}

ShownClasses::~ShownClasses() {
    if (!m_file.empty()) {
        std::ofstream out(m_file, std::ios::trunc);
        for (const std::string& name : m_shown) {
            out << name << '\n';
        }
    }
}

void ShownClasses::look() {
    if (const engine::Scene* scene = engine::director().getRunningScene();
        scene && !m_registered.empty() && !m_isStopped) {
        lookInto(*scene);
    }
}

// An invisible node hides its whole subtree. The lookup goes by the node's exact class, so an
// object of a class derived from a registered one does not count for its base.
void ShownClasses::lookInto(const engine::Node& node) {
    if (!node.isVisible()) {
        return;
    }
    if (const auto found = m_registered.find(typeid(node)); found != m_registered.end()) {
        m_shown.insert(*found->second);
    }
    for (const auto& child : node.getChildren()) {
        lookInto(*child);
    }
}

} // namespace test::playing
