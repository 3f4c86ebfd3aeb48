/// The loaders by the class names that layouts use. Main thread only.
#pragma once

#include "platform/core/StringMap.h"
#include "platform/layout/NodeLoader.h"

namespace engine {

class LoaderRegistry {
public:
    /// Starts with a loader for each of the engine's nodes, under the names of `layout_class`.
    LoaderRegistry();

    static LoaderRegistry& getInstance();

    /// Replaces the loader that the name has.
    void registerLoader(std::string_view className, Ref<NodeLoader> loader);
    void unregisterLoader(std::string_view className);
    NodeLoader* findLoader(std::string_view className) const;

private:
    StringMap<Ref<NodeLoader>> m_loaders;
};

} // namespace engine
