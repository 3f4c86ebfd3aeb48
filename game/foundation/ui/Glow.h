/// The looping marks that draw the eye to a button: `setGlow(m_pBtnSave, isChanged, glow::kButton)`.
#pragma once

#include "game/foundation/Prelude.h"

#include <string_view>

namespace engine {
class Node;
}

namespace game {
namespace glow {

/// Rings of some 80 and 60 points, a small dot, and a frame for a button of some 80 by 30.
inline constexpr std::string_view kRound = "ui_uiguangquan_a";
inline constexpr std::string_view kHalo = "ui_uiguangquan_b";
inline constexpr std::string_view kDot = "ui_uiguangquan_c";
inline constexpr std::string_view kButton = "ui_uiguangquan_d";

/// A node can carry one mark of each tag: something new, something that waits, and a lock.
inline constexpr int kNewTag = 167;
inline constexpr int kAttentionTag = 255;
inline constexpr int kLockTag = 267;

} // namespace glow

/// Plays any shared animation at the node's centre while `on`, without restarting one that is there, and removes it
/// otherwise. Returns the mark, or null when there is none.
Node* setGlow(Node* node, bool on, std::string_view animation, int tag = glow::kNewTag, float scale = 1);

} // namespace game
