/// How a cell tells its window that one of its buttons was tapped.
#pragma once

#include "platform/core/Weak.h"

namespace game {

class ZTableViewCell;

class ZCommonCellDelegate : public virtual engine::Trackable {
public:
    virtual void onCellClick(ZTableViewCell* /*cell*/) {}
    virtual void onCellClick(ZTableViewCell* /*cell*/, int /*button*/) {}
};

} // namespace game
