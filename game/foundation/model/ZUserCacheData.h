/// What one screen leaves for another: the ladder stores the player's score, and the exchange reads it.
#pragma once

namespace game {

class ZUserCacheData {
public:
    static ZUserCacheData* getInstance();

    int getPvpScore() const { return m_pvpScore; }
    void setPvpScore(int score) { m_pvpScore = score; }

private:
    int m_pvpScore = 0;
};

} // namespace game
