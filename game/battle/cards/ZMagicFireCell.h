/// Lies over the battle while a magic is cast: it dims the screen, carries the magic's picture and names it.
#pragma once

#include "game/foundation/window/ZWindow.h"

namespace game {

class ZRichSprite;
struct ZMagic;
struct ZSkill;

/// Make it with `build<ZMagicFireCell>()` and add it as a child: it never goes on the window stack.
class ZMagicFireCell : public ZWindow {
public:
    void init() override;

    int getMagicID() const { return m_magicId; }
    void setMagicID(int id) { m_magicId = id; }
    std::string getIcon() const;
    void resetUI();
    void showName(const ZMagic& magic, const ZSkill& skill);

    /// The point that the battle flies to the middle of the screen. The picture is centred on it.
    Node* getRootChild() const { return m_rootChild; }
    /// For the flight animation, behind the picture.
    Node* getRootAnima() const { return m_rootAnima; }

private:
    Node* m_rootChild = nullptr;
    Node* m_rootAnima = nullptr;
    ZRichSprite* m_picture = nullptr;
    int m_magicId = 0;
};

} // namespace game
