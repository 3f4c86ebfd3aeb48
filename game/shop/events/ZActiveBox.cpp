/*
 * Runs two draw events on one ring of rewards: the lucky boxes and, through ZActiveBaGua, the
 * trigrams. A Kind supplies the slot count, the actions and the reply keys that differ. The list
 * answer fills m_boxes; a draw posts the open action, and its answer names the reward and starts
 * the roll. From then on update moves the highlight through the phases of m_roll until endRoll
 * shows the result. Touches are off for the length of a roll, and update works only after
 * schedulerActiveTimer has scheduled it.
 */
#include "game/shop/events/ZActiveBox.h"

#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZHeavenBox.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/shop/events/EventParts.h"
#include "game/shop/events/ZActiveMain.h"
#include "platform/controls/Button.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZActiveBox> kRegistered;
const Registered<ZActiveBaGua> kRegisteredBaGua;

/// The keys of the three boxes are props of these kinds.
constexpr int kFirstKey = 61;
/// A reward that is named without a count.
constexpr int kCountless = 702;
constexpr int kLastPlainItem = 999;
constexpr float kTopSpeed = 20;
constexpr float kCruiseSpeed = 8;
constexpr float kLandingSpeed = 1.5F;
constexpr float kSpeedingShare = 0.3F;
constexpr float kEndDelay = 0.6F;
constexpr std::string_view kStepSound = "327";

} // namespace

// The first number is the count of slots on the ring; the ring reads one reward per slot, so it
// must stay within kMaxSlots. The last three strings are the keys under which a reply holds the
// box id, the list and the opened box.
const ZActiveBox::Kind ZActiveBox::kLuckyBox{
    10, "ZCOM_BOX", EventAction::LuckyBoxInfo, EventAction::LuckyBoxOpen, "BoxID", "BoxList", "ActBox"};
const ZActiveBox::Kind ZActiveBox::kTrigrams{
    8, "ZCOM_BAGUA", EventAction::TrigramInfo, EventAction::TrigramOpen, "BGID", "BGList", "BGBox"};

ZActiveBox::ZActiveBox() : ZActiveBox(kLuckyBox) {
    loadPanel("ActiveBox.ccbi");
}

// Binds the shared parts but loads no panel, so that a derived class can add its own bindings
// first. The optional parts may be absent from a panel, which is why their users test for null.
ZActiveBox::ZActiveBox(const Kind& kind) : m_kind(kind) {
    bindByTag("m_pBox", m_pBox);
    bindByTag("m_pKey", m_pKey, 0, Presence::Optional);
    bindByTag("m_pRatio", m_pRatio, 0, Presence::Optional);
    bindByTag("m_pItem", m_pItem, 0, Presence::Optional);
    bindByTag("m_pName", m_pName, 0, Presence::Optional);
    bind("m_pSelectBox", m_pSelectBox);
    bind("m_pGoldNeed", m_pGoldNeed);
    on("onBoxClick", &ZActiveBox::onBoxClick);
    on("onDrawClick", [this] { onDrawClick(); });
}

// Has an effect only if this box is the one that switched touches off.
ZActiveBox::~ZActiveBox() {
    switchTouches(true);
}

void ZActiveBox::onExit() {
    // A roll that is cut short must not leave the game without touches.
    if (m_roll != Roll::Idle) {
        m_roll = Roll::Idle;
        m_speed = 1;
        m_steps = 0;
        switchTouches(true);
    }
    ZActiveRootLayer::onExit();
}

void ZActiveBox::init() {
    requestInitMsg();
    for (int i = 0; i < m_kind.slots; ++i) {
        if (Sprite* slot = m_pItem[static_cast<std::size_t>(i)]) {
            // The icon is a child of the slot, so step can change the slot's frame without
            // disturbing the reward picture.
            auto icon = make<ZRichSprite>();
            icon->setPosition(slot->getContentSize().center());
            slot->addChild(icon);
            m_icons[static_cast<std::size_t>(i)] = icon;
        }
        if (Label* name = m_pName[static_cast<std::size_t>(i)]) {
            name->setString("");
        }
    }
    // The price stays hidden until resetUI has a box to take it from.
    if (Node* parent = m_pGoldNeed->getParent()) {
        parent->setVisible(false);
    }
}

// Hides the ratio badges until the list brings their values, then asks for it.
void ZActiveBox::requestInitMsg() {
    for (Label* ratio : m_pRatio) {
        if (Node* parent = ratio ? ratio->getParent() : nullptr) {
            parent->setVisible(false);
        }
    }
    listen();
}

// The handlers are in place before the request goes out, so the answer cannot miss them.
void ZActiveBox::listen() {
    onSuccess(m_kind.list, &ZActiveBox::showList);
    onSuccess(m_kind.open, &ZActiveBox::showOpened);
    ZActiveMain::post(m_kind.list);
}

// Draws the current box and starts the calls to update, without which a roll would never advance.
void ZActiveBox::schedulerActiveTimer() {
    onBoxClick(m_current);
    scheduleUpdate();
}

// Reward is a flat list of id and count pairs: 5, 2, 702, 1 gives ids 5 and 702 with counts 2 and
// 1. An odd number at the end is dropped. The box is cleared first, so unused slots hold zero.
void ZActiveBox::parseBoxInfo(_tBoxInfo& box, DataView info) const {
    box = {};
    box.id = info[m_kind.idKey].asInt();
    const std::vector<int> pairs = info["Reward"].asInts();
    for (std::size_t i = 0; i < kMaxSlots && 2 * i + 1 < pairs.size(); ++i) {
        box.rewardIds[i] = pairs[2 * i];
        box.rewardCounts[i] = pairs[2 * i + 1];
    }
    box.price = info["Gold"].asInt();
    box.ratio = info["Ratio"].asInt();
}

void ZActiveBox::showList(DataView reply) {
    const DataView list = reply[m_kind.listKey];
    // Entries beyond the boxes are ignored, and a shorter list leaves the remaining boxes as they
    // were.
    for (std::size_t i = 0; i < kBoxes && std::cmp_less(i, list.size()); ++i) {
        parseBoxInfo(m_boxes[i], list.at(static_cast<int>(i)));
    }
    resetUI();
}

void ZActiveBox::showOpened(DataView reply) {
    const int id = reply[m_kind.idKey].asInt();
    // Ids start at 1 and indexes at 0, so id 3 selects box 2. An id out of range keeps the current
    // box.
    if (id != m_boxes[static_cast<std::size_t>(m_current)].id && id >= 1 && std::cmp_less_equal(id, kBoxes)) {
        m_current = id - 1;
    }
    // Drawn before the refilled box is parsed, so the lucky ring rolls over the rewards it had;
    // endRoll draws the new ones.
    resetUI();
    m_rewardPos = reply["RPos"].asInt();
    m_rewardId = reply["RID"].asInt();
    m_rewardNum = reply["RNum"].asInt();
    if (const DataView opened = reply[m_kind.openedKey]) {
        parseBoxInfo(m_boxes[static_cast<std::size_t>(m_current)], opened);
    }
    // The trigrams show their new contents and remaining draws at once, before the roll.
    if (&m_kind == &kTrigrams) {
        resetUI();
    }
    beginRoll();
}

// A tag outside the boxes keeps the selection and only redraws, so this also serves as a refresh.
void ZActiveBox::onBoxClick(int tag) {
    if (tag >= 0 && std::cmp_less(tag, kBoxes)) {
        m_current = tag;
    }
    resetUI();
}

// Draws what both events share. The chosen box is disabled, so it cannot be tapped again, and the
// selection mark moves under it as a child.
void ZActiveBox::resetCommonUI() {
    for (std::size_t i = 0; i < kBoxes; ++i) {
        const bool isCurrent = std::cmp_equal(i, m_current);
        m_pBox[i]->setEnabled(!isCurrent);
        if (isCurrent) {
            ZUIHelper::addChild(m_pBox[i], m_pSelectBox);
            m_pSelectBox->setPosition(m_pBox[i]->getContentSize().center());
        }
    }
    const _tBoxInfo& box = m_boxes[static_cast<std::size_t>(m_current)];
    for (std::size_t i = 0; std::cmp_less(i, m_kind.slots); ++i) {
        ZRichSprite* icon = m_icons[i];
        Label* name = m_pName[i];
        if (!icon || !name) {
            continue;
        }
        const int reward = box.rewardIds[i];
        const int count = box.rewardCounts[i];
        // Ids 1 to 999 are drawn as icons; any other id gets a handbook cell.
        const bool isPlain = reward >= 1 && reward <= kLastPlainItem;
        showRewardSlot(icon, reward, isPlain);
        name->setString(isPlain && reward == kCountless ? std::string() : fmt::format("x{}", count));
    }
}

// Box 0 counts prop 61 as its key, box 2 prop 63. A ratio badge appears only above 1.
void ZActiveBox::resetUI() {
    resetCommonUI();
    const ZUserBag* bag = ZUserBag::getInstance();
    for (std::size_t i = 0; i < kBoxes; ++i) {
        if (m_pKey[i]) {
            m_pKey[i]->setString(fmt::format("x{}", bag->getFragNumByType(kFirstKey + static_cast<int>(i))));
        }
        if (m_pRatio[i]) {
            m_pRatio[i]->setString(text("ZBOX_TIMES", m_boxes[i].ratio));
            if (Node* parent = m_pRatio[i]->getParent()) {
                parent->setVisible(m_boxes[i].ratio > 1);
            }
        }
    }
    const _tBoxInfo& box = m_boxes[static_cast<std::size_t>(m_current)];
    // A held key pays for the draw, so the price is shown only without one, matching the choice in
    // onDrawClick.
    const bool hasKey = bag->getFragNumByType(kFirstKey + m_current) > 0;
    if (Node* parent = m_pGoldNeed->getParent()) {
        parent->setVisible(!hasKey && box.price >= 1);
    }
    m_pGoldNeed->setString(fmt::format("x{}", box.price));
}

void ZActiveBox::sendOpen() {
    ZActiveMain::post(m_kind.open, {{std::string(m_kind.idKey), m_boxes[static_cast<std::size_t>(m_current)].id}});
}

// Consent is kept per box: agreeing to the price of one box does not cover the others.
void ZActiveBox::askPrice(const std::string& question) {
    m_accepted[static_cast<std::size_t>(m_current)].ask(this, question, text(m_kind.title), [this] { sendOpen(); });
}

// Nothing is sent during a roll. A key is used without asking; otherwise the price must have been
// accepted.
void ZActiveBox::onDrawClick() {
    if (m_roll != Roll::Idle) {
        return;
    }
    if (ZUserBag::getInstance()->getFragNumByType(kFirstKey + m_current) > 0) {
        sendOpen();
        return;
    }
    askPrice(text("ZBOX_OPEN_COST_TIP", m_boxes[static_cast<std::size_t>(m_current)].price));
}

// Acts only on a change and remembers its own part in it, so a box that never rolled does not turn
// touches on for someone else.
void ZActiveBox::switchTouches(bool on) {
    if (on != !m_touchesOff) {
        m_touchesOff = !on;
        touches().setEnabled(on);
    }
}

void ZActiveBox::beginRoll() {
    m_roll = Roll::Speeding;
    // The speed must not start at 0, because the speeding phase grows it in proportion to itself.
    m_speed = 1;
    // A remainder of 7 gives 2.2 seconds, of which the first 0.66 are for speeding up.
    m_rollingTime = static_cast<float>(15 + Random::next() % 10) * 0.1F;
    m_elapsed = 0;
    log("onDrawClick: rand reward is {}, rolling time {}", m_rewardPos, m_rollingTime);
    switchTouches(false);
}

// Moves the highlight one slot on, from the last back to the first. It also runs between rolls,
// about once a second, but then without the sound.
void ZActiveBox::step() {
    m_highlight = (m_highlight + 1) % m_kind.slots;
    if (m_roll != Roll::Idle) {
        ZUIHelper::actionOnCustomEvent(kStepSound);
    }
    for (int i = 0; i < m_kind.slots; ++i) {
        if (Sprite* slot = m_pItem[static_cast<std::size_t>(i)]) {
            showFrame(*slot, i == m_highlight ? "hd_iconbar2_b.png" : "hd_iconbar2_a.png");
        }
    }
}

void ZActiveBox::update(float dt) {
    // The highlight rests on the reward while the delayed endRoll is waiting.
    if (m_roll == Roll::Stopping) {
        return;
    }
    m_steps += dt * m_speed;
    if (m_steps >= 1) {
        // Set to zero instead of reduced by one, so a call moves one slot at most and the
        // comparisons below see every slot, even after a slow frame.
        m_steps = 0;
        step();
    }
    const bool isOnRing = m_rewardPos >= 0 && m_rewardPos < m_kind.slots;
    switch (m_roll) {
    case Roll::Speeding:
        if (m_speed < kTopSpeed) {
            // From 1, this growth comes near the top speed of 20 after about 0.6 seconds.
            m_speed += m_speed * 5 * dt;
        }
        m_elapsed += dt;
        if (m_elapsed > kSpeedingShare * m_rollingTime) {
            m_roll = Roll::Cruising;
        }
        break;
    case Roll::Cruising:
        if (m_speed > kCruiseSpeed) {
            m_speed = std::max(kCruiseSpeed, m_speed - kCruiseSpeed * dt);
        }
        // The time runs on from the speeding phase, so m_rollingTime covers both together.
        m_elapsed += dt;
        if (m_elapsed > m_rollingTime) {
            if (!isOnRing) {
                // A place that the ring lacks: the roll ends where it is, with the reward all the same.
                m_roll = Roll::Stopping;
                scheduleOnce("endRoll", kEndDelay, [this] { endRoll(); });
            } else if (m_highlight == (m_rewardPos + m_kind.slots / 2) % m_kind.slots) {
                m_roll = Roll::Slowing;
            }
        }
        break;
    case Roll::Slowing:
        if (m_speed > kLandingSpeed) {
            // The speed never falls below 1.5 slots a second, so the reward is always reached.
            m_speed = std::max(kLandingSpeed, m_speed - m_speed * dt);
        }
        if (m_highlight == m_rewardPos) {
            m_roll = Roll::Stopping;
            scheduleOnce("endRoll", kEndDelay, [this] { endRoll(); });
        }
        break;
    default:
        break;
    }
}

// Gives touches back, shows the reward and returns to the idle state, in which a new draw is
// accepted. The final redraw brings the contents that showOpened stored and the keys that are
// left.
void ZActiveBox::endRoll() {
    switchTouches(true);
    const std::string name = ZGameConfig::getItemName(m_rewardId);
    const std::string result =
        m_rewardId == kCountless ? text("ZBOX_GOT_1", name) : text("ZBOX_GOT_2", name, m_rewardNum);
    auto* cell = ZHandBookCell::create();
    cell->setInfo(m_rewardId, true, true);
    cell->resetUI();
    cell->setPosition(ZHeavenBox::kSingleCellPosition);
    ZHeavenBox::showTurnResult(result, text(m_kind.title), cell);
    m_roll = Roll::Idle;
    m_steps = 0;
    m_speed = 1;
    resetUI();
}

// Its two extra members are bound before the panel loads, which is why the shared constructor does
// not load one.
ZActiveBaGua::ZActiveBaGua() : ZActiveBox(kTrigrams) {
    bind("m_pDrawTimes", m_pDrawTimes);
    bind("m_pGoldIcon", m_pGoldIcon);
    loadPanel("ActiveBaGua.ccbi");
}

// Skips the hiding of ratio badges and goes straight to the request.
void ZActiveBaGua::requestInitMsg() {
    listen();
}

// The base reads the price from Gold first; here it is overwritten with NNum, an amount of the
// item NID. Cur and Max limit the number of draws.
void ZActiveBaGua::parseBoxInfo(_tBoxInfo& box, DataView info) const {
    ZActiveBox::parseBoxInfo(box, info);
    box.price = info["NNum"].asInt();
    box.costItem = info["NID"].asInt();
    box.cur = info["Cur"].asInt();
    box.max = info["Max"].asInt();
}

// Takes the place of the keys and ratios of the lucky boxes, so the price is always visible here.
void ZActiveBaGua::resetUI() {
    resetCommonUI();
    const _tBoxInfo& box = m_boxes[static_cast<std::size_t>(m_current)];
    // With a maximum of 10 and 3 used, 7 are left. The subtraction is done in 64 bits, so it
    // cannot overflow an int.
    m_pDrawTimes->setString(text("ZBG_TIMES", toInt(std::int64_t{box.max} - box.cur), box.max));
    m_pGoldNeed->setString(fmt::format("x{}", box.price));
    if (Node* parent = m_pGoldNeed->getParent()) {
        parent->setVisible(true);
    }
    if (box.costItem > 0) {
        showItemIcon(m_pGoldIcon, box.costItem, 20);
    }
}

// The limit is checked before the price, so a player with no draws left is told so and not asked
// to pay.
void ZActiveBaGua::onDrawClick() {
    const _tBoxInfo& box = m_boxes[static_cast<std::size_t>(m_current)];
    if (box.cur >= box.max) {
        ZMessageBox::show(text("ZBG_NUM_MAX_TIP"));
        return;
    }
    askPrice(text("ZBG_OPEN_COST_TIP", box.price, ZGameConfig::getItemName(box.costItem)));
}

} // namespace game
