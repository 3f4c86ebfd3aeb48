/*
 * Gives JNI code the calling thread's environment, obtained through `JniJavaSide`.
 */
#include "jni/runframe/ThreadAttachment.h"

#include "platform/java/JniJavaSide.h"

namespace zolta {

JNIEnv* attachEnv() {
    return engine::JniJavaSide::getEnv();
}

void detachEnv() {}

} // namespace zolta
