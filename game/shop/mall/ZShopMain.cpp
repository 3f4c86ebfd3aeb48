/*
 * Lists the catalogue's main items as cells of two, sells them and presents what was won. The
 * constructor schedules the catalogue request; its reply, like those to purchases, goes through
 * ZCommodity::parseShopInfo first and then showGoods, which reads the catalogue back. A cell's tap
 * reaches onBuyItem as an item id, and the reply to that purchase also opens a result window. The
 * guide can start only when cells are shown and the window is on screen, so both events try it.
 */
#include "game/shop/mall/ZShopMain.h"

#include "game/common/shop/ZCardReward10Wnd.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/Lessons.h"
#include "game/foundation/config/Table.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/shop/mall/MallActions.h"
#include "game/shop/mall/ZCardReward1Wnd.h"
#include "game/shop/mall/ZShopGift.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"

namespace game {
namespace {

const Registered<ZShopMain> kRegistered;

const screens::Provider kOpensShop(screens::openShop, [] { present<ZShopMain>(); });

/// With more goods than this the cells stand closer, so that the next one peeps in.
constexpr std::size_t kGoodsInView = 7;
constexpr float kNarrowing = 15;

} // namespace

ZShopMain::ZShopMain() {
    bind("m_btnDebug", m_btnDebug);
    m_goods.bindTo(*this, "m_pTable");
    m_goods.onFill([this](ZShopCell2& cell, const ZShopCell2::Sides& sides, int) { cell.resetUI(sides, this); });
    on("onChangeType", [] { present<ZShopGift>(); });
    on("onAddMoneyClick", &ZShopMain::onAddMoneyClick);
    load("Shop2.ccbi", {kSheet});
    m_goods.getTable()->setDirection(ScrollDirection::Horizontal);

    onSuccess(MallAction::ListGoods, [this](DataView reply) {
        ZCommodity::parseShopInfo(reply);
        showGoods();
        // The reply may come while the window has no parent. didMoveToWindow then makes the
        // attempt later.
        if (getParent()) {
            startDueGuide();
        }
    });
    onSuccess(ZMallRequest::kBought, [this](const Reply& reply) {
        ZCommodity::parseShopInfo(reply.getResult());
        showBuyResult(reply);
        showGoods();
    });
    // Replies to these purchases renew the catalogue and the list but open no result window from
    // here.
    for (const std::string_view bought : {ZMallRequest::kBoughtAgain, ZMallRequest::kNewbieBought}) {
        onSuccess(bought, [this](DataView reply) {
            ZCommodity::parseShopInfo(reply);
            showGoods();
        });
    }
    scheduleOnce("catalogue", 0, [] { post(MallAction::ListGoods); });
}

void ZShopMain::init() {
    ShopCommonWindow::init();
    scheduleUpdate();
}

void ZShopMain::resetUI() {
    ShopCommonWindow::resetUI();
    if (!m_goods.getItems().empty()) {
        m_goods.reload();
    }
}

void ZShopMain::showGoods() {
    const std::vector<Ref<ZCommodity>> goods = ZCommodity::getMainItem();
    std::vector<std::string> news;
    for (const ZCommodity* item : goods) {
        if (!isNone(item->actDesc)) {
            news.push_back(item->actDesc);
        }
    }
    m_ticker.setTexts(std::move(news));

    // The flag is set only once there are goods, because the left side is tested first; later
    // catalogues keep the size chosen here. The count is of items, two to a cell: 8 items narrow
    // the cells by 15, 7 do not.
    if (!goods.empty() && !std::exchange(m_isMeasured, true)) {
        const Size size = build<ZShopCell2>()->CellSize();
        m_goods.setCellSize({size.width - (goods.size() > kGoodsInView ? kNarrowing : 0), size.height});
    }
    std::vector<ZShopCell2::Sides> kinds;
    // Neighbours form a pair: 0 with 1, 2 with 3. Of 5 items the last is left out. Adding 1 to the
    // index also works for an empty list, where size() - 1 would wrap around.
    for (std::size_t at = 0; at + 1 < goods.size(); at += 2) {
        kinds.push_back({goods[at], goods[at + 1]});
    }
    m_goods.show(std::move(kinds), false);
    // The base version is named because this class's own resetUI would reload the list that was
    // just shown.
    ShopCommonWindow::resetUI();
}

void ZShopMain::onBuyItem(int id) {
    showMessageBoxBuyItem(this, id, [id] { post(ZMallRequest::create(ZBuyType::Buy, {{"Item", id}})); });
}

void ZShopMain::showBuyResult(const Reply& reply) {
    const int id = reply.getParam()["Item"].asInt();
    ShopBuyResult result = ShopBuyResult::parse(reply.getResult());
    // The catalogue was already replaced from this reply, so an id that it no longer holds opens
    // no window.
    if (!ZCommodity::getCommodityById(id) || result.items.empty()) {
        return;
    }
    if (result.items.size() == 1) {
        auto* window = present<ZCardReward1Wnd>();
        window->setItemId(id);
        window->reveal(result.items.front());
    } else {
        auto* window = present<ZCardReward10Wnd>();
        window->setItemId(id);
        window->reveal(std::move(result));
    }
}

void ZShopMain::onAddMoneyClick() {
    if (m_btnDebug->isVisible()) {
        playButtonSound();
        startAIV();
        post(ZMallRequest::create(ZBuyType::AddMoney, {{"Gold", 10000}, {"Coin", 0}, {"Stone", 1000}}));
    }
}

void ZShopMain::didMoveToWindow(Node* window) {
    if (window) {
        startDueGuide();
    }
}

void ZShopMain::startDueGuide() {
    const ZShopCell2* first = m_goods.getShownCell(0);
    const ZShopCell2* second = m_goods.getShownCell(1);
    const ZShopCell2* third = m_goods.getShownCell(2);
    // The scripts point at these three cells. Before the list has them nothing starts, and the
    // next trigger tries again.
    if (!first || !second || !third) {
        return;
    }
    const auto buyOne = [=](GuideScript& s) { s.chat(3).reward(3).click(4, first->getBuyOneButton()); };
    const auto showOthers = [=](GuideScript& s) {
        s.chat(7, 9).tip(7, second->getBackground()).tip(8, third->getBackground());
    };
    // The first script depends on step 2 of the lesson having been passed, the second on step 6.
    startFirstGuide(this, {{lessons::kShop, 3, isGuidePassed(lessons::kShop, 2), buyOne},
                           {lessons::kShop, 7, isGuidePassed(lessons::kShop, 6), showOthers}});
}

} // namespace game
