/// A slot of the temple's board of rewards, and the colour that the temple gives each item's name.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"

namespace engine {
class Label;
}

namespace game {

class ZRichSprite;

class ZTempleRewardCell : public ZTableViewCell {
public:
    /// The temple's sheet, which its cells need too.
    static constexpr std::string_view kSheet = "ui/temple960.plist";

    /// The types of reward; the board shows any other as an item or a magic, by its id.
    static constexpr int kItem = 2;
    static constexpr int kOtherItem = 3;
    static constexpr int kMagic = 1004;

    ZTempleRewardCell();

    int getUserId() const { return m_userId; }
    void setUserId(int id) { m_userId = id; }
    /// The item; 0 or less for an empty slot.
    int getKeyId() const { return m_keyId; }
    void setKeyId(int id) { m_keyId = id; }
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    ZRichSprite* getSpriteIcon() const { return m_pIcon; }

    void resetUI();
    /// A magic shows its details.
    void onRewardClick();

    /// Stones by their kind, magics by their stars, anything else white.
    static Color getColorFromPropId(int id);
    /// A magic's name or a prop's.
    static std::string itemName(int id);

private:
    ZRichSprite* m_pIcon = nullptr;
    Label* m_pName = nullptr;
    float m_propScale = 1;
    int m_userId = 0;
    int m_keyId = 0;
    int m_type = 0;
};

} // namespace game
