/// The label of every layout: a rich label that can turn gray.
#pragma once

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/foundation/widgets/ZGrayObject.h"

namespace game {

class ZRichLabelTTF2 : public ZRichLabelTTF, public ZGrayProtocol {
public:
    using ZRichLabelTTF::ZRichLabelTTF;

    /// Turning gray off brings back the colour from before, also if another was set meanwhile.
    void setBlack(bool black) override;
    bool isBlack() const override { return m_black; }

private:
    bool m_black = false;
    Color m_savedColor;
};

} // namespace game
