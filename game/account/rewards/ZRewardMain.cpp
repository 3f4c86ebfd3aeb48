/*
 * Lists the rewards waiting on the server and collects them with a single request. The list is
 * requested once the window is presented, and the reply fills the table, the count and the button.
 * A successful collection opens a message box, and confirming that box closes the window. Both
 * replies are heard through onSuccess, so a failed request changes nothing here.
 */
#include "game/account/rewards/ZRewardMain.h"

#include "game/account/AccountScreens.h"
#include "game/account/rewards/RewardActions.h"
#include "game/foundation/Openers.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZRewardMain> kRegistered;
const screens::Opens<ZRewardMain> kOpens(screens::RewardCentre);

} // namespace

ZRewardMain::ZRewardMain() {
    bind("m_pRewardCount", m_pRewardCount);
    bind("m_pBtnRecv", m_pBtnRecv);
    m_rewards.bindTo(*this, "m_pTable");
    m_rewards.onFill([](ZRewardCell& cell, const RewardItem& item, int) {
        cell.setItem(item);
        cell.resetUI(true);
    });
    on("onRecvAll", [] {
        playButtonSound();
        // Names no rewards: the request carries no list, so it doesn't depend on what the table
        // shows.
        post(RewardAction::CollectRewards);
    });
    load("RewardMain.ccbi");
    onSuccess(RewardAction::ListRewards, &ZRewardMain::showRewards);
    onSuccess(RewardAction::CollectRewards, &ZRewardMain::onCollected);
    // Puts the window in its empty state until the list arrives: no button, and "0/0" as the
    // count.
    resetUI();
}

void ZRewardMain::onPresented() {
    post(RewardAction::ListRewards);
}

void ZRewardMain::resetUI() {
    m_pBtnRecv->setVisible(!m_rewards.getItems().empty());
    // Rows held against the server's maximum: 3 rewards with a MaxCount of 50 read "3/50".
    m_pRewardCount->setString(fmt::format("{}/{}", m_rewards.getItems().size(), m_maxCount));
    m_rewards.reload();
}

void ZRewardMain::showRewards(DataView reply) {
    const DataView list = reply["RList"];
    m_maxCount = list["MaxCount"].asInt();
    m_rewards.show(parseEach<RewardItem>(list["List"]));
    // Must follow show, since both the count and the button's visibility are taken from the
    // table's items.
    resetUI();
}

void ZRewardMain::onCollected() {
    // The rewards reach the bag with the reply's user information; the list stays as it is until the window closes.
    const Weak<ZRewardMain> self(this);
    // The box's action can run after the window is gone, so it holds the window weakly and then
    // does nothing.
    ZMessageBox::show(text("ZRWD_GOT_SUCCESS"), {}, ZMessageBox::Buttons::Ok, act::call([self] {
                          if (self) {
                              self->onDissmisOK();
                          }
                      }));
}

void ZRewardMain::onDissmisOK() {
    dismissRootLayer(Fade::Yes);
}

} // namespace game
