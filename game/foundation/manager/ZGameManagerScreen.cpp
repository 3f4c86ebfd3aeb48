/*
 * Fits the game's fixed design into the device's screen and shows the splash picture.
 * `initDirector` measures the frame, decides on picture density and side frames, and stores the
 * margins in the shared screen data. The small getters read them from there, so they give useful
 * values only after it has run.
 */
#include "Classes/app/ScreenData.h"
#include "Classes/app/ZApplication.h"
#include "Classes/clock/ZTimerManager.h"
#include "Classes/layers/ZGameScene.h"
#include "Classes/resources/ZSourceCache.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/resources/ZPlistManager.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/foundation/window/ZRootScene.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"

#include <algorithm>

namespace game {
namespace {

constexpr Size kDesignSize{480, 320};
/// A surface that is more than this many times as wide as the design gets the pictures at their full density.
constexpr float kRetinaThreshold = 1.5F;
// In design points, for each side; narrower margins get no side frames unless the device asks for
// them.
constexpr float kMinSideFrameWidth = 15;
constexpr std::string_view kSplashSheet = "ui/start960.plist";

/// What is left on each side, in design points, when the design is fitted into the frame.
Point marginsAround(Size design, Size frame) {
    // An empty size would lead to a division by zero below.
    if (design.isEmpty() || frame.isEmpty()) {
        return {};
    }
    // The smaller ratio makes the whole design fit. A design of 480 x 320 in a frame of 1136 x 640
    // gives min(2.37, 2) = 2; 176 pixels are left in width, and divided by 2 * 2 they make 44
    // points on each side and 0 above and below.
    const float scale = std::min(frame.width / design.width, frame.height / design.height);
    return Point{frame.width - design.width * scale, frame.height - design.height * scale} / (2 * scale);
}

ZRichSprite& addSprite(Node& parent, SpriteFrame* frame, Point position) {
    const auto sprite = make<ZRichSprite>(frame);
    sprite->setPosition(position);
    parent.addChild(sprite);
    return *sprite;
}

} // namespace

void ZGameManager::initDirector() {
    ZSCREENDATA& screen = *currentScreenData();
    ZApplication& application = *ZApplication::getInstance();
    const float retinaWidth = kRetinaThreshold * screen.size().width;
    Size frame = viewport().getFrameSize();
    if (frame.width > retinaWidth) {
        application.setRetinaScreen(true);
    }
    if (application.getRetinaScreen()) {
        director().setContentScale(2);
        // From here on the frame is counted in halved units, and the last test of `retinaWidth`
        // uses these. With a 480 wide design the limit is 720: a frame of 1136 becomes 568 and
        // gets scale 1, while 2048 becomes 1024 and gets scale 2.
        frame = frame / 2;
    }

    const Point margins = ZRootLayer::m_sbRatioOfEquality ? marginsAround(screen.size(), frame) : Point{};
    // The flag is only ever set here, never cleared, so a value set earlier stays in force.
    if (CrossDelegate::isIphone5() || margins.x >= kMinSideFrameWidth) {
        ZRootScene::isAddSlib = true;
    }
    if (ZRootScene::isAddSlib) {
        screen.offset = margins;
    }
    // The side frames widen the design area: margins of 44 turn 480 into 568. The height stays at
    // 320.
    viewport().setDesignSize({kDesignSize.width + (ZRootScene::isAddSlib ? 2 * margins.x : 0), kDesignSize.height});
    screen.pixelOffset = margins * viewport().getScale() / CrossDelegate::getEGLViewContentScaleFactor();
    screen.scale = frame.width > retinaWidth ? 2 : 1;

    setScreenSize(director().getWindowSize());
    setSourceCache(ZSourceCache::getInstance());
    setTimerManager(ZTimerManager::getInstance());
}

Size ZGameManager::getDesignSize() {
    return currentScreenData()->size();
}

Point ZGameManager::getRootStartPos() {
    return currentScreenData()->offset;
}

Point ZGameManager::getOSViewStartPosition() {
    return currentScreenData()->pixelOffset;
}

ZWindow* ZGameManager::getGameShowLayer() {
    return ZRootScene::current()->getGameShowLayer();
}

ZWindow* ZGameManager::getUILayer() {
    return ZRootScene::current()->getUILayer();
}

void ZGameManager::addLoadingNode() {
    // Calling this twice leaves one splash, and keeps each `addPlist` paired with one
    // `removePlist`.
    removeLoadingNode();
    ZGameScene* scene = ZApplication::getInstance()->getGameScene();
    m_splash = make<Node>();
    m_splash->setContentSize(getDesignSize());
    m_splash->setAnchor({0.5F, 0.5F});
    m_splash->setPosition(scene->getContentSize().center());
    scene->addChild(m_splash);

    ZPlistManager* sheets = ZPlistManager::getInstance();
    // The sheet has to be loaded before its two frames are looked up by name.
    sheets->addPlist(kSplashSheet);
    const Point centre = getDesignSize().center();
    addSprite(*m_splash, sheets->spriteFrameWithName("ksjm_update.png"), centre);
    addSprite(*m_splash, sheets->spriteFrameWithName("ksjm_logo.png"), {240, 60});

    // The picture that the system shows while the application starts is upright; the game lies on its side.
    ZRichSprite& launchPicture = addSprite(*m_splash, nullptr, centre);
    // The sprite was made without a frame because this picture is a file of its own and not part
    // of the sheet.
    launchPicture.setTexture("QNDefault@2x.png", false);
    launchPicture.setRotation(90);
    // It was added last and so covers the picture and the logo; after one second it removes itself
    // and uncovers them.
    launchPicture.runAction(act::sequence(act::delay(1), act::removeSelf()));
}

void ZGameManager::removeLoadingNode() {
    if (m_splash) {
        // The node leaves the scene before its sheet is dropped. Without a splash nothing happens,
        // so an extra call is harmless.
        std::exchange(m_splash, nullptr)->removeFromParent();
        ZPlistManager::getInstance()->removePlist(kSplashSheet);
    }
}

} // namespace game
