/*
 * Keeps the installed side in an atomic pointer, so that threads may call while it is being set,
 * and forwards calls to it.
 */
#include "platform/java/JavaSide.h"

#include "platform/core/Log.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<JavaSide*> installedSide{nullptr};

} // namespace

void JavaSide::install(JavaSide* side) {
    installedSide = side;
}

JavaSide* JavaSide::getInstalled() {
    return installedSide;
}

JavaValue callJava(const JavaMethod& method, std::initializer_list<JavaValue> arguments) {
    if (JavaSide* side = JavaSide::getInstalled()) {
        // A void method gives an engaged result that holds null, which is not logged as missing.
        if (auto result = side->callStatic(method, {arguments.begin(), arguments.size()})) {
            return std::move(*result);
        }
    }
    log("{} does not exist in java", method.name);
    return {};
}

} // namespace engine
