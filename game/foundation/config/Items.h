/// Item ids: the few that the code names, and what kind of thing an id stands for.
#pragma once

namespace game {

enum class ItemType {
    None = 0,
    Prop = 1,
    CardFragment = 2,
    MagicFragment = 3,
    Card = 4,
    Magic = 5,
};

constexpr bool isFragment(ItemType type) {
    return type == ItemType::CardFragment || type == ItemType::MagicFragment;
}

namespace items {
inline constexpr int kCoin = 1;
inline constexpr int kGold = 2;
inline constexpr int kStone = 3;
/// The two heads that a new player chooses from. They lie among the card ids but have no card.
inline constexpr int kFirstAvatar = 6006;
inline constexpr int kSecondAvatar = 6007;
} // namespace items

/// So many of an item.
struct ItemCount {
    int id = 0;
    int count = 0;

    bool operator==(const ItemCount&) const = default;
};

} // namespace game
