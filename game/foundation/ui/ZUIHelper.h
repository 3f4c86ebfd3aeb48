/// What many screens need and none owns: the palette, small operations on nodes, the shared animations, reward
/// sentences.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/Color.h"
#include "platform/core/DataView.h"
#include "platform/core/Dictionary.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Colorable;
class Node;
} // namespace engine

namespace zolta_animation {
class ZtCharaInst;
}

namespace game {

using zolta_animation::ZtCharaInst;
class ZMessageDelegate;
class ZPlayer;

enum class Palette {
    Gold = 0,
    Lime = 1,
    Blue = 2,
    Sand = 3,
    Gray = 4,
    Ink = 5,
    Red = 6,
    Brown = 7,
    Black = 8,
    White = 9,
};

/// How the last battle ended, for the screen that comes back after it. Reward boxes overwrite the first two members.
struct LastResult {
    std::string rewardSentence;
    Ref<Dictionary> reward;
    Ref<Dictionary> extra;
    /// 0 when the player won.
    int winner = 0;

    bool isLost() const { return winner != 0; }
};

/// Whatever takes a node does nothing for null.
class ZUIHelper {
public:
    /// The path and the character id of the shared animations.
    static constexpr std::string_view kAnimationFile = "game/effect_ui_merge.chr";
    static constexpr Color kShortColor{234, 44, 0};

    /// From then on the reply to `showPlayerCardGroup` opens the deck.
    static void start();

    static Color getColor(Palette index);
    static Color colorLevel(int quality);
    static void setLabelColor(Colorable* label, Palette index);
    /// Colours a price or an amount red when the player is short of it.
    static void markShort(Colorable* label, bool isShort, Color enough = {255, 255, 255});

    /// These three set all of the button's states.
    static void setButtonString(std::string_view title, Button* button);
    static void setButtonImg(std::string_view frameName, Button* button);
    static void setButtonTitleImg(std::string_view frameName, Button* button);
    /// Names the current deck.
    static void setCardConfigButton(Button* button);
    /// Of the container's first `max` children, shows the first `count`.
    static void setStars(Node* container, int count, int max = 5);

    /// Moves a node to another parent without ending its actions.
    static void addChild(Node* parent, Node* node);
    static void addChild(Node* parent, Node* node, int z);
    /// Above all windows, in a layer that always runs.
    static void addToTopMost(Ref<Node> node);
    static Node* getFirstChildWithDeep(Node* node, int depth);
    /// Multiplies the scale, by half the factor on a screen that is not retina. See also Pictures.h.
    static void adjustScale(Node* sprite, float factor = 2);

    static void enableMusicBackGround(bool on);
    static void enableMusicEffect(bool on);

    /// A shared animation at the node's centre, once or looping. See also Glow.h.
    static ZtCharaInst* playUIEffect(std::string_view name, Node* node, bool autoDestroy = true);
    static ZtCharaInst* playUIAnima(std::string_view name, Node* node);
    /// A child that has the tag already is returned instead.
    static Node* playUIAnimWithTag(std::string_view name, Node* node, int tag);
    static void removeUIAnimByTag(Node* node, int tag);
    /// An animation's event is the id of a sound. Any observer of animations may hand its events here.
    static void actionOnCustomEvent(std::string_view event);
    /// Plays "<id>.mp3", which is registered when it is first met. Battles use this too.
    static void playEventSound(int id);

    /// Calls `proceed` at once, unless a card or magic is strengthened or has more than three stars: then only when
    /// the player agrees, and `asker` still lives. An empty question is the standard one.
    static void checkSeniorCard(std::span<const int> uids, Trackable* asker, std::function<void()> proceed,
                                std::string_view question = {});
    static void checkSeniorMagic(std::span<const int> uids, Trackable* asker, std::function<void()> proceed,
                                 std::string_view question = {});
    /// Starts the guide to buying energy when that is due.
    static bool checkBuyActiveGuide(Node* layer, Node* addEnergyButton);

    /// `index` counts from 0; a negative one is no rank.
    static std::string rank2str(int index, int max);

    static LastResult& lastResult();
    /// Whether an amount of a reward is worth naming: not absent, "0" or negative.
    static bool isGained(DataView amount);
    /// The sentence for a reward's "Coin", "Gold", "Stone", "EXP" and "Prop". Both are kept in the last result.
    static std::string parseRewardInfo(DataView reward);
    /// Without anything to tell, there is a box only for a delegate.
    static void showReward(DataView reward, ZMessageDelegate* delegate = nullptr);
    /// Leaves the winner.
    static void clearRewardInfo();
    static void showLevelUp(int level);

    /// Asks for another player's deck; the reply opens it read-only.
    static void showPlayerCardGroup(int uid, int battleType, int otherId);
    /// Returns the player who is shown: one object, which every such reply overwrites.
    static ZPlayer* showPlayerCardGroup(DataView deck);
};

} // namespace game
