/// The board of all guilds: rank, emblem, level, progress and leader, with the player's own guild on top. A row opens
/// that guild's detail popup.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"
#include "game/guild/model/FcRecords.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZFactionRankListCell : public ZTableViewCell {
public:
    ZFactionRankListCell();

    void setFcItem(const _tFcItemInfo& guild) { m_guild = guild; }
    const _tFcItemInfo& getFcItem() const { return m_guild; }
    void resetUI();

private:
    _tFcItemInfo m_guild;
    Label* m_pRank = nullptr;
    Sprite* m_pIcon = nullptr;
    Label* m_pName = nullptr;
    Label* m_pSpeed = nullptr;
    Label* m_pHead = nullptr;
    Label* m_pLevel = nullptr;
};

class ZFactionRankMainWindow : public ZWindow {
public:
    ZFactionRankMainWindow();
    void init() override;
    void onPresented() override;

    void resetUI();
    /// The progress of a guild as the board shows it: speed against its most, in hundredths of a per cent.
    static std::string speedText(const _tFcItemInfo& guild);

private:
    void readReply(DataView reply);

    int m_maxRank = 0;
    int m_page = 0;
    int m_pages = 0;
    int m_count = 0;
    CellList<ZFactionRankListCell, _tFcItemInfo> m_guilds;
    Label* m_pRank = nullptr;
    Label* m_pName = nullptr;
    Label* m_pLevel = nullptr;
    Label* m_pSpeed = nullptr;
    Label* m_pHead = nullptr;
    Sprite* m_pIcon = nullptr;
};

} // namespace game
