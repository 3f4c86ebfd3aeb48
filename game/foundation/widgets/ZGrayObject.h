/// Gray mode, and the mix-in that carries it through a tree of nodes.
#pragma once

#include "game/foundation/Prelude.h"

namespace game {

class ZGrayProtocol {
public:
    virtual ~ZGrayProtocol() = default;

    virtual void setBlack(bool black) = 0;
    virtual bool isBlack() const = 0;
};

/// For a class that is also a node. Every call reaches all descendants that have a gray mode.
class ZGrayObject : public ZGrayProtocol {
public:
    void setBlack(bool black) override;
    bool isBlack() const override { return m_black; }

private:
    bool m_black = false;
};

} // namespace game
