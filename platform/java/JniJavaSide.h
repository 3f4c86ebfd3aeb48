/// The Java side inside a real virtual machine, and the conversions that exported natives need.
#pragma once

#include "platform/java/JavaSide.h"

#include <jni.h>

#include <map>
#include <mutex>

namespace engine {

/// A Java exception is logged and cleared, and the call gives null. No call leaves a local reference behind.
class JniJavaSide final : public JavaSide {
public:
    /// Keeps the machine that loaded the library and installs the one instance as the Java side.
    static void start(JavaVM* machine);

    /// The calling thread's environment. Attaches the thread when needed; nothing ever detaches it.
    /// Null before start() or when attaching fails.
    static JNIEnv* getEnv();

    std::optional<JavaValue> callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) override;

private:
    jclass findClass(JNIEnv* env, const char* name);

    std::mutex m_mutex;
    std::map<std::string, jclass, std::less<>> m_classes;
};

/// Texts travel as UTF-16, because JNI's own "modified UTF-8" spells characters beyond the BMP differently from
/// everyone else. What is not valid in either form becomes U+FFFD.
jstring toJavaString(JNIEnv* env, std::string_view text);
/// Nothing for a null string.
std::optional<std::string> fromJavaString(JNIEnv* env, jstring text);

jbyteArray toJavaBytes(JNIEnv* env, std::span<const std::uint8_t> bytes);
/// Nothing for a null array.
std::optional<JavaValue::Bytes> fromJavaBytes(JNIEnv* env, jbyteArray bytes);

} // namespace engine
