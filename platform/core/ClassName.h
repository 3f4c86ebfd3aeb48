/// Class names at run time, so that no class has to spell out its own.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name of a type without its namespaces and outer classes. Worked out once a type; safe on any thread.
const std::string& classNameOf(const std::type_info& type);

} // namespace engine
