/*
 * Moves a runner across a view by shifting the container's offset, while the runner keeps its
 * place inside the container. Call prepare once, start for each runner, then advance with the
 * elapsed seconds until it returns false.
 */
#include "game/foundation/widgets/Marquee.h"

#include "platform/controls/ScrollView.h"

namespace game::marquee {
namespace {

constexpr float kPointsPerSecond = 30;

} // namespace

void prepare(ScrollView& view) {
    view.setContainer(make<Node>());
    view.setContainerSize(view.getViewSize());
    view.setContentOffset({});
    view.setDirection(ScrollDirection::Horizontal);
    view.setTouchEnabled(false);
}

void start(ScrollView& view, Node& runner) {
    const Size size = view.getViewSize();
    runner.setAnchor({0, 0.5F});
    runner.setPosition({size.width, size.height / 2});
    // With a view 200 wide and a runner of 100, the container is 500 wide and advance stops at
    // offset -300. The runner's right edge, at 300, is then at the view's left edge.
    view.setContainerSize({2 * size.width + runner.getContentSize().width, size.height});
    view.setContentOffset({});
}

bool advance(ScrollView& view, float dt) {
    const float offset = view.getContentOffset().x;
    if (offset <= view.getViewSize().width - view.getContainerSize().width) {
        return false;
    }
    view.setContentOffset({offset - kPointsPerSecond * dt, 0});
    return true;
}

} // namespace game::marquee
