/// A magic in a list to choose from, 74 x 98. It is pooled.
#pragma once

#include "game/battle/cards/SelectSlot.h"
#include "game/battle/cards/TappableMagic.h"
#include "game/foundation/tween/ZAnimaCommand.h"

namespace game {

class ZMagicSelectCell : public TappableMagic, public SelectSlot, public ZAnimaObject {
public:
    using TappableMagic::resetUI;

    ZMagicSelectCell();

    void clear() override;
    void resetUI(bool) override;
    std::string getIcon() const override { return getIconMiddle(record().id); }
    std::string getRaceIcon() const override { return getRaceMiddle(record().id); }
    /// Reports the cell's node tag, not the magic's touched tag.
    void onMagicClick();
    void onShowDetailClick();

    Label* getLabelName() const { return m_pName; }

private:
    bool isFilled() const override { return getKeyMagic() != nullptr; }
    bool takesTaps() const { return isVisible() && !isAnimaing(); }

    Label* m_pName = nullptr;
};

} // namespace game
