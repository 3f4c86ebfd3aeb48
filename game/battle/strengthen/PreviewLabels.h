/// The figures of the server's preview: what strengthening takes, and the old values beside the new.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"

#include <array>

namespace engine {
class Label;
class LayoutOwner;
class Node;
} // namespace engine

namespace game {

class ZRichSprite;
class ZUserObject;

class PreviewLabels {
public:
    static constexpr int kSkillSlots = 2;

    void bind(LayoutOwner& owner);
    /// Call once the layout is read.
    void fitToScreen();

    void clear();
    void showNoGain();
    /// The old values only.
    void showPresent(const ZUserObject& object);
    void showReply(DataView reply, std::string_view countText);
    /// As shown; 0 without a preview.
    int getCost() const;

    /// A skill that the table lacks hides the slot.
    void showSkill(int slot, int skillId, int iconSkillId);
    void hideSkillsFrom(int slot);

private:
    /// The layout of magics has neither attack nor hit points, whose labels are null then.
    struct Change {
        void show(std::string_view before, std::string_view after);

        Label* oldValue = nullptr;
        Label* newValue = nullptr;
    };
    struct SkillSlot {
        Node* node = nullptr;
        ZRichSprite* icon = nullptr;
        Label* name = nullptr;
    };

    Label* m_plbCount = nullptr;
    Label* m_plbCost = nullptr;
    Label* m_plbExp = nullptr;
    Node* m_pArrowNode = nullptr;
    Change m_level;
    Change m_attack;
    Change m_hp;
    std::array<SkillSlot, kSkillSlots> m_skills;
};

} // namespace game
