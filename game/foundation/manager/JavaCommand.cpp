#include "game/foundation/manager/JavaCommand.h"

#include "Classes/data/Json.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "platform/core/AutoreleasePool.h"

namespace game {

std::optional<std::string> jniInvokeCrossDelegate(int command, std::string_view json) {
    return callJava(kNativeInvoke, {command, json}).asText();
}

std::optional<std::string> answerJavaQuery(int command, std::string_view json) {
    // The caller may be a thread of the Java side, whose own pool nobody drains.
    AutoreleasePool pool;
    const auto answer = CrossDelegate::invokeNative(command, dictionaryFromJSON(json));
    return answer ? std::optional(dictionaryToJSON(answer)) : std::nullopt;
}

} // namespace game
