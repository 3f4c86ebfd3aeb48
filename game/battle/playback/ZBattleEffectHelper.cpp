/*
 * Plays the effects of a battle: movements of lane cards, animations over or inside a node, and
 * numbers and names that float upwards. Animations are instances of two characters loaded by the
 * constructor, so no effect may be asked for before that. Effects laid over a node are children of
 * the window's root and are placed with `centreOf`, while those inside a node use its local
 * centre. Floating captions move by commands that report to `onAnimaEnd`, which starts the next
 * movement or removes the caption.
 */
#include "game/battle/playback/ZBattleEffectHelper.h"

#include "Classes/Zolta-Animation/ZtCharactorManager.h"
#include "game/battle/cards/ZCardBattleCell.h"
#include "game/battle/cards/ZCardWaitCell.h"
#include "game/battle/playback/ZBattleWindow.h"
#include "game/foundation/tween/Commands.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichLabelTTF2.h"
#include "platform/core/Numbers.h"

namespace game {
namespace {

using zolta_animation::ZtCharactorManager;
using Instance = ZBattleEffectHelper::Instance;
using NumberType = ZBattleNumber::BatNumbType;

constexpr std::string_view kEffects = "effect";
constexpr std::string_view kMagics = "magic";
/// The layer of a card's movement that the card follows.
constexpr std::string_view kCardLayer = "节点   0";
// Indexed by race. Entry 0 is a placeholder, as the elements count from 1.
constexpr std::array<std::string_view, 5> kChargeByRace{"", "fb_buffstone", "fb_buffwater", "fb_bufffire",
                                                        "fb_buffwood"};

constexpr int kFramesPerSecond = 30;
constexpr unsigned kForever = 0;
constexpr unsigned kOnce = 1;
/// From the last letter of an animation's name to that of its small form.
constexpr int kSmallFormDistance = 3;
constexpr int kRootAnimaZ = 100;
constexpr int kCaptionZ = 200;
constexpr int kSkillNameTag = -100;

// Tells `onAnimaEnd` which movement of a caption has finished. A number passes through 8, 9 and
// 10; a name has the single step 14.
enum Flag { kNumberRose = 8, kNumberLifted, kNumberFaded, kNameRose = 14 };

/// Only grows, so that the card that acted last lies in front.
int zOrder = 0;

void playThenRemove(Instance& instance, std::string_view name, unsigned repeat) {
    instance.playAniByName(name, 0, kFramesPerSecond, repeat, true, 0);
}

void playMovement(ZCardBattleCell& cell, std::string_view name) {
    if (Instance* movement = cell.getRootAnim()) {
        movement->playAniByName(name, false);
    }
}

void playInFront(ZCardBattleCell* cell, std::string_view name) {
    if (!cell || !cell->getParent()) {
        return;
    }
    // The parent is raised along with the card, because a z-order only ranks siblings: the card's
    // own would not lift it above cards under another parent.
    cell->getParent()->setZOrder(++zOrder);
    cell->setZOrder(zOrder);
    playMovement(*cell, name);
}

} // namespace

// Keeps a plain reference to the root, so the window's layout must outlive this helper.
ZBattleEffectHelper::ZBattleEffectHelper(ZBattleWindow& window) : m_root(*window.getLayoutRoot()) {
    ZtCharactorManager::SharedCharactorManager()->loadCharactorForId(kEffects, "game/effects_merge.chr");
    ZtCharactorManager::SharedCharactorManager()->loadCharactorForId(kMagics, "game/magic.chr");
}

Point ZBattleEffectHelper::centreOf(const Node& node) const {
    // Goes through world space, so the node may sit at any depth and under any scale.
    return m_root.toLocal(node.toWorld(node.getContentSize().center()));
}

Instance* ZBattleEffectHelper::createInstance(std::string_view character, Node& parent, Point position) {
    Instance* instance = ZtCharactorManager::SharedCharactorManager()->createInstanceOfId(character, &parent);
    // May give null, which the callers check. The position is in the parent's space.
    if (instance) {
        instance->setDelegate(this);
        instance->setPosition(position);
    }
    return instance;
}

void ZBattleEffectHelper::createRootAnimaOnCell(ZCardBattleCell& cell) {
    if (Instance* instance = createInstance(kEffects, cell, {})) {
        cell.setRootAnim(instance);
        instance->attach(cell.getRootChild(), kCardLayer);
        instance->setZOrder(kRootAnimaZ);
    }
}

void ZBattleEffectHelper::playBattleAttack(ZCardBattleCell* cell, int side) {
    // Any side but the opponent's gets the upward movement.
    playInFront(cell, side == kOpponentSide ? "card_downnormal" : "card_upnormal");
}

void ZBattleEffectHelper::playBattleFire(ZCardBattleCell* cell, int side) {
    playInFront(cell, side == kOpponentSide ? "card_downskill" : "card_upskill");
}

void ZBattleEffectHelper::playBattleShake(ZCardBattleCell& cell) {
    playMovement(cell, "card_attacked");
}

Instance* ZBattleEffectHelper::playSkillAnima(std::string_view name, const Node* node) {
    Instance* instance = node ? createInstance(kEffects, m_root, centreOf(*node)) : nullptr;
    if (!instance) {
        return nullptr;
    }
    std::string wanted(name);
    std::string_view fallback = "fire_a";
    // The test for an empty name comes first, since `back()` on an empty string is undefined.
    if (!name.empty() && dynamic_cast<const ZCardWaitCell*>(node)) {
        // "fire_a" becomes "fire_d", with "fire_a" itself as the fallback. For any other node the
        // name is tried as it stands, and then "fire_a".
        wanted.back() = static_cast<char>(wanted.back() + kSmallFormDistance);
        fallback = name;
    }
    for (const std::string_view candidate : {std::string_view(wanted), fallback}) {
        if (instance->getAnimationByName(candidate)) {
            playThenRemove(*instance, candidate, kOnce);
            return instance;
        }
    }
    // Neither animation exists. The instance already hangs on the root and would stay there idle,
    // so it is taken down and the caller gets null.
    instance->removeFromParent();
    return nullptr;
}

Instance* ZBattleEffectHelper::playBuffAnima(std::string_view name, Node& node) {
    Instance* instance = createInstance(kEffects, node, node.getContentSize().center());
    if (instance) {
        const std::string_view shown = instance->getAnimationByName(name) ? name : "lock_b";
        // The ending is tested on the name that is shown: if "lock_b" stands in for an unknown
        // name ending in 1, it repeats.
        instance->playAniByName(shown, 0, kFramesPerSecond, !shown.ends_with('1'));
    }
    return instance;
}

void ZBattleEffectHelper::playMagicAnima(std::string_view name, Node& node) {
    if (Instance* instance = createInstance(kMagics, node, node.getContentSize().center())) {
        playThenRemove(*instance, name, kOnce);
    }
}

Instance* ZBattleEffectHelper::playMagicEffect(int race, const Node& node) {
    Instance* instance = createInstance(kMagics, m_root, centreOf(node));
    // Races outside 1 to 4 still get an instance, but nothing is played on it. The bounds also
    // keep the index inside the table.
    if (instance && race > 0 && race < std::ssize(kChargeByRace)) {
        playThenRemove(*instance, kChargeByRace[race], kForever);
    }
    return instance;
}

void ZBattleEffectHelper::playNum(const Label& label, int amount, NumberType type) {
    const auto number = make<ZBattleNumber>(amount, type);
    // Centred, or a long number would seem to belong to the next card; and clear of the label, which is counting.
    number->setAnchor({0.5F, -0.5F});
    number->setPosition(centreOf(label) + Point{5, 0});
    m_root.addChild(number, kCaptionZ);
    // The first of three movements; `onAnimaEnd` starts the others.
    ZAnimaCenter::play(make<ZTransformCmd>(number, Point{0, 5}, ZTransformCmd::MoveBy, this, kNumberRose, 0.3));
}

void ZBattleEffectHelper::playChange(Label& label, int from, int to, std::string_view format, NumberType rise) {
    ZAnimaCenter::play(make<ZLabelChangedCmd>(&label, from, to, format));
    // The difference is taken in 64 bits, since `to - from` may overflow an int when the signs
    // differ. Counting from 30 to 24 floats -6.
    const int change = toInt(std::int64_t{to} - from);
    playNum(label, change, ZBattleNumber::typeOf(change, rise));
}

void ZBattleEffectHelper::playAddNum(Label& label, int from, int to, std::string_view format) {
    playChange(label, from, to, format, NumberType::Gain);
}

void ZBattleEffectHelper::playDamageNum(Label& label, int from, int to, std::string_view format) {
    playChange(label, from, to, format, NumberType::Heal);
}

void ZBattleEffectHelper::showSkillName(std::string_view text, const Node* node) {
    if (!node) {
        return;
    }
    const auto label = make<ZRichLabelTTF2>(text, "Fontdinerdotcom Huggable", 12.F, Color{255, 216, 0});
    label->setStroke({198, 61, 1}, 1, 255);
    label->setPosition(centreOf(*node));
    // Added to the root and not to the node, so the name is still shown if the node is removed
    // meanwhile.
    m_root.addChild(label, kCaptionZ, kSkillNameTag);
    ZAnimaCenter::play(make<ZTransformCmd>(label, Point{0, 10}, ZTransformCmd::MoveBy, this, kNameRose, 0.5));
}

// A number rises by 5, then by 2 more, then fades to an opacity of 0.1 and is removed. Each step
// hands on the same caption with the next flag.
void ZBattleEffectHelper::onAnimaEnd(ZAnimaCommand* command) {
    Node* caption = command->getTarget();
    switch (command->getFlag()) {
    case kNumberRose:
        ZAnimaCenter::play(make<ZTransformCmd>(caption, Point{0, 2}, ZTransformCmd::MoveBy, this, kNumberLifted, 0.1));
        break;
    case kNumberLifted:
        ZAnimaCenter::play(
            make<ZTransformCmd>(caption, Point{0.1F, 0}, ZTransformCmd::Opacity, this, kNumberFaded, 0.15));
        break;
    default:
        // Reached by a faded number and a risen name. Each chain has to end here, or its caption
        // would stay on the root.
        caption->removeFromParent();
    }
}

} // namespace game
