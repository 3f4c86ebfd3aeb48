/// The reward box of the towers, dungeons and events. A tap closes it once the reward has dropped in.
#pragma once

#include "game/foundation/dialogs/ZMessageBox.h"

#include <span>

namespace game {

/// An empty title is the default one. A caller that wants to hear of the closing sets itself as the box's delegate.
class ZHeavenBox : public ZMessageBox {
public:
    enum class Gift { Coin = 0, Exp = 1, Items = 2 };

    ZHeavenBox();

    /// What one of the tower's three keepers gives.
    static ZHeavenBox* show(DataView reward, Gift gift);
    /// These two wait for the gate.
    static ZHeavenBox* showHeavenPass(DataView reward, int layer);
    /// Takes "Prop" out of the caller's dictionary.
    static ZHeavenBox* showDungeonPass(Dictionary* reward, std::string_view title = {});
    /// `picture`, which may be null, stands below the text; an item cell belongs at `kSingleCellPosition`.
    static ZHeavenBox* showTurnResult(std::string_view result, std::string_view title, Ref<Node> picture);
    /// A count of 0 is left unsaid.
    static ZHeavenBox* showReardNormal(int itemId, int count, std::string_view title = {});

    static constexpr Point kSingleCellPosition{-35, -55};

    bool touchBegan(const Touch& touch) override;

private:
    void showAction(Node* node) override;
    void addItemCells(std::span<const int> itemIds);
    ZHeavenBox* enqueue(std::string_view title, std::string_view message, bool waitsForFree);

    /// Stands the message alone in the short frame when nothing lies below it, raises it above a reward, and stands a
    /// reward with no message in the middle.
    void fitFrame(std::string_view title, std::string_view message);

    Node* m_pBgAnima = nullptr;
    Node* m_pRewardNode = nullptr;
    Node* m_pTallFrame = nullptr;
    Node* m_pShortFrame = nullptr;
    Label* m_pShortTitle = nullptr;
    Node* m_pTapNote = nullptr;
};

} // namespace game
