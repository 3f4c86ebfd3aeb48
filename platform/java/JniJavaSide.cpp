/*
 * Carries out Java calls through JNI. callStatic() gets the thread's environment, opens a frame
 * for local references, finds class and method, converts the arguments, and has invoke() choose
 * the JNI function by the result type in the signature. Few JNI functions may be called while an
 * exception is pending, so exceptions are checked and cleared between the steps. Class references
 * are shared by all threads under the mutex; environments and local references belong to one
 * thread.
 */
#include "platform/java/JniJavaSide.h"

#include "platform/core/Log.h"
#include "platform/java/Utf16.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<JavaVM*> javaMachine{nullptr};

/// Frees every local reference made during its life. A thread that never returns to Java would keep them for ever.
class LocalFrame {
public:
    // A failed push leaves an exception pending, which the caller must clear. The destructor then
    // pops nothing, since that would close a frame belonging to someone else.
    LocalFrame(JNIEnv* env, std::size_t capacity)
        : m_env(env), m_isOpen(env->PushLocalFrame(static_cast<jint>(capacity)) == JNI_OK) {}
    ~LocalFrame() {
        if (m_isOpen) {
            m_env->PopLocalFrame(nullptr);
        }
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* m_env;
    bool m_isOpen;
};

// Turns each kind of JavaValue into the matching member of the jvalue union. The union carries no
// type, so the kinds of the arguments must agree with the method's signature: a 64-bit value is
// not narrowed for an `I` parameter. Texts and byte arrays become new local references.
struct ToJni {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = static_cast<jboolean>(value)}; }
    jvalue operator()(std::int32_t value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }
    jvalue operator()(const JavaValue::Bytes& bytes) const { return {.l = toJavaBytes(env, bytes)}; }
};

bool clearException(JNIEnv* env) {
    const bool isPending = env->ExceptionCheck() == JNI_TRUE;
    if (isPending) {
        env->ExceptionClear();
    }
    return isPending;
}

/// Leaves an exception that the method threw pending.
JavaValue invoke(JNIEnv* env, jclass owner, jmethodID method, std::string_view signature, const jvalue* arguments) {
    // What follows the closing parenthesis: "(ILjava/lang/String;)V" gives "V".
    const std::string_view resultType = signature.substr(signature.find(')') + 1);
    if (resultType == "V") {
        env->CallStaticVoidMethodA(owner, method, arguments);
        return {};
    }
    if (resultType == "Z") {
        return env->CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
    }
    if (resultType == "I") {
        return std::int32_t{env->CallStaticIntMethodA(owner, method, arguments)};
    }
    if (resultType == "J") {
        return std::int64_t{env->CallStaticLongMethodA(owner, method, arguments)};
    }
    if (resultType != "[B" && resultType != "Ljava/lang/String;") {
        logError("Java result type {} is not supported", resultType);
        return {};
    }
    jobject result = env->CallStaticObjectMethodA(owner, method, arguments);
    // The conversions below call JNI again, which is not allowed with an exception pending. The
    // null returned here is dropped, because callStatic() finds the exception.
    if (env->ExceptionCheck() == JNI_TRUE) {
        return {};
    }
    if (resultType == "[B") {
        return fromJavaBytes(env, static_cast<jbyteArray>(result));
    }
    return fromJavaString(env, static_cast<jstring>(result));
}

/// Android declares the environment parameter as JNIEnv**, the JDK as void**.
template <typename Env>
JNIEnv* attach(JavaVM* machine, jint (JavaVM::*attachCurrentThread)(Env**, void*)) {
    // `Env` is deduced from the type of the member pointer, so the same body fits both
    // declarations.
    Env* env = nullptr;
    return (machine->*attachCurrentThread)(&env, nullptr) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

} // namespace

void JniJavaSide::start(JavaVM* machine) {
    static JniJavaSide side;
    // Set before the side is installed, so that whoever finds the side also finds the machine.
    javaMachine = machine;
    install(&side);
}

JNIEnv* JniJavaSide::getEnv() {
    JavaVM* machine = javaMachine;
    if (!machine) {
        return nullptr;
    }
    void* env = nullptr;
    // Succeeds only on a thread that is already attached; otherwise the thread is attached below.
    if (machine->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    return attach(machine, &JavaVM::AttachCurrentThread);
}

std::optional<JavaValue> JniJavaSide::callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) {
    JNIEnv* env = getEnv();
    if (!env) {
        return std::nullopt;
    }
    // Room for one reference per argument, one for a class found for the first time and one for
    // the result: three arguments ask for five.
    const LocalFrame frame(env, arguments.size() + 2);
    // An exception here comes from a frame that could not be opened, and looking up a class on top
    // of it is not allowed.
    jclass owner = clearException(env) ? nullptr : findClass(env, method.className);
    jmethodID id = owner ? env->GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    // A missing class or method leaves an exception as well as a null. The clearing stands first
    // so that it also runs when `id` is null.
    if (clearException(env) || !id) {
        return std::nullopt;
    }

    std::vector<jvalue> values;
    values.reserve(arguments.size());
    for (const JavaValue& argument : arguments) {
        values.push_back(std::visit(ToJni{env}, argument.getVariant()));
        // Checked after each argument, since the next conversion may not start with an exception
        // pending.
        if (clearException(env)) {
            logError("No memory for the arguments of {}", method.name);
            // A null value rather than nullopt: the method exists, and callJava() would report
            // nullopt as a missing method.
            return JavaValue();
        }
    }
    JavaValue result = invoke(env, owner, id, method.signature, values.data());
    // The exception's message is left out: it may quote an argument, and those carry passwords and keys.
    if (clearException(env)) {
        logError("{} threw an exception in java", method.name);
        return JavaValue();
    }
    return result;
}

/// Classes are kept because a thread attached from native code cannot see the application's class loader.
jclass JniJavaSide::findClass(JNIEnv* env, const char* name) {
    {
        // Held for the lookup only. Global references are never deleted here, so the class stays
        // valid after the lock is released.
        const std::lock_guard lock(m_mutex);
        if (const auto known = m_classes.find(name); known != m_classes.end()) {
            return known->second;
        }
    }
    // Not under the lock: the class's static initialiser may call back into the library.
    jclass found = env->FindClass(name);
    // The exception stays pending for callStatic() to clear.
    if (!found) {
        return nullptr;
    }
    const std::lock_guard lock(m_mutex);
    jclass& kept = m_classes[name];
    // Two threads may look up the same new class at once. The second finds the entry filled and
    // makes no further global reference.
    if (!kept) {
        kept = static_cast<jclass>(env->NewGlobalRef(found));
    }
    return kept;
}

jstring toJavaString(JNIEnv* env, std::string_view text) {
    const std::vector<std::uint16_t> units = toUtf16(text);
    const jchar none = 0;
    // The data pointer of an empty vector may be null, so an empty text passes the address of a
    // real unit with length 0.
    return env->NewString(units.empty() ? &none : units.data(), static_cast<jsize>(units.size()));
}

std::optional<std::string> fromJavaString(JNIEnv* env, jstring text) {
    if (!text) {
        return std::nullopt;
    }
    // The length counts UTF-16 units, so a character beyond the BMP takes two places.
    std::vector<std::uint16_t> units(static_cast<std::size_t>(env->GetStringLength(text)));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    return clearException(env) ? std::nullopt : std::optional(fromUtf16(units));
}

jbyteArray toJavaBytes(JNIEnv* env, std::span<const std::uint8_t> bytes) {
    const auto size = static_cast<jsize>(bytes.size());
    jbyteArray array = env->NewByteArray(size);
    // When there is no memory the result is null and the exception stays pending for the caller.
    if (array) {
        env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    }
    return array;
}

std::optional<JavaValue::Bytes> fromJavaBytes(JNIEnv* env, jbyteArray bytes) {
    if (!bytes) {
        return std::nullopt;
    }
    JavaValue::Bytes copy(static_cast<std::size_t>(env->GetArrayLength(bytes)));
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(copy.size()), reinterpret_cast<jbyte*>(copy.data()));
    return clearException(env) ? std::nullopt : std::optional(std::move(copy));
}

} // namespace engine
