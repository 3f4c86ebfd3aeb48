/*
 * Owns the one current player, made on first demand and tied both ways to the shared bag and map,
 * and answers questions about any player from stored values and the level, card and building
 * tables. Static answers registered here let other code ask for the user id and head picture
 * through hooks.
 */
#include "game/foundation/model/ZPlayer.h"

#include "game/foundation/Hooks.h"
#include "game/foundation/config/PlayerTables.h"
#include "platform/core/Numbers.h"
#include "platform/core/Singleton.h"

#include <fmt/format.h>

namespace game {
namespace {

Ref<ZPlayer>& current() {
    return immortal<Ref<ZPlayer>>();
}

// Both look the player up when called, so they follow a replacement of the current one.
const hooks::Answer kUserId(hooks::currentUserId, [] { return ZPlayer::currPlayer()->getUserID(); });
const hooks::Answer kHead(hooks::headPicture, [](int iconId) { return ZPlayer::getIcon(iconId); });

} // namespace

ZPlayer* ZPlayer::currPlayer() {
    Ref<ZPlayer>& player = current();
    if (!player) {
        // Fills the shared slot before the wiring, so a nested currPlayer call finds this player
        // instead of making a second.
        player = make<ZPlayer>();
        player->setBag(ZUserBag::getInstance());
        player->setMap(ZUserMap::getInstance());
        player->getBag()->setPlayer(player);
        player->getMap()->setPlayer(player);
    }
    return player;
}

void ZPlayer::pureCurPlayer() {
    current() = nullptr;
}

ZPlayer* ZPlayer::createWithBag() {
    ZPlayer* player = create<ZPlayer>();
    make<ZUserBag>(player);
    return player;
}

const std::string& ZPlayer::getName() const {
    // Reads the field rather than calling getName, which would recurse without end when the
    // current player's own name is empty.
    return m_name.empty() ? currPlayer()->m_name : m_name;
}

int ZPlayer::getLeader() const {
    // 0 stands for not set.
    return m_leader != 0 ? m_leader : ZHero::forLevel(m_level).leadership;
}

void ZPlayer::setData(Ref<Object> value, std::string_view key) {
    if (!m_userData) {
        m_userData = make<Dictionary>();
    }
    m_userData->set(key, std::move(value));
}

void ZPlayer::removeDataForKey(std::string_view key) {
    if (m_userData) {
        m_userData->remove(key);
    }
}

std::string ZPlayer::getInviteCode(int userId) {
    constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int kBase = kDigits.size();
    std::string code;
    for (int rest = userId; rest > 0; rest /= kBase) {
        // Digits come lowest first, hence the insertion at the front: 1000 leaves 28 and then 27,
        // giving "RS".
        code.insert(code.begin(), kDigits[rest % kBase]);
    }
    return code;
}

std::string ZPlayer::getIcon(int iconId) {
    // Card ids win; a head below 1 falls back to the current player's avatar, then to the first
    // one.
    if (ZCard::cards.contains(iconId)) {
        return ZUserCard::getIconSmall(iconId);
    }
    if (iconId < 1) {
        iconId = currPlayer()->getOriIconId();
    }
    return fmt::format("game/card/120_120/{:04}_c.jpg", iconId < 1 ? items::kFirstAvatar : iconId);
}

int ZPlayer::getLvupExp() const {
    // Level 3 reads the row of level 4; from the highest level on, it is the row just past it.
    return ZHero::forLevel(std::min(m_level, ZHero::kMaxLevel) + 1).exp;
}

float ZPlayer::getExpPercentage() const {
    return m_level == ZHero::kMaxLevel ? 100 : percentOf(m_exp, getLvupExp(), 100);
}

std::string ZPlayer::getExpStr() const {
    return fmt::format("{}/{}", m_level == ZHero::kMaxLevel ? getLvupExp() : m_exp, getLvupExp());
}

bool ZPlayer::isFunctionOpen(int functionId) const {
    const ZBuilding& function = ZBuilding::buildings[functionId];
    switch (function.unlockKind) {
    case UnlockKind::PlayerLevel:
        return m_level >= function.unlockValue;
    case UnlockKind::StagePassed:
        // A player without a map, such as one from createWithBag, counts as having passed no
        // stage.
        return m_map && m_map->isMapIdPassed(function.unlockValue);
    default:
        return true;
    }
}

} // namespace game
