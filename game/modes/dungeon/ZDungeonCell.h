/// One dungeon of the list: its name, whether it is new, and the time until it closes.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZDungeonCell : public ZTableViewCell {
public:
    ZDungeonCell();

    void setDungeonId(int id) { m_dungeonId = id; }
    void setName(std::string name) { m_name = std::move(name); }
    void setSelected(bool selected) { m_selected = selected; }
    void setNew(bool isNew) { m_isNew = isNew; }
    void setEndTime(int endTime) { m_endTime = endTime; }

    /// Draws nothing for an id below 1.
    void resetUI();

private:
    Sprite* m_pIcon = nullptr;
    Label* m_pName = nullptr;
    Sprite* m_pNewMark = nullptr;
    Label* m_pTime = nullptr;

    int m_dungeonId = 0;
    std::string m_name;
    bool m_selected = false;
    bool m_isNew = false;
    int m_endTime = 0;
};

} // namespace game
