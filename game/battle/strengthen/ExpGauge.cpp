/*
 * Shows the level and experience of a card or magic on two bars, one for the present state and one
 * for the preview, and supplies the pieces of the level-up show. The caller runs the action from
 * fillThroughLevels() on a bar and may call celebrateLevel() from its callback for each level
 * reached.
 */
#include "game/battle/strengthen/ExpGauge.h"

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/foundation/model/ZUserObject.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/actions/Actions.h"
#include "platform/layout/LayoutOwner.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float kFillSeconds = 0.5F;
constexpr float kRestSeconds = 0.5F;
/// Nothing has more levels; the server's numbers are not trusted with the length of the show.
constexpr int kHighestLevel = 50;
constexpr int kFlashZ = 201;
constexpr int kCaptionZ = 202;

} // namespace

void ExpGauge::bind(LayoutOwner& owner) {
    owner.bind("m_pFirstLevel", level);
    owner.bind("m_pFirstExp", exp);
    owner.bind("m_pFirstExpLineOri", presentBar);
    owner.bind("m_pFirstExpLineRet", previewBar);
}

void ExpGauge::outlineText() {
    exp->setStroke(colors::kBlack, 1, 255);
}

// Leaves the level's colour, the previewed bar and the present bar's visibility alone;
// dropPreview() resets those.
void ExpGauge::show(const ZUserObject& object) {
    level->setString(levelText(object.getLevel()));
    exp->setString(object.getExpStr());
    presentBar->setPercentage(object.getExpPercentage());
}

void ExpGauge::showPreview(const ZUserObject& preview, bool gainsLevel) {
    level->setString(levelText(preview.getLevel()));
    level->setColor(gainsLevel ? ZUIHelper::getColor(Palette::Lime) : colors::kWhite);
    exp->setString(preview.getExpStr());
    presentBar->setVisible(!gainsLevel);
    previewBar->setPercentage(preview.getExpPercentage());
}

void ExpGauge::dropPreview() {
    level->setColor(colors::kWhite);
    presentBar->setVisible(true);
    previewBar->setPercentage(0);
}

std::string levelText(int level) {
    return fmt::format("Lv{}", level);
}

Ref<Action> fillThroughLevels(int from, int to, float percentage, const std::function<void(int)>& onLevel) {
    std::vector<Ref<Action>> steps;
    // From level 3 to 5 at 40 percent, the bar fills to 100 and reports 4, fills again and reports
    // 5, then goes to 40: three fills and the rest, two seconds in all. If no level is gained the
    // loop adds nothing and only the last fill remains.
    for (int level = std::max(from, 0); level < std::min(to, kHighestLevel); ++level) {
        steps.push_back(act::progressTo(kFillSeconds, 100));
        // The callback is captured by value, since the action runs long after this function has
        // returned.
        steps.emplace_back(act::call([onLevel, level] { onLevel(level + 1); }));
    }
    steps.push_back(act::progressTo(kFillSeconds, percentage));
    steps.push_back(act::delay(kRestSeconds));
    return make<Sequence>(std::move(steps));
}

void celebrateLevel(Node& stage, const Node& bar, int level) {
    const Size size = bar.getContentSize();
    // Goes through world coordinates because the bar need not be a direct child of the stage.
    const Point corner = stage.toLocal(bar.toWorld({size.width, size.height}));
    if (Node* flash = ZUIHelper::playUIEffect("ui_4x_bar", &stage)) {
        flash->setPosition(corner);
        // The level raises the order, so a later flash is not buried under earlier ones: level 4
        // puts its flash at 205 and its caption at 206, level 5 at 206 and 207.
        flash->setZOrder(level + kFlashZ);
    }

    const auto caption = make<ZRichLabelTTF>("", "Stliti", 24);
    caption->setStroke(colors::kWhite, 2, 255);
    caption->setString(text("ZSTR_LEVEL_UP"));
    caption->setGradientColor({255, 0, 0}, {41, 10, 89});
    stage.addChild(caption, level + kCaptionZ);
    caption->setPosition(corner);
    // The caption lasts 0.8 seconds but a level takes 0.5 to fill, so two captions can be on
    // screen at once.
    caption->runAction(act::sequence(act::moveBy(0.8F, {0, 50}), act::removeSelf()));
}

} // namespace game
