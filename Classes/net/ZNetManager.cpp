/*
 * Builds requests, hands them to Java, and passes the replies on to their receivers. A request
 * starts from Java's template for the action, takes in the caller's parameters, and leaves either
 * as plain HTTP data or inside a socket envelope. Replies are queued under m_lock and handled
 * later by processReceivedData, which gives each to its own target or, through onDataReceived, to
 * a registered delegate or the game delegate. onTick drives both the heartbeat and the poll.
 * setNetParameters initializes the Java side and acts only on its first call.
 */
#include "Classes/net/ZNetManager.h"

#include "Classes/app/ZApplication.h"
#include "Classes/app/ZGameDelegate.h"
#include "Classes/clock/ZInvocation.h"
#include "Classes/clock/ZTimerManager.h"
#include "Classes/data/Json.h"
#include "Classes/data/Params.h"
#include "Classes/data/ZString.h"
#include "platform/core/DataView.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

#include <algorithm>
#include <utility>

namespace zolta {
namespace {

using engine::DataView;
using engine::Dictionary;
using engine::log;
using engine::make;

// The poll is sent when the countdown falls below 0. Starting from 6, six ticks bring it to 0 and
// the seventh sends the poll.
constexpr int kTicksBetweenPolls = 6;

/// Nothing until `setNetParameters` has been called.
std::optional<std::string> siteAddress;

/// Tells in the log whether a session text is held, without showing it.
std::uint32_t identityOf(const std::string& secret) {
    return secret.empty() ? 0 : static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(secret.data()));
}

Dictionary* logAndParse(std::string_view label, const std::optional<std::string>& json) {
    log("{}: {}", label, json.value_or("null"));
    // A missing text is logged as "null" but parsed as an empty one.
    return dictionaryFromJSON(json.value_or(""));
}

} // namespace

void setNetParameters(std::string_view passportURL, std::string_view devPassportURL, std::string_view bundleID,
                      std::string_view socketIPKey, std::string_view socketPortKey, std::string_view siteURL,
                      std::string_view extra) {
    // The stored address doubles as the mark that initialization has been done, so later calls
    // change nothing, even with other values.
    if (!siteAddress) {
        siteAddress = siteURL;
        jniInitialize(bundleID, passportURL, devPassportURL, socketIPKey, socketPortKey, extra, true);
    }
}

ZNetManager* ZNetManager::getInstance() {
    return &engine::immortal<ZNetManager>();
}

ZGameDelegate& ZNetManager::getGameDelegate() {
    return *ZApplication::getInstance()->getGameManager();
}

void ZNetManager::disableServerList() {
    getInstance()->m_isServerListDisabled = true;
}

void ZNetManager::visitWeb(std::optional<std::string_view> address) {
    // Without an address it opens the site given to setNetParameters.
    jniVisitWeb(address ? std::string(*address) : siteAddress.value_or(""));
}

void ZNetManager::sendMessage(int code, const Dictionary* message) {
    jniSendMessage(code, dictionaryToJSON(message));
}

Dictionary* ZNetManager::requestServerList(bool flag) {
    // When the list is disabled, Java is not asked at all and the caller gets null.
    return m_isServerListDisabled ? nullptr : logAndParse("serverList", jniGetServerList(flag));
}

Dictionary* ZNetManager::getSystemInfo() {
    return logAndParse("system info", jniGetSystemInfo());
}

std::optional<std::string> ZNetManager::createJsonWithAction(int action) {
    return jniCreateJsonWithAction(action);
}

bool ZNetManager::postRequest(int action, const Dictionary* params, ZObject* target, bool ignoreDuplicates,
                              int packageLevel, NetMode mode) {
    // Replaces Default by a real mode before the branch below. Any other value that is not Socket
    // takes the HTTP branch.
    if (mode == NetMode::Default) {
        mode = m_useSocket ? NetMode::Socket : NetMode::Http;
    }
    log("Net mode {}, uid(0x{:x}), hash(0x{:x})", static_cast<int>(mode), identityOf(m_uid), identityOf(m_hash));

    engine::Ref<Dictionary> request = dictionaryFromJSON(createJsonWithAction(action).value_or(""));
    if (!request) {
        // Without a usable template the request is built from the caller's parameters alone.
        request = make<Dictionary>();
    }
    if (params) {
        for (const Dictionary::Entry& entry : *params) {
            // Set after the template, so a parameter replaces a template entry with the same key.
            request->set(entry.key, entry.value);
        }
    }
    // Read from the merged request before wrapping, because the socket envelope carries the
    // request only as text.
    const int actionKey = DataView(request)["ACTION_KEY"].asInt();

    if (mode == NetMode::Socket) {
        postRequestEx(action, wrapForSocket(action, *request), target, ignoreDuplicates, packageLevel, mode, actionKey);
        // Traffic on the socket restarts the heartbeat countdown; the HTTP branch leaves it alone.
        resetHeartBeat();
        log("sendingWithSocket: over!");
    } else {
        // These two are written after the merge and so override parameters of the same name.
        // COM_TYPE is 0 here and 1 in the socket envelope.
        request->set("PackageLevel", make<ZString>(packageLevel));
        request->set("COM_TYPE", make<ZString>(0));
        // The game delegate can still change the request here, as it is turned into text only in
        // postRequestEx.
        getGameDelegate().updateNetDictionary(false, request, nullptr);
        postRequestEx(action, request, target, ignoreDuplicates, packageLevel, NetMode::Http, actionKey);
        log("sendingWithHttp: over!");
    }
    return true;
}

engine::Ref<Dictionary> ZNetManager::wrapForSocket(int action, Dictionary& request) {
    // Changes the caller's dictionary itself. In the envelope, the user ID and the hash are added
    // beside the request, each only if it is held.
    request.remove("AUTH_KEY");
    request.remove("GAMEPLAY_ID");
    Params envelope;
    if (!m_uid.empty()) {
        envelope.set("DE_USER_ID", m_uid);
    }
    if (!m_hash.empty()) {
        envelope.set("Hash", m_hash);
    }
    envelope.set("COM_TYPE", 1).set("ACTION", action);
    getGameDelegate().updateNetDictionary(true, &request, envelope);
    // Has to come last: the request becomes a JSON string inside the envelope, and later changes
    // to it would not be sent.
    return envelope.set("DE_VALUE", dictionaryToJSON(&request)).get();
}

bool ZNetManager::postRequestEx(int action, const Dictionary* request, ZObject* target, bool ignoreDuplicates,
                                int packageLevel, NetMode mode, int actionKey) {
    const std::string json = dictionaryToJSON(request);
    return jniPostRequest(action, json, target, ignoreDuplicates, packageLevel, mode, actionKey) != 0;
}

void ZNetManager::registerProtocolDelegate(int action, ZObject* delegate) {
    const ZProtocolDelegate record{action, delegate};
    // Ignores null and exact repeats. One delegate may still register for several actions, and
    // several delegates for the same action.
    if (delegate && std::ranges::find(m_protocolDelegates, record) == m_protocolDelegates.end()) {
        m_protocolDelegates.push_back(record);
    }
}

void ZNetManager::unregisterProtocolDelegate(int action, ZObject* delegate) {
    // The record to look for keeps the delegate alive until the list is whole again: its destructor may come back here.
    const ZProtocolDelegate record{action, delegate};
    std::erase(m_protocolDelegates, record);
}

void ZNetManager::asyncProcessReceivedData(ZObject* target, int command, std::string_view text) {
    const ZSmartLock guard(m_lock);
    // Copies the text, since the view need not outlive this call.
    m_receivedData.push_back({target, command, std::string(text)});
    // Every reply schedules a pass, but a pass takes the whole queue. If three replies arrive
    // before the first pass, that one handles all three and the other two find nothing.
    ZTimerManager::getInstance()->asyncProcess(make<ZInvocation>(this, &ZNetManager::processReceivedData), true);
}

engine::Object* ZNetManager::processReceivedData(int, engine::Object*) {
    // Held while the receivers run. A receiver may queue a reply from inside its callback, so
    // m_lock has to let the same thread in again.
    const ZSmartLock guard(m_lock);
    // A reply that a receiver queues goes into the emptied queue and waits for the next pass.
    for (const ZNetData& data : std::exchange(m_receivedData, {})) {
        dispatch(data);
    }
    return nullptr;
}

void ZNetManager::dispatch(const ZNetData& data) {
    ZGameDelegate& game = getGameDelegate();
    const engine::Ref<Dictionary> reply = dictionaryFromJSON(data.text);
    // Text that cannot be parsed is reported as a timeout, and the target is still called, with
    // null, so targets must accept a null reply. A failure that the game delegate handles ends
    // here, and no receiver sees it.
    if (!reply) {
        game.receiveDataTimeout(data.command);
    } else if (game.processFailedNetResult(data.command, reply)) {
        return;
    } else {
        game.preProcessNetResult(data.command, reply);
    }

    if (data.target) {
        data.target->onDataReceived(data.command, reply);
    } else if (reply) {
        onDataReceived(data.command, reply);
    }
}

void ZNetManager::onDataReceived(int command, Dictionary* reply) {
    if (!reply) {
        getGameDelegate().receiveDataTimeout(command);
        return;
    }
    // Replies to the poll are used up here: they update the two versions and reach no delegate.
    if (command == kPollAction) {
        m_version = DataView(reply)["Version"].asInt();
        m_bVersion = DataView(reply)["BVersion"].asInt();
        return;
    }
    // Searches from the back, so the latest registration for an action wins and is the only one
    // called. If A and then B register for the same action, B gets the reply, and A does so again
    // once B has unregistered.
    const auto record = std::find_if(m_protocolDelegates.rbegin(), m_protocolDelegates.rend(),
                                     [command](const ZProtocolDelegate& entry) { return entry.action == command; });
    // The reference keeps the receiver alive even if it unregisters itself during the call.
    const engine::Ref<ZObject> receiver =
        record != m_protocolDelegates.rend() ? record->delegate.get() : &getGameDelegate();
    receiver->onDataReceived(command, reply);
}

void ZNetManager::startHeartBeat() {
    resetHeartBeat();
    ZTimerManager::getInstance()->registerTick(this);
}

void ZNetManager::onTick(int /*count*/) {
    // Starting from 3, two ticks count down to 1 and the third asks for a heartbeat.
    if (m_heartBeatCountdown > 1) {
        --m_heartBeatCountdown;
    } else {
        getGameDelegate().onNeedHeartBeat();
        resetHeartBeat();
    }
    // Counts as one step of the poll countdown, whatever the heartbeat did.
    onTimeOut(0, 1);
}

void ZNetManager::onTimeOut(int /*gid*/, int count) {
    // While the phase is Idle the countdown stands still and later goes on from where it stopped.
    if (m_phase == ConnectionPhase::Idle) {
        return;
    }
    m_pollCountdown -= count;
    if (m_pollCountdown < 0) {
        // The server has never been sent our two versions with the poll, so it gets the bare template.
        postRequest(kPollAction, nullptr, this, false, 0, NetMode::Http);
        // Starts afresh and drops any overshoot: a countdown of 2 with a count of 5 gives -3,
        // sends one poll and returns to 6.
        m_pollCountdown = kTicksBetweenPolls;
    }
}

} // namespace zolta
