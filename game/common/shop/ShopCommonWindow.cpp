/*
 * Joins the funds, the ticker and the pack opening into one window. The constructor only registers
 * bindings and handlers; init uses what the subclass's layout has filled in by then. A tap on the
 * mask and the natural end of the effect both arrive at onBtnSkipAnim.
 */
#include "game/common/shop/ShopCommonWindow.h"

#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/window/DropContent.h"
#include "platform/controls/ScrollView.h"

namespace game {

ShopCommonWindow::ShopCommonWindow() {
    m_funds.bind(*this);
    m_opening.bind(*this);
    bindOptional("m_pScrollInfo", m_pScrollInfo);
    on("onAddMoney", [] { CrossDelegate::ShowIAP(); });
    on("onBtnSkipAnim", &ShopCommonWindow::onBtnSkipAnim);
    observe(kUserInfoChanged, &ShopCommonWindow::resetUI);
}

ShopCommonWindow::~ShopCommonWindow() {
    dropContent(*this);
}

void ShopCommonWindow::init() {
    m_opening.init();
    ZWindow::init();
    // Null when the layout has no such scroll view.
    m_ticker.attach(m_pScrollInfo);
    // Virtual: a subclass must have made whatever its own resetUI uses before it calls this init.
    resetUI();
}

void ShopCommonWindow::resetUI() {
    m_funds.show();
}

void ShopCommonWindow::startAnim(std::vector<int> items, bool skipIntro, int extraItem) {
    m_opening.start(std::move(items), this, skipIntro, extraItem);
}

void ShopCommonWindow::onBtnSkipAnim() {
    m_opening.stop();
    resetUI();
    ZUserBag::removeAllTexture();
}

} // namespace game
