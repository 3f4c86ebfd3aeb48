// The symbols that the virtual machine looks up. They only convert arguments: the work is in Natives and Renderer.

#include "jni/runframe/Natives.h"
#include "jni/runframe/Renderer.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/java/JniJavaSide.h"

namespace {

namespace natives = zolta::natives;
namespace renderer = zolta::renderer;

// When no text can be made of the Java string, the callee gets an empty one and can't tell the
// difference. `GetFileData` converts for itself, because it does tell them apart.
std::string textOf(JNIEnv* env, jstring text) {
    return engine::fromJavaString(env, text).value_or("");
}

} // namespace

extern "C" {

// The virtual machine calls this when it loads the library, so `JniJavaSide` has the machine
// before the Java side uses the exports below. The returned number is the JNI version that the
// library asks for; a machine that doesn't support it refuses the load.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    engine::JniJavaSide::start(machine);
    return JNI_VERSION_1_4;
}

// The exported name spells out the Java package, class and method, so renaming one side alone
// breaks the lookup. Null goes back for a name that can't be converted, and for a missing or empty
// file.
JNIEXPORT jbyteArray JNICALL Java_com_zolta_runframe_Runframe_GetFileData(JNIEnv* env, jclass, jstring path) {
    const auto name = engine::fromJavaString(env, path);
    const auto bytes = name ? natives::getFileData(*name) : std::nullopt;
    return bytes ? engine::toJavaBytes(env, *bytes) : nullptr;
}

JNIEXPORT jint JNICALL Java_com_zolta_runframe_Runframe_requestScreenOrientation(JNIEnv*, jclass) {
    return natives::requestScreenOrientation();
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Runframe_registerToNative(JNIEnv*, jclass, jint /*unused*/,
                                                                         jboolean registered, jboolean fakeRegistered) {
    // A jboolean is a byte, so comparing with JNI_FALSE turns any value but 0 into true.
    natives::setRegistered(registered != JNI_FALSE, fakeRegistered != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Runframe_commandToNative(JNIEnv* env, jclass, jint code, jstring text) {
    // The temporary string lives until the call returns, so `command` must copy whatever text it
    // keeps.
    natives::command(code, textOf(env, text));
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Runframe_notifyForLoginToNative(JNIEnv* env, jclass, jint code,
                                                                               jstring text) {
    natives::notifyForLogin(code, textOf(env, text));
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Runframe_startGameToNative(JNIEnv*, jclass) {
    natives::startGame();
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Runframe_notificationToNative(JNIEnv*, jclass, jint code,
                                                                             jstring /*unused*/) {
    natives::notification(code);
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Runframe_dataReceivedToNative(JNIEnv* env, jclass, jint action,
                                                                             jstring json, jlong target) {
    natives::dataReceived(action, textOf(env, json), target);
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Renderer_setFolders(JNIEnv* env, jclass, jstring content, jstring data) {
    // Java isn't told of a failure; it only reaches the log.
    if (const auto error = engine::FileUtils::setRoots(textOf(env, content), textOf(env, data))) {
        engine::logError("{}", *error);
    }
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Renderer_surfaceCreated(JNIEnv*, jclass, jint width, jint height) {
    renderer::surfaceCreated(width, height);
}

JNIEXPORT jboolean JNICALL Java_com_zolta_runframe_Renderer_drawFrame(JNIEnv*, jclass) {
    return renderer::drawFrame() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jdouble JNICALL Java_com_zolta_runframe_Renderer_getFrameInterval(JNIEnv*, jclass) {
    return renderer::getFrameInterval();
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Renderer_touch(JNIEnv*, jclass, jint phase, jint finger, jfloat x,
                                                              jfloat y) {
    // The Java side must number the phases in the enum's order, 0 for Began to 3 for Cancelled;
    // `renderer::touch` ignores other numbers.
    renderer::touch(static_cast<renderer::TouchPhase>(phase), finger, x, y);
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Renderer_keyPressed(JNIEnv*, jclass, jint keyCode) {
    // A code of 4 becomes Back and 82 Menu, while any other value matches neither and is dropped
    // by `renderer::keyPressed`.
    renderer::keyPressed(static_cast<renderer::Key>(keyCode));
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Renderer_pause(JNIEnv*, jclass) {
    renderer::pause();
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Renderer_resume(JNIEnv*, jclass) {
    renderer::resume();
}

} // extern "C"
