/*
 * Constructing a window declares the members and callbacks that a layout may fill; reading the
 * layout then binds them and adds the content. Edit boxes registered during the read are tracked
 * here, and native ones also go to a view page that is shown and hidden with the window.
 * Presenting and dismissing are handed to one of the scene's two stacks.
 */
#include "Classes/layers/ZRootLayer.h"

#include "Classes/app/LocaleStrings.h"
#include "Classes/app/ScreenData.h"
#include "Classes/app/ZApplication.h"
#include "Classes/clock/ZTimerManager.h"
#include "Classes/layers/ZGameScene.h"
#include "Classes/layers/ZTouchEnabledLayerColor.h"
#include "Classes/layers/ZUILayer.h"
#include "Classes/widgets/ZViewPage.h"
#include "platform/core/Format.h"
#include "platform/layout/LayoutReader.h"
#include "platform/text/Label.h"

#include <algorithm>
#include <fmt/format.h>

namespace zolta {
namespace {

// Lower priorities come first: at base 0 the back and close buttons get -200, ahead of the layer's
// own 500.
constexpr int kBarButtonPriorityOffset = -200;

// Text that is not a known key stays as it is. The walk does not go below labels and buttons.
void localiseChildren(const engine::Node& node) {
    constexpr auto kNormal = engine::ControlState::Normal;
    for (const auto& child : node.getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
            if (ZLocalizedStringExists(label->getString())) {
                label->setString(ZLocalizedString(label->getString()));
            }
        } else if (auto* button = dynamic_cast<engine::Button*>(child.get())) {
            // An edit box is a button as well, so it has to be ruled out here to keep its title.
            if (!dynamic_cast<engine::EditBox*>(button) && ZLocalizedStringExists(button->getTitleForState(kNormal))) {
                button->setTitleForState(ZLocalizedString(button->getTitleForState(kNormal)), kNormal);
            }
        } else {
            localiseChildren(*child);
        }
    }
}

ZUILayer& stack(bool isUIStack) {
    const ZGameScene* scene = ZApplication::getInstance()->getGameScene();
    return isUIStack ? *scene->getUILayer() : *scene->getGameDecorationLayer();
}

} // namespace

bool ZRootLayer::m_sbRatioOfEquality = false;

ZRootLayer::ZRootLayer() : m_designSize(currentScreenData()->size()) {
    bindWith<engine::Label>(
        "label_title", [this](engine::Label* label) { m_titleLabel = label; }, Presence::Optional);
    bindWith<ZTouchEnabledLayerColor>(
        "tutorial_layer", [this](ZTouchEnabledLayerColor* layer) { m_tutorialNode = layer; }, Presence::Optional);
    bindBarButton("btn_back", m_backButton);
    bindBarButton("btn_close", m_closeButton);
    on("onBackClick", &ZRootLayer::onBackClick);
    on("onCloseClick", &ZRootLayer::onCloseClick);
}

ZRootLayer::~ZRootLayer() {
    if (m_viewPage) {
        m_viewPage->remove();
    }
}

// `take` keeps a reference to `member`, which therefore has to be a field of this window. The
// priority uses the base at the time of the read; a later `setBaseTouchPriority` does not move the
// button.
void ZRootLayer::bindBarButton(std::string_view name, engine::Weak<engine::Control>& member) {
    const auto take = [this, &member](engine::Control* button) {
        member = button;
        button->setTouchPriority(getBaseTouchPriority() + kBarButtonPriorityOffset);
    };
    bindWith<engine::Control>(name, take, Presence::Optional);
}

engine::Node* ZRootLayer::readNodeGraphFromFile(std::string_view file, bool fullScreen) {
    engine::LayoutReader reader(this);
    // The binders run inside this call, so the tutorial layer and the view page can be tested only
    // after it.
    const auto root = reader.read(getUILayout(file), getScreenSize());
    m_timeline = reader.getTimeline();
    if (root) {
        placeContent(*root, fullScreen);
    }
    if (m_viewPage) {
        // Waits until the read is over, when the boxes of the layout have been registered with the
        // page.
        m_viewPage->create();
    }
    if (m_tutorialNode) {
        m_tutorialNode->updatePriority(m_tutorialNode);
    }
    m_layoutRoot = root;
    onShowEditbox(false);
    return root;
}

void ZRootLayer::AddJSLayoutNode(std::string_view /*file*/, engine::Node* node, bool fullScreen) {
    if (node) {
        placeContent(*node, fullScreen);
    }
}

void ZRootLayer::placeContent(engine::Node& content, bool fullScreen) {
    if (fullScreen) {
        content.setAnchor({});
        content.setPosition({});
        setContentSize(content.getContentSize());
    } else {
        content.setAnchor({0.5F, 0.5F});
        content.setPosition(getContentSize().center() - content.getContentSize().center());
    }
    addChild(&content);
    updateAndAdjust(&content);
}

void ZRootLayer::updateAndAdjust(engine::Node* node) {
    node->setScale(1);
    localiseChildren(*node);
}

void ZRootLayer::setTitle(std::string_view text) {
    if (m_titleLabel) {
        m_titleLabel->setString(text);
    }
}

void ZRootLayer::needTutorial(bool show) {
    if (!m_tutorialNode) {
        return;
    }
    if (show) {
        m_tutorialNode->show();
    } else {
        // The member is cleared before the removal, so later calls stop at the null test above.
        std::exchange(m_tutorialNode, nullptr)->removeFromParent();
    }
}

ZUILayer& ZRootLayer::prepareStack(bool onUIStack) {
    if (!onUIStack) {
        setDisableAnimInOut(true);
    }
    return stack(onUIStack);
}

void ZRootLayer::presentRootLayer(bool queueIfBusy, bool onUIStack) {
    // The stack may drop a window that it cannot show, while the page still has to follow.
    const engine::Ref self = this;
    prepareStack(onUIStack).presentRootLayer(this, queueIfBusy);
    if (m_viewPage) {
        m_viewPage->show();
    }
}

void ZRootLayer::dismissRootLayer(bool onUIStack) {
    // The page is hidden first, because the stack may drop the last reference to this window,
    // after which no member may be used.
    if (m_viewPage) {
        m_viewPage->hide();
    }
    prepareStack(onUIStack).dismissRootLayer(this);
}

void ZRootLayer::dismissAllLayers(bool onUIStack) {
    stack(onUIStack).dismissAllRootLayers();
}

void ZRootLayer::onBackClick() {
    dismissRootLayer(true);
}

void ZRootLayer::onCloseClick() {
    dismissAllLayers(true);
}

void ZRootLayer::setParentVisible(bool visible) {
    setVisible(visible);
    // With ancestors A, B and a root, A and B change and the root does not. Hiding an ancestor
    // also hides whatever else lies below it.
    for (Node* ancestor = getParent(); ancestor && ancestor->getParent(); ancestor = ancestor->getParent()) {
        ancestor->setVisible(visible);
    }
}

void ZRootLayer::registerEditbox(engine::EditBox* box) {
    if (!box) {
        return;
    }
    m_editBoxes.push_back({box});
    if (auto* nativeBox = dynamic_cast<ZEditBox*>(box)) {
        // The page exists only once a native box is registered, which is why its other uses test
        // for null.
        if (!m_viewPage) {
            m_viewPage = engine::make<ZViewPage>();
        }
        m_viewPage->registerView(nativeBox);
    }
}

void ZRootLayer::onShowEditbox(bool show) {
    for (auto& [box, isCovered] : m_editBoxes) {
        auto* nativeBox = dynamic_cast<ZEditBox*>(box.get());
        // Only a change counts: a second hide would remember "hidden", and the box would never return.
        const bool changes = std::exchange(isCovered, !show) == show;
        // Other boxes simply follow `show`, with no memory of their earlier visibility.
        if (!nativeBox) {
            box->setVisible(show);
        } else if (!show) {
            if (changes) {
                nativeBox->bakVisible();
            }
            box->setVisible(false);
        } else if (changes) {
            box->setVisible(nativeBox->getBakVisible());
        }
    }
    if (m_viewPage && show) {
        m_viewPage->show();
    } else if (m_viewPage) {
        m_viewPage->hide();
    }
}

void ZRootLayer::editBoxEditingDidEnd(engine::EditBox* box) {
    const auto ended = std::find_if(m_editBoxes.begin(), m_editBoxes.end(),
                                    [box](const RegisteredBox& entry) { return entry.box.get() == box; });
    // Searches from the ended box onwards without wrapping round: of A, B and C, ending B can lead
    // only to C. A box that was never registered leaves `ended` at the end, and nothing follows.
    const auto next = std::find_if(ended, m_editBoxes.end(), [box](const RegisteredBox& entry) {
        return entry.box.get() != box && entry.box->isVisible();
    });
    if (next != m_editBoxes.end()) {
        ZTimerManager::getInstance()->asyncProcess(
            engine::make<ZInvocation>(this, &ZRootLayer::onOpenKeyboard, 0, next->box), true);
    }
}

void ZRootLayer::relayoutAsHorizontal(std::span<engine::Node* const> nodes, engine::Point start, int spacing) {
    for (Node* node : nodes) {
        const float width = node->getContentSize().width * node->getScaleX();
        // The anchor offset puts the node's left edge at `start.x`. With start 10, width 100,
        // scale 0.5, anchor 0.5 and spacing 5, the node goes to 35 and the next one starts at 65.
        node->setPosition({start.x + node->getAnchor().x * width, start.y});
        start.x += width + static_cast<float>(spacing);
    }
}

void ZRootLayer::relayoutAsVertical(std::span<engine::Node* const> nodes, engine::Point start, int spacing) {
    for (Node* node : nodes) {
        const float height = node->getContentSize().height;
        // Only y allows for the anchor; in x the anchor points line up at `start.x`. From y = 0, a
        // height of 40 with anchor 0.5 and spacing 10 gives 20, and the next node starts at 50.
        node->setPosition({start.x, start.y + node->getAnchor().y * height});
        start.y += height + static_cast<float>(spacing);
    }
}

void ZRootLayer::adjustPostionAndScale(engine::Node* node, float scaleX, float scaleY) {
    // Scales are set outright, while the positions below are multiplied, so repeated calls add up
    // for positions only. With factors 1.5 and 2, a child at (100, 40) moves to (150, 80).
    for (const auto& adjusted : m_adjustList) {
        adjusted->setScale(scaleX, scaleY);
    }
    for (const auto& child : node->getChildren()) {
        if (std::find(m_adjustList.begin(), m_adjustList.end(), child.get()) == m_adjustList.end()) {
            child->setPosition({child->getPosition().x * scaleX, child->getPosition().y * scaleY});
        }
    }
}

std::string ZRootLayer::secondsToString(int seconds) {
    constexpr int kHoursPerDay = 24;
    const int hours = seconds / 3600;
    // 86400 seconds are 24 hours and still give "24:00:00"; 90000 seconds are 25 hours and give 1
    // day and 1 hour. The day form drops minutes and seconds.
    if (hours > kHoursPerDay) {
        return engine::formatChecked(ZLocalizedString("ui_time_day_tip"), hours / kHoursPerDay, hours % kHoursPerDay);
    }
    return fmt::format("{:02}:{}", hours, secondsToStringNoDay(seconds));
}

std::string ZRootLayer::secondsToStringNoDay(int seconds) {
    // Whole hours fall away: 3661 seconds give "01:01", and 3600 give "00:00".
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

} // namespace zolta
