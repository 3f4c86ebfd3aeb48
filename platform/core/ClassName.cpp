#include "platform/core/ClassName.h"

#include "platform/core/Singleton.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct NameCache {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::string> names;
};

std::string unqualifiedName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    name = name.substr(0, name.find('<'));
    const auto lastColon = name.rfind(':');
    return std::string(lastColon == std::string_view::npos ? name : name.substr(lastColon + 1));
}

} // namespace

const std::string& classNameOf(const std::type_info& type) {
    auto& cache = immortal<NameCache>();
    const std::lock_guard guard(cache.mutex);
    std::string& name = cache.names[type];
    if (name.empty()) {
        name = unqualifiedName(type);
    }
    return name;
}

} // namespace engine
