/*
 * Tells the layout reader which loader builds each class name that a layout may contain. Several
 * names can share one loader type, so older or plainer names yield the same richer widget.
 */
#include "Classes/widgets/FrameworkLoaders.h"
#include "game/foundation/list/TableLoaders.h"
#include "game/foundation/list/ZTableViewCell.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/widgets/WidgetLoaders.h"
#include "game/foundation/widgets/ZNewbieChatDialog.h"
#include "platform/layout/LoaderRegistry.h"

namespace game {
namespace {

template <class Loader>
void registerAs(std::initializer_list<std::string_view> classNames) {
    // Each name gets a loader object of its own, so two names never share one, even within a
    // single call.
    for (const std::string_view className : classNames) {
        LoaderRegistry::getInstance().registerLoader(className, make<Loader>());
    }
}

} // namespace

void ZGameManager::initLayoutLoaders() {
    // The plain sprite is registered with the rich loader as well, so "ZGraySprite" and the
    // framework's own sprite name are both read by `ZRichSpriteLoader`.
    registerAs<ZRichSpriteLoader>({layout_class::kSprite, "ZGraySprite", "ZThreadSprite", "ZRichSprite"});
    registerAs<ZTransformNodeLoader>({"ZTransformNode"});
    registerAs<ZProgressTimerLoader>({layout_class::kProgressTimer});
    registerAs<ZRichLabelTTF2Loader>(
        {layout_class::kLabel, "ZSharpLabelTTF", "ZGrayLabelTTF", "ZRichLabelTTF", "ZRichLabelTTF2"});
    registerAs<ZEditFieldLoader>({"ZEditField"});
    registerAs<ZDockPanelLoader>({"ZDockPanel"});
    registerAs<ZRichButtonLoader>({layout_class::kButton, "ZRichButton"});
    registerAs<ZEditBoxLoader>({layout_class::kEditBox});
    registerAs<ZEngineTableViewLoader>({layout_class::kTableView});
    registerAs<ZTableViewLoader>({"ZTableView"});
    registerAs<LoaderOf<ZTableViewCell>>({"ZTableViewCell"});
    registerAs<LoaderOf<ZNewbieChatDialog>>({"ZNewbieChatDialog"});
}

} // namespace game
