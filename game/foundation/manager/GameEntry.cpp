/*
 * Gives the framework its game delegate, with the supported screen registered beforehand, and
 * passes queries from the Java class on to answerJavaQuery.
 */
#include "jni/runframe/GameEntry.h"

#include "Classes/app/ScreenData.h"
#include "game/foundation/manager/JavaCommand.h"
#include "game/foundation/manager/ZGameManager.h"
#include "platform/java/JniJavaSide.h"

namespace zolta {

ZGameDelegate* requestGameDelegate() {
    ZGameDelegate::ratioOfEquality();
    addSupportedScreenData(480, 320, "iphone", 1);
    return game::ZGameManager::getInstance();
}

int requestScreenOrientation() {
    return 1;
}

} // namespace zolta

extern "C" JNIEXPORT jstring JNICALL Java_com_games_tovra_ux_CrossDelegate_invokeNative(JNIEnv* env, jclass,
                                                                                        jint command, jstring json) {
    // Input that yields no text is treated as empty. An unknown command returns null to Java.
    const auto answer = game::answerJavaQuery(command, engine::fromJavaString(env, json).value_or(""));
    return answer ? engine::toJavaString(env, *answer) : nullptr;
}
