/*
 * Plays a queue of items under a host node. Each item gets a card that flies in, holds and shrinks
 * away, and the end of its action sequence starts the next one through `endani`. An intro, unless
 * skipped, holds the queue back until its effect reports its end. After the last item the delegate
 * is told.
 */
#include "game/battle/draw/ShopAnimationObject.h"

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/battle/draw/ZCardShopAnimCell.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/ui/ZEffectHelper.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/actions/Actions.h"
#include "platform/core/Random.h"
#include "platform/scene/Director.h"

#include <fmt/format.h>

#include <array>

namespace game {
namespace {

constexpr std::string_view kCharacter = "game/effect_ui_askgod.chr";
constexpr int kHolderZ = 101;
constexpr float kTinyScale = 0.01F;
constexpr float kFragmentNameScale = 0.7F;
constexpr std::array<Point, 4> kCorners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};

constexpr float kFlightSeconds = 1.0F / 6;
constexpr float kHoldSeconds = 2.0F / 3;
constexpr float kFiveStarHoldSeconds = 7.0F / 6;
constexpr float kRareLeadSeconds = 0.5F;
constexpr float kBoxLeadSeconds = 2.0F / 3;

} // namespace

ShopAnimationObject::~ShopAnimationObject() {
    // The effects on the host play from this character, so they go before it is unloaded.
    stopani();
    ZEffectHelper::destroyEffect(kCharacter);
}

void ShopAnimationObject::showAnimation(Node* host, std::vector<int> items, ShopAnimationDelegate* delegate,
                                        bool skipIntro, int extraItem) {
    // Clearing the host also drops the card of an earlier run with the sequence that would call
    // `endani`, which would otherwise advance the new queue.
    stopani();
    m_host = host;
    m_delegate = delegate;
    m_items = std::move(items);
    if (extraItem > 0) {
        m_items.push_back(extraItem);
    }
    m_index = 0;
    m_started = skipIntro;

    ZEffectHelper(kCharacter).playAnima("ui_extract", host, {0, 0});
    if (!m_started) {
        playObserved("ui_askgod", host, true);
    }
    startAni();
}

void ShopAnimationObject::stopani() {
    if (m_host) {
        m_host->removeAllChildren();
    }
}

void ShopAnimationObject::startAni() {
    // During the intro the call from `showAnimation` ends here, and `actionOnAnimationEnd` makes
    // the one that counts. If the host has gone, the queue ends without a word to the delegate.
    if (!m_started || !m_host) {
        return;
    }
    // An empty list goes straight to the delegate; with the intro skipped, that happens while
    // `showAnimation` is still running.
    if (m_index < m_items.size()) {
        flyIn(m_items[m_index]);
    } else if (m_delegate) {
        m_delegate->onAnimationEnd();
    }
}

void ShopAnimationObject::endani() {
    ++m_index;
    startAni();
}

void ShopAnimationObject::flyIn(int itemId) {
    const auto cell = build<ZCardShopAnimCell>();
    cell->resetUI(itemId);
    cell->setAnchor({0.5F, 0.5F});
    ZUserBag::removeAllTexture();

    const auto holder = make<Node>();
    holder->setPosition(m_host->getContentSize().center());
    m_host->addChild(holder, kHolderZ);
    // The mover carries the card and takes the motion and the scaling, while effects put on the
    // holder keep their place and size.
    const auto mover = make<Node>();
    mover->addChild(cell);
    // In front of the holder's effects, and before it shrinks: the name aligns itself to the pixels as it enters.
    holder->addChild(mover, kHolderZ);
    ZEffectHelper(kCharacter).playAnima("ui_eframe", cell, cell->getContentSize().center());

    const Size window = director().getWindowSize();
    // Half the window plus half the card puts the card just out of view: with a window 960 wide
    // and a card 200 wide, its centre starts 580 from the middle.
    const Point offScreen{(window.width + cell->CellSize().width) / 2, (window.height + cell->CellSize().height) / 2};
    const Point corner = kCorners[Random::below(static_cast<int>(kCorners.size()))];
    mover->setPosition({corner.x * offScreen.x, corner.y * offScreen.y});

    const int stars = ZGameConfig::getItemStar(itemId);
    const bool isRare = stars >= 4;
    float lead = 0;
    float hold = kHoldSeconds;
    // A rare fragment does not fly: it waits in the middle at a tiny scale while the box effect
    // plays, then grows to full size, so the move in the sequence covers no distance.
    if (isRare && ZGameConfig::getItemType(itemId) == ItemType::CardFragment) {
        mover->setPosition({0, 0});
        mover->setScale(kTinyScale);
        cell->getNameLabel()->setScale(kFragmentNameScale);
        playObserved("ui_askbox", holder, false);
        lead = kBoxLeadSeconds;
    } else {
        if (isRare) {
            // Other rare items replace the random corner with a start straight below, and the lead
            // gives the start effect time before the card comes up.
            mover->setPosition({0, -offScreen.y});
            playObserved(fmt::format("ui_e{}start", stars), holder, true);
            lead = kRareLeadSeconds;
            hold = stars == 5 ? kFiveStarHoldSeconds : kHoldSeconds;
        }
        // At -1 the effect lies behind the card, and as a child of the mover it travels and
        // shrinks with it.
        playObserved(fmt::format("ui_e{}card", stars), mover, false, -1);
    }

    // A common card takes 1/6 + 2/3 + 1/6 = 1 second; a five-star card that is no fragment takes
    // 1/2 + 1/6 + 7/6 + 1/6 = 2 seconds. The callback holds a plain pointer, since a `Ref` inside
    // an action of the holder's own child would form a cycle.
    mover->runAction(act::sequence(
        act::delay(lead), act::parallel(act::moveTo(kFlightSeconds, {0, 0}), act::scaleTo(kFlightSeconds, 1)),
        act::delay(hold), act::scaleTo(kFlightSeconds, kTinyScale), act::call([this, shown = holder.get()] {
            shown->removeFromParent();
            endani();
        })));
}

void ShopAnimationObject::playObserved(std::string_view name, Node* node, bool autoDestroy, std::optional<int> z) {
    if (ZtCharaInst* effect =
            ZEffectHelper(kCharacter).playEffect(name, node, node->getContentSize().center(), 0, autoDestroy)) {
        effect->setDelegate(this);
        effect->setZOrder(z.value_or(effect->getZOrder()));
    }
}

void ShopAnimationObject::actionOnAnimationEnd(zolta_animation::ZtAnimation*, ZtCharaInst*) {
    // The box and card effects report here too. The exchange lets the first report start the queue
    // and ignores later ones, which would otherwise start the current item again.
    if (!std::exchange(m_started, true)) {
        startAni();
    }
}

} // namespace game
