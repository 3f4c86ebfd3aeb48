// What the Java test cannot do through the library's own exports: make a GL context, bring a small game, call each
// method of the bridge and look at the log.

#include "Classes/data/Params.h"
#include "Classes/net/RunframeMethods.h"
#include "Classes/net/ZNetManager.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "jni/runframe/Renderer.h"
#include "jni/runframe/ThreadAttachment.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/java/JniJavaSide.h"
#include "platform/render/GlContext.h"
#include "tests/support/NotingGame.h"

#include <thread>

namespace {

using namespace zolta;

// Sends a request of its own at the start and notes when it has been set up, so that the Java side
// can read both the order and the content of the calls.
class Game : public test::NotingGame {
public:
    // The name mixes Thai letters with an emoji that takes two chars in a Java string. JNI's
    // modified UTF-8 encodes such a character differently from standard UTF-8, so a careless
    // conversion would garble it.
    void startGame() override { postRequest(301, Params{{"Name", "น้อง😀"}}, this, true, 0, NetMode::Socket); }
    void initGame() override {
        NotingGame::initGame();
        note("started");
    }
};

struct State {
    Game game;
    std::unique_ptr<engine::GlContext> context;
    std::string log;
};

// The exports share this one object, so what one call notes or logs can be taken by a later one.
State& state() {
    return engine::immortal<State>();
}

/// Notes the results.
void callEveryMethod() {
    Game& game = state().game;
    jniInitialize("a", "b", "c", "d", "e", "f", true);
    jniLogin();
    jniLoginWithAccount("u", "p");
    jniFakeLogin();
    jniFakeLoginWithAccount("u", "p");
    jniRequestRegisterWithInviteUIDAndSid("code", 3);
    jniRequestRegisterWithInviteCode("code");
    jniRequestRegisterWithParam0(3, -1);
    jniResetAccount();
    jniChangeUsername("n", "k");
    jniCloseSocket();
    jniVisitWeb("");
    jniSendMessage(-101, "{}");
    jniClearAll();
    // The target is negative and needs more than 32 bits, so cutting it to an int anywhere on the
    // way would change it.
    game.note("{}", jniPostRequest(1, "{}", fromJavaTarget(-0x123456789), false, 2, NetMode::Http, 4));
    game.note("{}", jniNewActionKey());
    game.note("{}", jniConnectWithSocket());
    // The second call is made only if the first gives a value.
    game.note("{}", jniCreateJsonWithAction(1).has_value() && jniGetUserInfo().has_value());
    // A missing result is noted as the word null, which keeps it apart from an empty string.
    game.note("{}", jniGetServerList(true).value_or("null"));
    game.note("{}", jniGetSystemInfo().value_or("null"));
    game.note("{}", dateFormat(1, 2).value_or("null"));
    game.note("{}", loadFileFromAssets("ResourceVersion"));
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_zolta_runframe_Contract_prepare(JNIEnv*, jclass, jint width, jint height) {
    // Set first, so that lines logged while the context is made are kept as well. The sink
    // captures nothing and finds the log through state().
    engine::setLogSink([](engine::Severity, std::string_view line) { state().log.append(line).append("\n"); });
    renderer::setGame([] { return &state().game; });
    // The old context is released before its successor is made; the assignment alone would have
    // both alive for a moment.
    state().context.reset();
    state().context = engine::GlContext::createHeadless(width, height);
    return state().context != nullptr;
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Contract_logIn(JNIEnv*, jclass) {
    state().game.login();
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Contract_callEveryMethod(JNIEnv*, jclass, jboolean onNewThread) {
    if (onNewThread) {
        // Joined at once, so the notes are complete on return and the two threads never use the
        // game at the same time.
        std::thread([] {
            callEveryMethod();
            // The library never detaches a thread, and the machine would wait for this one at its exit.
            JavaVM* machine = nullptr;
            // This thread's own environment leads to the machine. Detaching has to be done by the
            // thread itself and come last, since its environment is invalid afterwards.
            attachEnv()->GetJavaVM(&machine);
            machine->DetachCurrentThread();
        }).join();
    } else {
        // Here the thread belongs to Java, which called in on it, so it must not be detached.
        callEveryMethod();
    }
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Contract_sendGameCommands(JNIEnv*, jclass) {
    state().game.note("{}", game::CrossDelegate::HasUnreadNews());
    state().game.note("{}", game::CrossDelegate::GetDateOnlyString(5));
}

JNIEXPORT void JNICALL Java_com_zolta_runframe_Contract_callWhatIsMissing(JNIEnv*, jclass) {
    // Neither result is looked at: what counts is that both calls return and what they leave in
    // the log.
    engine::callJava(runframe::method("PostRequest", "()I"));
    engine::callJava({"no/such/Class", "Anything", "()V"});
}

/// Asks before it returns, since that frees whatever local references were left.
JNIEXPORT jint JNICALL Java_com_zolta_runframe_Contract_countLeaks(JNIEnv*, jclass, jint rounds) {
    // All rounds run within one native call, so a reference lost in each round adds up.
    for (int round = 0; round < rounds; ++round) {
        jniSendMessage(-101, "{}");
        jniGetSystemInfo();
        loadFileFromAssets("ResourceVersion");
    }
    const auto survivors = engine::callJava(runframe::method("countSurvivors", "()I"));
    // A count that could not be had is -1, since 0 would read as no leaks.
    return survivors.isNull() ? -1 : survivors.asInt();
}

JNIEXPORT jstring JNICALL Java_com_zolta_runframe_Contract_takeNotes(JNIEnv* env, jclass) {
    return engine::toJavaString(env, fmt::format("{}", fmt::join(state().game.takeNotes(), "|")));
}

JNIEXPORT jstring JNICALL Java_com_zolta_runframe_Contract_takeLog(JNIEnv* env, jclass) {
    // The log is emptied as it is handed over, so each call returns only the lines since the last
    // one.
    return engine::toJavaString(env, std::exchange(state().log, {}));
}

} // extern "C"
