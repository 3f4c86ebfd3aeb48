/*
 * Stands in for both neighbours of ZNetManager, the Java side and the game, and checks what passes
 * between them. Calls to Java end in callStatic, which records the arguments and returns a
 * prepared answer, while notices and replies enter through the natives functions. The game and the
 * receivers write down what reaches them as notes, and a test compares the notes taken since its
 * last look. Replies are delivered by a frame, so a test must run one before it looks, and time
 * stands still unless frame() advances it.
 */
#include "Classes/app/ZApplication.h"
#include "Classes/data/Params.h"
#include "Classes/data/ZString.h"
#include "Classes/net/ZNetManager.h"
#include "desktop/java/JsonSource.h"
#include "jni/runframe/Natives.h"
#include "platform/core/Singleton.h"
#include "platform/files/FileUtils.h"
#include "platform/java/JavaSide.h"
#include "platform/scene/Director.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NotingGame.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

#include <thread>

namespace zolta {
namespace {

using desktop::parseJson;
using engine::JavaValue;
using engine::make;
using testing::ElementsAre;
using testing::IsEmpty;
using Notes = test::NotingGame::Notes;

class Game : public test::NotingGame {
public:
    // Marks the body, so that the text sent to Java shows that the hook ran before the text was
    // written, and for which form. The envelope is null outside the socket form.
    void updateNetDictionary(bool socketForm, engine::Dictionary* body, engine::Dictionary* envelope) override {
        EXPECT_EQ(socketForm, envelope != nullptr);
        body->set("Hooked", make<ZString>(socketForm));
    }
};

class Receiver : public ZObject {
public:
    using Handler = std::function<void(int action, engine::Dictionary* reply)>;

    explicit Receiver(Handler handler) : m_handler(std::move(handler)) {}
    void onDataReceived(int action, engine::Dictionary* reply) override { m_handler(action, reply); }

private:
    Handler m_handler;
};

class NetManager : public testing::Test, public engine::JavaSide {
protected:
    using Arguments = std::vector<JavaValue>;

    NetManager() {
        engine::Clock::useManualTime(std::chrono::hours(1000));
        engine::FileUtils::setRoots(test::contentDir().string(), m_data.path().string());
        engine::viewport().setFrameSize({480, 320});
        // Must come before the launch, or calls made while the application starts would not reach
        // callStatic.
        install(this);
        ZApplication::launch([this] { return &game; });
        // The game starts at a frame after the list of downloads has been read, and only then hears the Java side.
        for (int frames = 0; !ZApplication::getInstance()->isGameStarted() && frames < 10'000; ++frames) {
            frame();
            // The manual clock gives no time to work done outside the frames, so this sleep is
            // real. With 10,000 rounds the wait ends after some ten seconds instead of hanging.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        answers["CreateJsonWithAction"] = R"({"AUTH_KEY":"s3cret","GAMEPLAY_ID":"g","ACTION_KEY":5,"Lang":"th"})";
        answers["getUserInfo"] = R"({"username":"ann","deviceid":"d1","authkey":"s3cret"})";
    }

    // Holds for each test of the fixture: no logged line may contain s3cret. A new key or hash in
    // a test is covered only if it contains that word too.
    ~NetManager() override {
        EXPECT_EQ(log.count("s3cret"), 0);
        install(nullptr);
    }

    std::optional<JavaValue> callStatic(const engine::JavaMethod& method,
                                        std::span<const JavaValue> arguments) override {
        calls[method.name].emplace_back(arguments.begin(), arguments.end());
        // A method without a prepared answer gets a default JavaValue, not an empty optional.
        return answers[method.name];
    }

    static void frame(int seconds = 0) {
        engine::Clock::advance(std::chrono::seconds(seconds));
        engine::director().runFrame();
    }

    void logIn() {
        net.login();
        natives::notifyForLogin(-5, R"({"UID":"77","Hash":"s3cret-hash"})");
        game.takeNotes();
    }

    engine::Ref<Receiver> makeReceiver(const std::string& name) {
        return make<Receiver>([this, name](int action, engine::Dictionary* reply) {
            game.note("{} {} {}", name, action, Game::label(reply));
        });
    }

    // Queues a reply and runs the one frame that delivers it. Notes left from before the call are
    // returned as well.
    Notes receive(int action, std::string_view text, ZObject* target = nullptr) {
        natives::dataReceived(action, text, toJavaTarget(target));
        frame();
        return game.takeNotes();
    }

    const test::LogCapture log;
    Game& game = engine::immortal<Game>();
    ZNetManager& net = *ZNetManager::getInstance();
    std::map<std::string, JavaValue> answers;
    std::map<std::string, std::vector<Arguments>> calls;

private:
    test::TempDir m_data;
};

TEST_F(NetManager, OnlyTheFirstParametersCount) {
    // The sixth value is not passed to initialize; it is what visitWeb() uses when called without
    // an argument. The second set is ignored as a whole, so p6 stays.
    setNetParameters("p1", "p2", "p3", "p4", "p5", "p6", "p7");
    setNetParameters("", "", "", "", "", "other", "");
    net.visitWeb();
    net.visitWeb("there");
    EXPECT_THAT(calls["initialize"], ElementsAre(Arguments{"p3", "p1", "p2", "p4", "p5", "p7", true}));
    EXPECT_THAT(calls["VisitWeb"], ElementsAre(Arguments{"p6"}, Arguments{"there"}));
}

TEST_F(NetManager, APendingRequestShutsOutTheNext) {
    // Each request is made twice and must reach Java once. The three registrations share status 5
    // but call different Java methods; keepsPhase marks those after which the connection phase is
    // still not Idle.
    const struct {
        std::function<void()> request;
        const char* method;
        Arguments arguments;
        int status;
        bool keepsPhase;
    } cases[] = {
        {[&] { net.login(); }, "Login", {}, 1, false},
        {[&] { net.loginWithAccount("a", "b"); }, "LoginWithAccount", {"a", "b"}, 2, false},
        {[&] { net.fakeLogin(); }, "FakeLogin", {}, 3, false},
        {[&] { net.fakeLoginWithAccount("a", "b"); }, "FakeLoginWithAccount", {"a", "b"}, 4, false},
        {[&] { net.requestRegisterWithParam0(7); }, "registerWithServerID", {7, -1}, 5, false},
        {[&] { net.requestRegisterWithInviteCode("c"); }, "registerWithInviteCode", {"c"}, 5, true},
        {[&] { net.requestRegisterWithInviteCodeAndSid("c", 7); }, "register", {7, "c"}, 5, true},
    };
    answers["connectWithSocket"] = true;
    for (const auto& one : cases) {
        SCOPED_TRACE(one.method);
        natives::notifyForLogin(-5, "");
        one.request();
        one.request();
        EXPECT_THAT(calls[one.method], ElementsAre(one.arguments));
        EXPECT_EQ(static_cast<int>(net.getLoginStatus()), one.status);
        EXPECT_EQ(net.getConnectionPhase() != ConnectionPhase::Idle, one.keepsPhase);
        // Java is prepared to accept, so this refusal comes from the manager, which has a request
        // pending. closeSocket() clears that, and the same call then succeeds.
        EXPECT_FALSE(net.connectWithSocket());
        net.closeSocket();
        EXPECT_TRUE(net.connectWithSocket());
    }
}

TEST_F(NetManager, EachNoticeReachesItsHookAndFourEndTheLogin) {
    const std::map<int, std::string> hooks{{-2, "need account"}, {-4, "login error 2012 no"},
                                           {-5, "start"},        {-9, "closed by server"},
                                           {-12, "state 3"},     {-14, "relogin"}};
    for (int code = 0; code >= -15; --code) {
        SCOPED_TRACE(code);
        net.setLoginStatus(LoginStatus::Login);
        natives::notifyForLogin(code, R"({"ACTION_COM":2012,"Msg":"no","STATE":3})");
        if (code == -4) {
            EXPECT_THAT(game.takeNotes(), IsEmpty());
            // Notice -4 is the one whose hook waits for the next frame.
            frame();
        }
        EXPECT_EQ(game.takeNotes(), hooks.contains(code) ? Notes{hooks.at(code)} : Notes{});
        // A hook and the end of a login are independent: -6 ends it without a hook, -9 calls a
        // hook and leaves it pending.
        EXPECT_EQ(net.getLoginStatus() == LoginStatus::Idle, code == -2 || code == -4 || code == -5 || code == -6);
    }
}

TEST_F(NetManager, ALoginByJavaItselfRefreshesAndKeepsWhatItDoesNotBring) {
    logIn();
    EXPECT_TRUE(net.getIsRegistered());
    answers["getUserInfo"] = "broken";
    // With no request pending, -5 refreshes the data instead of starting the game. The empty UID
    // and the unreadable user info leave the old values in place; the hash is replaced.
    natives::notifyForLogin(-5, R"({"UID":"","Hash":"s3cret-2"})");
    EXPECT_EQ(game.takeNotes(), Notes{"update data"});
    EXPECT_EQ(Notes({net.getUID(), net.getHash(), net.getUsername(), net.getAuthKey()}),
              Notes({"77", "s3cret-2", "ann", "s3cret"}));

    // A readable answer replaces the user info as a whole: deviceid is absent, so the device ID
    // becomes empty instead of staying d1.
    answers["getUserInfo"] = R"({"username":"bob"})";
    net.changeUsername("bob", "s3cret-3");
    EXPECT_EQ(Notes({net.getUsername(), net.getDeviceID()}), Notes({"bob", ""}));
    net.resetAccount();
    EXPECT_FALSE(net.getIsRegistered());
}

TEST_F(NetManager, TheStartNoticeServesOnlyHttpMode) {
    natives::startGame();
    EXPECT_THAT(game.takeNotes(), IsEmpty());
    net.setUseSocket(false);
    natives::startGame();
    EXPECT_EQ(game.takeNotes(), Notes{"start"});
    EXPECT_EQ(net.getConnectionPhase(), ConnectionPhase::StartedOverHttp);
}

TEST_F(NetManager, TheServerListIsNullWhenJavaHasNoneOrItIsDisabled) {
    EXPECT_EQ(net.requestServerList(true), nullptr);
    answers["getServerList"] = R"({"ServerList":[{}]})";
    EXPECT_EQ(engine::DataView(net.requestServerList(false))["ServerList"].size(), 1U);
    ZNetManager::disableServerList();
    EXPECT_EQ(net.requestServerList(true), nullptr);
    EXPECT_THAT(calls["getServerList"], ElementsAre(Arguments{true}, Arguments{false}));
}

TEST_F(NetManager, TheSocketFormWrapsTheRequestAndDropsTheSecrets) {
    // Before a login there is no user ID or hash to send, so the envelope has just these three
    // members.
    net.postRequest(9, nullptr, nullptr, false, 0, NetMode::Default);
    EXPECT_THAT(parseJson(*calls["PostRequest"].back()[1].asText()).getMemberNames(),
                ElementsAre("ACTION", "COM_TYPE", "DE_VALUE"));

    logIn();
    // The caller's values win over those prepared by Java: Lang is en, not th, and ACTION_KEY is
    // 12, not 5, which also shows in the last argument. AUTH_KEY and GAMEPLAY_ID are left out.
    EXPECT_TRUE(net.postRequest(301, Params{{"Lang", "en"}, {"ACTION_KEY", 12}}, &game, true, 3, NetMode::Socket));
    const Arguments sent = calls["PostRequest"].back();
    EXPECT_EQ(sent, (Arguments{301, sent[1], toJavaTarget(&game), true, 3, 1, 12}));
    Json::Value envelope = parseJson(*sent[1].asText());
    envelope["DE_VALUE"] = parseJson(envelope["DE_VALUE"].asString());
    EXPECT_EQ(envelope, parseJson(R"({"DE_USER_ID":"77","Hash":"s3cret-hash","COM_TYPE":1,"ACTION":301,
                                      "DE_VALUE":{"Lang":"en","ACTION_KEY":12,"Hooked":true}})"));
}

TEST_F(NetManager, TheHttpFormIsTheRequestItself) {
    // Mode 2 selects HTTP for this one request while the manager is still in socket mode. Here
    // AUTH_KEY stays in, and nothing wraps the body.
    net.postRequest(9, nullptr, nullptr, false, 3, static_cast<NetMode>(2));
    Arguments sent = calls["PostRequest"].back();
    EXPECT_EQ(sent, (Arguments{9, sent[1], std::int64_t{0}, false, 3, 0, 5}));
    EXPECT_EQ(parseJson(*sent[1].asText()), parseJson(R"({"AUTH_KEY":"s3cret","GAMEPLAY_ID":"g","ACTION_KEY":5,
                                                          "Lang":"th","PackageLevel":3,"COM_TYPE":0,"Hooked":false})"));
    answers["CreateJsonWithAction"] = "[";
    net.setUseSocket(false);
    net.postRequest(9, Params{{"A", 1}}, nullptr, false, 0, NetMode::Default);
    sent = calls["PostRequest"].back();
    EXPECT_EQ(parseJson(*sent[1].asText()), parseJson(R"({"A":1,"PackageLevel":0,"COM_TYPE":0,"Hooked":false})"));
}

TEST_F(NetManager, AReplyGoesToItsTargetElseTheLatestDelegateElseTheGame) {
    const auto target = makeReceiver("target");
    const auto first = makeReceiver("first");
    const auto second = makeReceiver("second");
    net.registerProtocolDelegate(7, first);
    net.registerProtocolDelegate(7, second);
    // Registering first again does not move it behind second, which still gets the reply below,
    // and a single unregistration gives its reference back.
    net.registerProtocolDelegate(7, first);
    const char* reply = R"({"Msg":"hi"})";

    EXPECT_EQ(receive(7, reply, target), Notes({"before 7", "target 7 hi"}));
    EXPECT_EQ(receive(9, reply), Notes({"before 9", "game 9 hi"}));
    EXPECT_EQ(receive(7, reply), Notes({"before 7", "second 7 hi"}));
    net.unregisterProtocolDelegate(7, second);
    EXPECT_EQ(receive(7, reply), Notes({"before 7", "first 7 hi"}));
    net.unregisterProtocolDelegate(7, first);
    EXPECT_EQ(first->getReferenceCount(), 1);

    EXPECT_EQ(receive(7, R"({"Swallow":1})", target), Notes{});
    // Valid JSON that is not an object counts as a timeout; the target is still called, with null.
    EXPECT_EQ(receive(7, "[1]", target), Notes({"timeout 7", "target 7 null"}));
    EXPECT_EQ(receive(7, ""), Notes{"timeout 7"});
    EXPECT_EQ(receive(202, "", &net), Notes({"timeout 202", "timeout 202"}));
    EXPECT_EQ(receive(202, R"({"Version":5,"BVersion":3})", &net), Notes{"before 202"});
    EXPECT_EQ(std::pair(net.getVersion(), net.getBVersion()), std::pair(5, 3));
}

TEST_F(NetManager, AReplyQueuedDuringAPassComesInTheNextAndKeepsItsTargetAlive) {
    // The inner reply is queued while a frame delivers the outer one, so it waits for the next
    // frame. Its receiver is a temporary, and by then the queued reply alone keeps it alive.
    const auto queuing = make<Receiver>([this](int, engine::Dictionary*) {
        natives::dataReceived(2, R"({"Msg":"late"})", toJavaTarget(makeReceiver("fleeting")));
    });
    EXPECT_EQ(receive(1, "{}", queuing), Notes{"before 1"});
    frame();
    EXPECT_EQ(game.takeNotes(), Notes({"before 2", "fleeting 2 late"}));
}

TEST_F(NetManager, HeartbeatAndPollFireOnTheirTicks) {
    net.setHeartBeatInterval(10);
    logIn();
    std::vector<int> beats;
    std::vector<int> polls;
    // Ticks are frames, not seconds: the 65 seconds of tick 3 count once. The socket request after
    // tick 14 restarts the heartbeat's count of 10, so beats fall on 10, 24 and 34. Polls come
    // every 7 ticks from the first; the login pending since tick 25 suppresses the one due at 29.
    for (int tick = 1; tick <= 40; ++tick) {
        calls.clear();
        frame(tick == 3 ? 65 : 1);
        if (game.takeNotes() == Notes{"heartbeat"}) {
            beats.push_back(tick);
        }
        for (const Arguments& sent : calls["PostRequest"]) {
            // The 0 before the last argument is the HTTP form. Such a request does not delay the
            // heartbeat: a poll at 8 is followed by the beat at 10.
            EXPECT_EQ(sent, (Arguments{202, sent[1], toJavaTarget(&net), false, 0, 0, 5}));
            polls.push_back(tick);
        }
        if (tick == 14) {
            net.postRequest(1, nullptr, nullptr, false, 0, NetMode::Socket);
        } else if (tick == 25) {
            net.login();
        }
    }
    EXPECT_THAT(beats, ElementsAre(10, 24, 34));
    EXPECT_THAT(polls, ElementsAre(1, 8, 15, 22));
}

TEST_F(NetManager, TheLocaleCommandStopsShortOfTheGame) {
    natives::command(-1000, "th_TH");
    natives::command(-1001, "");
    EXPECT_EQ(log.count("locale: -th_th-"), 1);
    EXPECT_EQ(game.takeNotes(), Notes{"command -1001"});
}

using NetManagerThread = NetManager;

TEST_F(NetManagerThread, RepliesOfFourThreadsArriveOnceAndInOrder) {
    constexpr int kEach = 10000;
    std::array<int, 4> arrived{};
    int total = 0;
    // The action carries the sender's number, so order is checked within each thread and not
    // between threads. The replies must arrive on the thread that runs the frames.
    const auto target = make<Receiver>([&, main = std::this_thread::get_id()](int sender, engine::Dictionary* reply) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        EXPECT_EQ(engine::DataView(reply)["N"].asInt(), arrived.at(sender)++);
        ++total;
    });
    std::vector<std::thread> senders;
    senders.reserve(4);
    for (int sender = 0; sender < 4; ++sender) {
        senders.emplace_back([sender, &target] {
            for (int n = 0; n < kEach; ++n) {
                natives::dataReceived(sender, fmt::format(R"({{"N":{}}})", n), toJavaTarget(target));
            }
        });
    }
    // Uses the real clock, so that a lost reply ends in a failed count below instead of an endless
    // loop.
    for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
         total < 4 * kEach && std::chrono::steady_clock::now() < giveUp;) {
        frame();
    }
    std::ranges::for_each(senders, &std::thread::join);
    // Gives a reply that was queued twice the chance to push a count above kEach.
    frame();
    EXPECT_THAT(arrived, testing::Each(kEach));
    EXPECT_EQ(target->getReferenceCount(), 1);
}

} // namespace
} // namespace zolta
