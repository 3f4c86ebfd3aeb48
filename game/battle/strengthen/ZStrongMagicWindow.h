/// The strengthening panel for magics.
#pragma once

#include "game/battle/strengthen/ZStrongCardWindow.h"

namespace game {

class ZStrongMagicWindow : public ZStrongCardWindow {
public:
    // The base keeps a reference to kMagics, so the names must stay in a static object.
    ZStrongMagicWindow() : ZStrongCardWindow(kMagics) {}

private:
    static const Kind kMagics;

    Ref<ZTableViewCell> makeMainCell() override;
    Ref<ZTableViewCell> makeMaterialCell() override;
    // Called from the inherited init(), after construction, so the preview objects are magics too
    // and can copy a chosen magic.
    std::unique_ptr<ZUserObject> makeObject() const override { return std::make_unique<ZUserMagic>(); }
    std::string getMiddleIcon(int recordId) const override { return ZUserMagic::getIconMiddle(recordId); }
    void showUnlockedSkills(DataView reply) override;
    void showDetail(ZUserObject& main) override;
};

} // namespace game
