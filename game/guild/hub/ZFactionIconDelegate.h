/// Who hears the emblem that the player chose in the emblem grid.
#pragma once

#include "platform/core/Ref.h"

namespace game {

class ZFactionIconDelegate : public virtual engine::Trackable {
public:
    virtual void onSelectIconById(int id) = 0;

protected:
    ~ZFactionIconDelegate() override = default;
};

} // namespace game
