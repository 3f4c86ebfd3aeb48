/// The guides by what they teach. Their steps are the rows of Beginners_guide.tsv.
#pragma once

namespace game::lessons {

inline constexpr int kToFirstBattle = 101; ///< From the city to the first battle.
inline constexpr int kFirstChapter = 102;
inline constexpr int kFirstBattle = 103;
inline constexpr int kFirstDeck = 104; ///< The first look at the deck.
inline constexpr int kNewCard = 201;   ///< A new card for the deck.
inline constexpr int kToForge = 202;
inline constexpr int kStrengthening = 203; ///< Strengthening a card, and a look at the deck.
inline constexpr int kFirstMagic = 204;
inline constexpr int kFirstMagicCast = 207;
inline constexpr int kTemple = 208;
inline constexpr int kHeavenTower = 209;
inline constexpr int kAwakening = 211;
inline constexpr int kShop = 212;
inline constexpr int kReplacingACard = 213;
inline constexpr int kEnergy = 214; ///< It begins on any screen that sells energy, and goes on in the box that asks.
inline constexpr int kAssistant = 215;
inline constexpr int kAutomaticPlay = 216; ///< Automatic play and the end button.
inline constexpr int kAvatar = 401;        ///< The choice of an avatar.
inline constexpr int kOpeningStory = 402;

} // namespace game::lessons
