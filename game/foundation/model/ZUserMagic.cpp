/*
 * Does for magics what the card code does for cards: progress texts, copying between slots and the
 * owned object, and picture paths. A magic has one record per level, so an owned magic is looked
 * up by id and level together. The static picture and race functions know only an id and use the
 * record of level 0. Copies take record and level from the same source, which keeps the two in
 * step.
 */
#include "game/foundation/model/ZUserMagic.h"

#include "game/foundation/Hooks.h"
#include "game/foundation/model/ZUserBag.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

namespace game {
namespace {

/// The text and the bar disagree on where a magic's levels end; between the two, a requirement of 0 fills the bar.
constexpr int kLastLevelWithProgress = 3;
// At this level the bar is full without asking for a requirement.
constexpr int kFullBarLevel = 10;

std::string picture(int magicId, std::string_view ending) {
    // An id that has no record at level 0 therefore gives an empty path, even if it has higher
    // levels. The ending carries the extension because the sizes differ in format.
    const ZMagic* magic = ZMagic::magics.find(magicId, 0);
    return magic ? fmt::format("game/magic/{}{}", magic->picture, ending) : std::string();
}

std::string raceFrame(int magicId, std::string (*frameOf)(int)) {
    const ZMagic* magic = ZMagic::magics.find(magicId, 0);
    return magic ? frameOf(magic->race) : std::string();
}

// Registers itself with the hook when constructed at start-up, so it has an effect without being
// used by name.
const hooks::Answer kPictures(hooks::magicPicture, [](int magicId, bool large) {
    return large ? ZUserMagic::getIconLarge(magicId) : ZUserMagic::getIconSmall(magicId);
});

} // namespace

void ZUserMagic::setKeyObject(const ZKey* record) {
    m_keyMagic = dynamic_cast<const ZMagic*>(record);
}

int ZUserMagic::getLvupExp(int level) const {
    return ZStrong::forMagic(record(), level == kOwnLevel ? getLevel() : level).levelUpExp;
}

std::string ZUserMagic::getExpStr() const {
    if (getLevel() <= kLastLevelWithProgress) {
        return fmt::format("{}/{}", getExp(), getLvupExp(kOwnLevel));
    }
    // From level 4 on, the requirement of level 3 stands on both sides, whatever experience the
    // magic has.
    return fmt::format("{0}/{0}", getLvupExp(kLastLevelWithProgress));
}

float ZUserMagic::getExpPercentage() const {
    return getLevel() == kFullBarLevel ? 100 : percentOf(getExp(), getLvupExp(kOwnLevel), 100);
}

// The touch delegate and tag are left alone, so a slot keeps its own listener when its magic
// changes.
void ZUserMagic::setUserMagic(const ZUserMagic* other) {
    m_keyMagic = other ? other->m_keyMagic : nullptr;
    if (other) {
        copyProgress(*other);
    }
}

ZUserMagic* ZUserMagic::getUserMagic() const {
    return ZUserBag::getInstance()->magicByUId(getUserId());
}

void ZUserMagic::setUserObject(const ZUserObject* other) {
    // An object that is not a magic casts to null, which drops the record but keeps level and
    // experience.
    setUserMagic(dynamic_cast<const ZUserMagic*>(other));
}

std::string ZUserMagic::getIconFire(int magicId) {
    return picture(magicId, "_d.png");
}

std::string ZUserMagic::getIconSmall(int magicId) {
    return picture(magicId, "_c.png");
}

std::string ZUserMagic::getIconMiddle(int magicId) {
    return picture(magicId, "_b.jpg");
}

std::string ZUserMagic::getIconLarge(int magicId) {
    return picture(magicId, "_a.jpg");
}

std::string ZUserMagic::getRaceSmall(int magicId) {
    return raceFrame(magicId, raceFrameSmall);
}

std::string ZUserMagic::getRaceMiddle(int magicId) {
    return raceFrame(magicId, raceFrameMiddle);
}

std::string ZUserMagic::getRaceLarge(int magicId) {
    return raceFrame(magicId, raceFrameLarge);
}

ZUserMagicObject::ZUserMagicObject(int magicId, int level) {
    // The level chooses the record here as well as being stored below: levels 1 and 2 of one id
    // are two records.
    setKeyMagic(ZMagic::magics.find(magicId, level));
    setLevel(level);
}

} // namespace game
