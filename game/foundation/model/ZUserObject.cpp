/*
 * Answers from the table record that the subclass supplies through `getKeyObject`, with an empty
 * record in its place when there is none, so users of `key()` need no null check.
 */
#include "game/foundation/model/ZUserObject.h"

#include "game/foundation/text/ZLocalString.h"

#include <fmt/format.h>

namespace game {

const ZKey& ZUserObject::key() const {
    const ZKey* record = getKeyObject();
    return record ? *record : emptyRecord<ZKey>();
}

std::string ZUserObject::getIcon() const {
    return key().picture;
}

// Asks for the record itself, because the race of an empty one would still print as a number.
std::string ZUserObject::getRaceIcon() const {
    return getKeyObject() ? std::to_string(key().race) : std::string();
}

std::string ZUserObject::getRaceName() const {
    return getKeyObject() ? getRaceName(key().race) : std::string();
}

std::string ZUserObject::getRaceName(int race) {
    constexpr std::array kKeys{"ZCOM_ALL", "ZCOM_TU", "ZCOM_SHUI", "ZCOM_HUO", "ZCOM_MU", "ZCOM_JIN"};
    return race >= 0 && race < std::ssize(kKeys) ? text(kKeys[race]) : std::string();
}

void ZUserObject::copyProgress(const ZUserObject& other) {
    m_userId = other.m_userId;
    m_level = other.m_level;
    m_exp = other.m_exp;
}

} // namespace game
