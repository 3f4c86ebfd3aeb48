/// The small views of the three-realm contest window, placed straight into its nodes: an opponent to fight, one of
/// the season's top three, and a buff as an offer or as the one chosen.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"

#include <string>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;
struct ZWpBuff;

class ZGodFightPlayerCell : public ZTableViewCell {
public:
    ZGodFightPlayerCell();

    /// From 0; negative for none.
    void setPlayerNo(int place) { m_place = place; }
    int getPlayerNo() const { return m_place; }
    void setPlayerAvt(int avatar) { m_avatar = avatar; }
    int getPlayerAvt() const { return m_avatar; }
    void setPlayerName(std::string name) { m_name = std::move(name); }
    const std::string& getPlayerName() const { return m_name; }
    void resetUI();

private:
    void onCellClick();

    Label* m_pNoNum = nullptr;
    Label* m_pName = nullptr;
    ZRichSprite* m_pIcon = nullptr;
    int m_place = 0;
    int m_avatar = 0;
    std::string m_name;
};

class ZGodFightPlayerTopCell : public ZTableViewCell {
public:
    ZGodFightPlayerTopCell();

    void setPlayerId(int id) { m_playerId = id; }
    int getPlayerId() const { return m_playerId; }
    void setPlayerAvt(int avatar) { m_avatar = avatar; }
    int getPlayerAvt() const { return m_avatar; }
    void setPlayerName(std::string name) { m_name = std::move(name); }
    const std::string& getPlayerName() const { return m_name; }
    /// The place as it is shown.
    void setPlayerNo(std::string place) { m_place = std::move(place); }
    const std::string& getPlayerNo() const { return m_place; }
    void resetUI();

private:
    Label* m_pNoStr = nullptr;
    Label* m_pName = nullptr;
    ZRichSprite* m_pIcon = nullptr;
    int m_playerId = 0;
    int m_avatar = 0;
    std::string m_place;
    std::string m_name;
};

class ZGodFightBuffCell : public ZTableViewCell {
public:
    ZGodFightBuffCell();
    static Ref<ZGodFightBuffCell> create();

    void setBuffID(int id) { m_buffId = id; }
    int getBuffID() const { return m_buffId; }
    /// Null for an id that the table lacks.
    const ZWpBuff* getBuff() const;
    /// Blank for an id that the table lacks.
    void resetUI();
    void setButtonEnabled(bool enabled);

private:
    void onBuffClick();

    Label* m_pBuffInfo = nullptr;
    Sprite* m_pBuffIcon = nullptr;
    Button* m_pBtn = nullptr;
    int m_buffId = 0;
};

} // namespace game
