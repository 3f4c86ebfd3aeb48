/// The panel that shows one magic in full, with when it fires and what it casts. All screens share one.
#pragma once

#include "game/battle/cards/DetailPanel.h"
#include "game/foundation/model/ZUserMagic.h"

namespace game {

class ZMagicDetailInfo : public DetailPanel, public ZUserMagic {
public:
    using ZUserObject::resetUI;

    ZMagicDetailInfo();

    static ZMagicDetailInfo* getInstance();
    /// Both do nothing while the panel is shown, and for a magic without a record. The flag is not used: it is there
    /// so that one piece of code can open either kind of panel.
    static void show(ZUserMagic* magic, ZMagicTouchedDelegate* delegate = nullptr, bool fullScreen = true,
                     EDetailBtn button = EDetailBtn::None);
    static void show(int magicId, int level, ZMagicTouchedDelegate* delegate = nullptr, bool fullScreen = true,
                     EDetailBtn button = EDetailBtn::None);

    /// The magic, as a rule a cell, that the caller passed. Null once that is gone.
    ZUserMagic* getOriMagic() const { return m_oriMagic; }

    void resetUI(bool) override;
    std::string getIcon() const override { return getIconLarge(record().id); }
    std::string getRaceIcon() const override { return getRaceLarge(record().id); }

private:
    void report(int tag) override;
    void dropPictures() override;

    Label* m_pFireCondition = nullptr;
    Label* m_pFireTimes = nullptr;
    ZRichSprite* m_pSkillIcon = nullptr;
    Label* m_pSkillName = nullptr;
    Label* m_pSkillInfo = nullptr;
    Weak<ZUserMagic> m_oriMagic;
};

} // namespace game
