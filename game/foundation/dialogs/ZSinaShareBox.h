/// Offers to share a new five-star card, or to send an invitation, and names the reward for that.
#pragma once

#include "game/foundation/dialogs/ZMessageBox.h"

#include <span>

namespace game {

enum class ZSinaType { Card = 0, Invitation = 1 };

/// It always waits for the gate. With a delegate or a call, OK does that instead of sharing.
class ZSinaShareBox : public ZMessageBox {
public:
    ZSinaShareBox();

    static ZSinaShareBox* show(std::string_view message, std::string_view title, ZSinaType type, int cardId,
                               ZMessageDelegate* delegate = nullptr);
    static ZSinaShareBox* show(std::string_view message, std::string_view title, ZSinaType type, int cardId,
                               Ref<CallAction> ok);

    static ZSinaShareBox* invate();
    static std::string getInvateMsg();
    /// Null for anything but an ordinary card of five stars.
    static ZSinaShareBox* share(int cardId);

    /// Offers the first such card among the items: the ids, or the "Prop" of two rewards, which may be absent.
    static void onSendSinaShareCards(std::span<const int> itemIds);
    static void onSendSinaShareCards(DataView first, DataView second);
    static void onSendSinaShareCards(int first, int second, int third, int fourth);

    void onOkClick() override;

private:
    void initWithReward(ZSinaType type);
    void initWithCard(int cardId);

    Label* m_pReward = nullptr;
    Label* m_pRewardTxt = nullptr;
    Node* m_pCardNode = nullptr;
    ZSinaType m_shareType = ZSinaType::Card;
    int m_cardId = 0;
};

} // namespace game
