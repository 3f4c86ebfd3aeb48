/*
 * Builds the overlay for a cast from code, without a layout file. `init` has to run first, as it
 * makes the nodes that the rest uses. `setMagicID` then has to come before `resetUI`, which picks
 * the picture by that id, while `showName` takes its texts from its arguments.
 */
#include "game/battle/cards/ZMagicFireCell.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/battle/cards/Faces.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/model/ZUserMagic.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "platform/actions/Actions.h"
#include "platform/render/ColorLayer.h"

namespace game {
namespace {

constexpr float kCaptionMargin = 50;

template <class T>
T* addNew(Node& parent) {
    // The local reference ends with the call. From then on the parent keeps the child alive, and
    // the returned pointer is good for as long as it does.
    const Ref<T> child = make<T>();
    parent.addChild(child);
    return child;
}

Node* addCaption(Node& parent, std::string_view text, float fontSize, float y) {
    const auto label = make<ZRichLabelTTF>(text, "Stliti", fontSize);
    label->setStroke(colors::kWhite, 2, 255);
    label->setGradientColor({255, 0, 0}, {41, 10, 89});
    label->setPosition({parent.getContentSize().width / 2, y});
    parent.addChild(label);
    return label;
}

} // namespace

void ZMagicFireCell::init() {
    ZWindow::init();
    setAnchor({0, 0});
    setContentSize(ZGameManager::getDesignSize());
    setEnableAnimaInOut(false);
    setIsFullScreen(false);

    auto* dimmer = addNew<ColorLayer>(*this);
    dimmer->setContentSize(getContentSize());
    dimmer->runAction(act::fadeTo(0.1F, 100));

    m_rootChild = addNew<Node>(*this);
    // Added before the picture so that it is drawn behind it. Both hang on the root child and move
    // with it.
    m_rootAnima = addNew<Node>(*m_rootChild);
    m_picture = addNew<ZRichSprite>(*m_rootChild);
    ZUIHelper::adjustScale(m_picture, 1);
}

std::string ZMagicFireCell::getIcon() const {
    return ZUserMagic::getIconFire(m_magicId);
}

void ZMagicFireCell::resetUI() {
    showPicture(*m_picture, getIcon(), false);
}

// On a screen 480 high the magic's name is centred at 430 and the skill's at 50. The first grows
// from nothing to 0.8 in 0.1 seconds, then springs to full size in 0.2. Each call adds two new
// labels.
void ZMagicFireCell::showName(const ZMagic& magic, const ZSkill& skill) {
    Node* name = addCaption(*this, magic.name, 24, getContentSize().height - kCaptionMargin);
    name->setScale(0);
    name->runAction(act::sequence(act::scaleTo(0.1F, 0.8F), act::elasticOut(act::scaleTo(0.2F, 1), 0.3F)));
    addCaption(*this, skill.name, 15, kCaptionMargin);
}

} // namespace game
