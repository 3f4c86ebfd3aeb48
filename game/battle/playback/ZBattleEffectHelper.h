/// Everything that flashes, lunges or floats in a battle, and the sounds that go with it.
#pragma once

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "game/battle/playback/ZBattleNumber.h"
#include "game/foundation/tween/ZAnimaCommand.h"
#include "game/foundation/ui/SoundingObserver.h"

namespace engine {
class Label;
}

namespace game {

class ZBattleWindow;
class ZCardBattleCell;

/// It takes down its own numbers and names once they have risen. An effect on no node does nothing.
class ZBattleEffectHelper : public Object, public SoundingObserver, public ZAnimaDelegate {
public:
    using Instance = zolta_animation::ZtCharaInst;

    explicit ZBattleEffectHelper(ZBattleWindow& window);

    // A lane card's own movements, which need its root animation.

    void createRootAnimaOnCell(ZCardBattleCell& cell);
    static void playBattleAttack(ZCardBattleCell* cell, int side);
    static void playBattleFire(ZCardBattleCell* cell, int side);
    static void playBattleShake(ZCardBattleCell& cell);

    /// Once, over the node. A small card takes the animation's small form if there is one: "fire_d" for "fire_a".
    Instance* playSkillAnima(std::string_view name, const Node* node);
    /// Inside the node, until it is removed. A name that ends in 1 plays once.
    Instance* playBuffAnima(std::string_view name, Node& node);
    void playMagicAnima(std::string_view name, Node& node);
    /// The glow of a magic that has been cast. Only the four elements have one to see.
    Instance* playMagicEffect(int race, const Node& node);

    void playNum(const Label& label, int amount, ZBattleNumber::BatNumbType type);
    /// Both count the label and float the difference; they differ in the look of a rise.
    void playAddNum(Label& label, int from, int to, std::string_view format);
    void playDamageNum(Label& label, int from, int to, std::string_view format);
    void showSkillName(std::string_view text, const Node* node);

    /// The node's centre in the space of the window's root.
    Point centreOf(const Node& node) const;

    void onAnimaEnd(ZAnimaCommand* command) override;

private:
    Instance* createInstance(std::string_view character, Node& parent, Point position);
    void playChange(Label& label, int from, int to, std::string_view format, ZBattleNumber::BatNumbType rise);

    Node& m_root;
};

} // namespace game
