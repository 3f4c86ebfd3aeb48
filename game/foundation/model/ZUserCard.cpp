/*
 * Computes a card's values from its record, level, awakened features and gains, and builds the
 * paths of its pictures. The origin values grow with the level; `getAttackPower` and `getHp` add
 * the gains on top. A card can serve as a slot on a screen: `setUserCard` fills it from another
 * card, and `getUserCard` finds the owned one in the current bag by uid. `ZUserBattleCard` swaps
 * in the numbers of a battle while its flag is set.
 */
#include "game/foundation/model/ZUserCard.h"

#include "game/foundation/Hooks.h"
#include "game/foundation/model/ZUserBag.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int kHpFeature = 0;
constexpr int kAttackFeature = 1;
constexpr int kSkillFeature = 2;
constexpr int kLevelsPerSkill = 5;

int notBelowZero(std::int64_t value) {
    return std::max(toInt(value), 0);
}

// The level is widened to 64 bits, so the product cannot overflow before the result is narrowed. A
// base of 100 with 10 per level, at level 5 with an awakened bonus of 20, gives 170.
int grownValue(const ZUserCard& card, int base, int perLevel, int feature) {
    const int bonus = card.getFeature()[feature] != 0 ? card.record().features[feature].effect : 0;
    return notBelowZero(base + std::int64_t{card.getLevel()} * perLevel + bonus);
}

std::string picture(int cardId, std::string_view folder, std::string_view suffix) {
    const ZCard* card = ZCard::cards.find(cardId);
    return card ? fmt::format("game/card/{}/{}{}.jpg", folder, card->picture, suffix) : std::string();
}

std::string raceFrame(int cardId, std::string (*frameOf)(int)) {
    const ZCard* card = ZCard::cards.find(cardId);
    return card ? frameOf(card->race) : std::string();
}

// Nothing names this object again: constructing it at start-up is what ties the lambda to the
// hook, so it must stay although it looks unused.
const hooks::Answer kPictures(hooks::cardPicture, [](int cardId, bool large) {
    return large ? ZUserCard::getIconLarge(cardId) : ZUserCard::getIconSmall(cardId);
});

} // namespace

void ZUserCard::setKeyObject(const ZKey* record) {
    // A record of another kind casts to null, which leaves the slot empty.
    m_keyCard = dynamic_cast<const ZCard*>(record);
}

void ZUserCard::setFeatureList(const std::vector<int>& flags) {
    m_features = {};
    std::copy_n(flags.begin(), std::min(flags.size(), m_features.size()), m_features.begin());
}

void ZUserCard::addHpGain(int change) {
    m_hpGain = toInt(std::int64_t{m_hpGain} + change);
}

void ZUserCard::addAtkGain(int change) {
    m_atkGain = toInt(std::int64_t{m_atkGain} + change);
}

int ZUserCard::getOriginAtkPower() const {
    return grownValue(*this, record().attack, record().attackPerLevel, kAttackFeature);
}

int ZUserCard::getOriginHp() const {
    return grownValue(*this, record().hp, record().hpPerLevel, kHpFeature);
}

int ZUserCard::getAttackPower() const {
    // The origin value is a virtual call, so a card in battle starts from its battle number. Only
    // the result is floored, not the gain: 50 with a gain of -80 shows 0, and a further +40 brings
    // it to 10.
    return notBelowZero(std::int64_t{getOriginAtkPower()} + m_atkGain);
}

int ZUserCard::getHp() const {
    return notBelowZero(std::int64_t{getOriginHp()} + m_hpGain);
}

int ZUserCard::getLeaded() const {
    return m_features[kSkillFeature] != 0 ? record().awakenedLeadership : record().leadership;
}

int ZUserCard::getUnlockedSkillCount() const {
    // Levels 0 to 4 give 1, level 5 gives 2 and level 12 gives 3. The count is not capped here by
    // the skills that the record has.
    return getLevel() / kLevelsPerSkill + 1;
}

int ZUserCard::getUnlockedfeature() const {
    // Stops at the first zero: {1, 0, 1} gives 1. With all three awakened it gives 3, which is no
    // valid index.
    return static_cast<int>(std::find(m_features.begin(), m_features.end(), 0) - m_features.begin());
}

int ZUserCard::getLvupExp(int level) const {
    return ZStrong::forCard(record(), level == kOwnLevel ? getLevel() : level).levelUpExp;
}

std::string ZUserCard::getExpStr() const {
    if (getLevel() < record().maxLevel) {
        return fmt::format("{}/{}", getExp(), getLvupExp(kOwnLevel));
    }
    // At the top level the last step is shown as complete: with a maximum of 10, the requirement
    // of level 9 appears on both sides. The inner maximum keeps the level at 0 for a record whose
    // `maxLevel` is 0.
    return fmt::format("{0}/{0}", getLvupExp(std::max(record().maxLevel, 1) - 1));
}

float ZUserCard::getExpPercentage() const {
    return getLevel() == record().maxLevel ? 100 : percentOf(getExp(), getLvupExp(kOwnLevel), 100);
}

// As the uid stays, `updateUserCard` can fill the card again from the bag. The round stays too.
void ZUserCard::clearCard() {
    m_touchedDelegate = nullptr;
    m_touchedTag = -1;
    m_keyCard = nullptr;
    setLevel(0);
    m_features = {};
    m_hpGain = 0;
    m_atkGain = 0;
}

// Gains, round and touch delegate are not copied; they remain those of the receiving card.
void ZUserCard::setUserCard(const ZUserCard* other) {
    m_keyCard = other ? other->m_keyCard : nullptr;
    if (other) {
        copyProgress(*other);
        m_features = other->m_features;
    }
}

ZUserCard* ZUserCard::getUserCard() const {
    // Returns the bag's own object, not a copy, or null if the uid is not in the bag.
    return ZUserBag::getInstance()->cardByUId(getUserId());
}

void ZUserCard::setUserObject(const ZUserObject* other) {
    setUserCard(dynamic_cast<const ZUserCard*>(other));
}

std::string ZUserCard::getIconSmall(int cardId) {
    return picture(cardId, "120_120", "_c");
}

std::string ZUserCard::getIconMiddle(int cardId) {
    return picture(cardId, "120_166", "_b");
}

std::string ZUserCard::getIconLarge(int cardId) {
    return picture(cardId, "318_440", "_a");
}

std::string ZUserCard::getRaceSmall(int cardId) {
    return raceFrame(cardId, raceFrameSmall);
}

std::string ZUserCard::getRaceMiddle(int cardId) {
    return raceFrame(cardId, raceFrameMiddle);
}

std::string ZUserCard::getRaceLarge(int cardId) {
    return raceFrame(cardId, raceFrameLarge);
}

std::string ZUserCard::getSkillIcon(int skillId) {
    const ZSkill* skill = ZSkill::skills.find(skillId);
    // The icon is used as it stands; no extension is added.
    return skill ? "game/skill/" + skill->icon : std::string();
}

// Writes the round that `getRound` will read, so set the battle flag first: a round of 3 set
// before `setInBattle(true)` is not seen during the battle.
void ZUserBattleCard::setRound(int round) {
    if (m_inBattle) {
        m_battleRound = round;
    } else {
        ZUserCard::setRound(round);
    }
}

void ZUserBattleCard::clearCard() {
    ZUserCard::clearCard();
    m_inBattle = false;
    m_originAttack = 0;
    m_originHp = 0;
    m_battleRound = 0;
}

void ZUserBattleCard::setUserCard(const ZUserCard* other) {
    ZUserCard::setUserCard(other);
    // Null and plain cards fail this cast and leave the battle values and gains untouched.
    if (const auto* fighter = dynamic_cast<const ZUserBattleCard*>(other)) {
        m_inBattle = fighter->m_inBattle;
        m_originAttack = fighter->m_originAttack;
        m_originHp = fighter->m_originHp;
        m_battleRound = fighter->m_battleRound;
        setHpGain(fighter->getHpGain());
        setAtkGain(fighter->getAtkGain());
    }
}

ZUserCardObject::ZUserCardObject(int cardId, int level) {
    setKeyCard(ZCard::cards.find(cardId));
    setLevel(level);
}

} // namespace game
