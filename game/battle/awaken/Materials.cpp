/*
 * Finds the cards that have a feature left to unlock, the items that may be given up for it, and a
 * default choice among them. Cost, candidates and choice all depend on nextFeature(): without one
 * the cost is 0 and the other two are empty. chooseMaterials() fills the slots in order through
 * candidatesFor(), handing it the choice so far, so that one item can't fill both. Nothing is
 * stored here; the bag is read anew on each call.
 */
#include "game/battle/awaken/Materials.h"

#include <algorithm>

namespace game::awakening {
namespace {

constexpr int kLastCardId = 9000;
constexpr int kAwakeningLevel = 10;

// Precondition: the uid is in the bag and of the material's kind. The callers meet it by taking
// uids from the bag's own lists.
const ZUserObject& ownedItem(const ZUserBag& bag, const AwakeningMaterial& material, int uid) {
    if (isMagic(material)) {
        return *bag.magicByUId(uid);
    }
    return *bag.cardByUId(uid);
}

bool isSmallerLoss(const ZUserObject& item, const ZUserObject& other) {
    if (item.getLevel() < other.getLevel()) {
        return true;
    }
    const auto* card = dynamic_cast<const ZUserCard*>(&item);
    const auto* otherCard = dynamic_cast<const ZUserCard*>(&other);
    return card && otherCard && card->getUnlockedfeature() < otherCard->getUnlockedfeature();
}

} // namespace

bool isMagic(const AwakeningMaterial& material) {
    return material.id > kLastCardId;
}

const CardFeature* nextFeature(const ZUserCard& card) {
    const auto& features = card.record().features;
    // The count of unlocked features is also the index of the next: with 1 unlocked, that is
    // features[1].
    const int next = card.getUnlockedfeature();
    return card.getKeyCard() && next < std::ssize(features) && features[next].exists() ? &features[next] : nullptr;
}

int coinCost(const ZUserCard& card) {
    return nextFeature(card) ? ZStrong::forCard(card.record(), card.getLevel()).awakenCosts[card.getUnlockedfeature()]
                             : 0;
}

Uids awakenableCards(const ZUserBag& bag) {
    Uids uids;
    for (const auto& card : bag.getAllCardList()) {
        // The level must be exactly 10; a higher one is passed over too.
        if (!card->getKeyCard() || card->getLevel() != kAwakeningLevel) {
            continue;
        }
        const auto& features = card->record().features;
        for (std::size_t i = 0; i < features.size(); ++i) {
            if (card->getFeature()[i] == 0 && features[i].exists()) {
                uids.push_back(card->getUserId());
                // One locked feature is enough, and going on could list the card twice.
                break;
            }
        }
    }
    return uids;
}

Uids candidatesFor(const ZUserBag& bag, const ZUserCard& card, const Materials& chosen, int slot) {
    const CardFeature* feature = nextFeature(card);
    if (!feature || feature->materials[slot].id == 0) {
        return {};
    }
    const AwakeningMaterial& needed = feature->materials[slot];
    // Cards and magics are numbered apart, so a uid is taken only by an item of the same kind.
    const int otherSlot = 1 - slot;
    // With cards in both slots and 57 chosen in the other, card 57 is taken. If the other slot
    // holds a magic, its 57 is a different item and card 57 stays available.
    const int taken = isMagic(feature->materials[otherSlot]) == isMagic(needed) ? chosen[otherSlot] : 0;

    Uids uids = isMagic(needed) ? bag.getMagicsWithoutInGroup() : bag.getCardsWithoutInGroup();
    std::erase_if(uids, [&](int uid) {
        const ZUserObject& item = ownedItem(bag, needed, uid);
        const bool isTheCard = !isMagic(needed) && uid == card.getUserId();
        return item.key().id != needed.id || item.getLevel() < needed.level || uid == taken || isTheCard;
    });
    return uids;
}

Materials chooseMaterials(const ZUserBag& bag, const ZUserCard& card) {
    Materials chosen{};
    const CardFeature* feature = nextFeature(card);
    for (int slot = 0; feature && slot < std::ssize(chosen); ++slot) {
        Uids uids = candidatesFor(bag, card, chosen, slot);
        // Only a strictly smaller loss replaces the best, so between equal items the first one
        // seen wins; the reversal makes that the last in the bag's list.
        std::ranges::reverse(uids);
        const ZUserObject* best = nullptr;
        for (const int uid : uids) {
            const ZUserObject& item = ownedItem(bag, feature->materials[slot], uid);
            if (!best || isSmallerLoss(item, *best)) {
                best = &item;
                chosen[slot] = uid;
            }
        }
    }
    return chosen;
}

} // namespace game::awakening
