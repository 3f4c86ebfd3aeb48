/*
 * Turns the reply of a collection into lines of text and slides them in from below. Magics of few
 * stars are summed into one line for each star count, while better ones, beads and sold items get
 * lines of their own. The gains are meant to be filled in once per window, since lines are only
 * ever added. The first touch slides the panel out, and the window is dismissed when that has
 * ended.
 */
#include "game/modes/temple/ZTempleCollect.h"

#include "game/foundation/config/CardTables.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/modes/temple/ZTempleRewardCell.h"
#include "platform/actions/Actions.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

#include <map>

namespace game {
namespace {

const Registered<ZTempleCollect> kRegistered;

constexpr std::string_view kLineFont = "Arial-BoldMT";
constexpr float kLineSize = 11;
constexpr float kLineStep = 18;
/// Magics of up to so many stars are only counted.
constexpr int kCountedStars = 2;
constexpr Color kTwoStars{223, 254, 0};
constexpr float kSlideIn = 0.15F;
constexpr float kSlideOut = 0.2F;

/// Stacks lines downwards from the node's origin.
class Lines {
public:
    explicit Lines(Node* node) : m_node(node) {}

    void add(std::string_view text, std::optional<Color> color = {}) {
        auto line = make<Label>(text, kLineFont, kLineSize);
        line->setAnchor({0, 0.5F});
        // The counter is read before it grows: the first line sits at 0, the second at -18, the
        // third at -36.
        line->setPosition({0, -kLineStep * static_cast<float>(m_count++)});
        if (color) {
            line->setColor(*color);
        }
        m_node->addChild(line);
    }

private:
    Node* m_node;
    int m_count = 0;
};

std::string countedItem(DataView entry) {
    return fmt::format("[{}]x{}", ZTempleRewardCell::itemName(entry["ID"].asInt()), entry["Num"].asInt());
}

} // namespace

ZTempleCollect::ZTempleCollect() {
    bind("m_pCollectNode", m_pCollectNode);
    bind("m_pCollectItem", m_pCollectItem);
    bind("m_pSellNode", m_pSellNode);
    bind("m_pSellItem", m_pSellItem);
    bind("m_pGainNode", m_pGainNode);
    bind("m_pActionNode", m_pActionNode);
    bind("m_pGainCoin", m_pGainCoin);
    on("onTouched", &ZTempleCollect::onTouched);
    load("TempleCollect.ccbi");
}

void ZTempleCollect::initWithGainInfo(DataView gains) {
    // Two entries of two-star magics with 3 and 2 pieces end up as a single line of 5. The map
    // sorts by stars, so the lowest come first.
    std::map<int, int> countedByStars;
    std::vector<DataView> kept;
    for (const DataView magic : gains["Magic"]) {
        // A magic without stars is not in the tables, and has no line to go to.
        const int stars = ZMagic::magics[magic["ID"].asInt()][0].stars;
        if (stars > kCountedStars) {
            kept.push_back(magic);
        } else if (stars > 0) {
            countedByStars[stars] += magic["Num"].asInt();
        }
    }
    Lines collected(m_pCollectItem);
    for (const auto& [stars, count] : countedByStars) {
        // Entries may add up to zero; such a star count gets no line, and leaves no blank space
        // either.
        if (count != 0) {
            collected.add(text("ZTMP_GOT_MAGIC_1", stars, count), stars == kCountedStars ? kTwoStars : colors::kWhite);
        }
    }
    // The better magics wait until here so that they stand below the summed lines, whatever their
    // order in the reply.
    for (const DataView magic : kept) {
        const int id = magic["ID"].asInt();
        collected.add(text("ZTMP_GOT_MAGIC_2", ZTempleRewardCell::itemName(id), magic["Num"].asInt()),
                      ZTempleRewardCell::getColorFromPropId(id));
    }
    for (const DataView bead : gains["Bead"]) {
        collected.add(countedItem(bead), ZTempleRewardCell::getColorFromPropId(bead["ID"].asInt()));
    }
    Lines sold(m_pSellItem);
    for (const DataView other : gains["Other"]) {
        sold.add(countedItem(other));
    }
    m_pGainCoin->setString("x" + gains["Coin"].asString());

    const float height = getContentSize().height;
    // The panel starts one full height below its place: with a height of 640 it moves from -640 to
    // 0.
    m_pActionNode->setPosition({0, -height});
    m_pActionNode->runAction(act::moveTo(kSlideIn, {0, 0}));
}

void ZTempleCollect::onTouched() {
    // The exchange lets only the first touch through. A second one during the slide would start it
    // again and could dismiss the window twice.
    if (std::exchange(m_isLeaving, true)) {
        return;
    }
    // A touch may come while the panel is still sliding in; that move is stopped, or both would
    // set the position at once.
    m_pActionNode->stopAllActions();
    const float height = getContentSize().height;
    m_pActionNode->runAction(
        act::sequence(act::moveTo(kSlideOut, {0, -height}), act::call([this] { dismissRootLayer(Fade::Yes); })));
}

} // namespace game
