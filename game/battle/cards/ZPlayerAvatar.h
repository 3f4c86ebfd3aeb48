/// A player's head with the name under it, 56 x 60.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"

namespace engine {
class Label;
}

namespace game {

class ZPlayer;
class ZRichSprite;

class ZPlayerAvatar : public ZTableViewCell {
public:
    explicit ZPlayerAvatar(std::string_view layout = "PlayerAvatar.ccbi");

    void setPlayerInfo(int iconId, std::string_view name, bool inBackground);
    void setPlayerInfo(const ZPlayer& player, bool inBackground);

private:
    ZRichSprite* m_pIcon = nullptr;
    Label* m_pName = nullptr;
};

} // namespace game
