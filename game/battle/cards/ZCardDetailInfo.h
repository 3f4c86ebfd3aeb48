/// The panel that shows one card in full, with its skills and awakening steps. All screens share one.
#pragma once

#include "game/battle/cards/DetailPanel.h"
#include "game/battle/cards/SkillRows.h"
#include "game/foundation/list/ZTableView.h"
#include "game/foundation/model/ZUserCard.h"

namespace game {

class ZCardDetailInfo : public DetailPanel, public ZUserCard, public ZTableViewDataSource, public ZTableViewDelegate {
public:
    using ZUserObject::resetUI;

    /// A subclass with members of its own passes an empty name, binds them and calls `loadPanel`. Its layout can use
    /// the template "card-detail".
    explicit ZCardDetailInfo(std::string_view layout = "CardDetailInfo_1.ccbi");
    ~ZCardDetailInfo() override;
    void init() override;

    static ZCardDetailInfo* getInstance();
    /// Both do nothing while the panel is shown, and for a card without a record.
    static void show(ZUserCard* card, ZCardTouchedDelegate* delegate = nullptr, bool fullScreen = true,
                     EDetailBtn button = EDetailBtn::None);
    static void show(int cardId, int level, ZCardTouchedDelegate* delegate = nullptr, bool fullScreen = true,
                     EDetailBtn button = EDetailBtn::None);

    void initWithUserCard(ZUserCard* card, ZCardTouchedDelegate* delegate, bool fullScreen, EDetailBtn button);
    /// The card, as a rule a cell, that the caller passed. Null once that is gone.
    ZUserCard* getOriCard() const { return m_oriCard; }

    void resetUI(bool) override;
    std::string getIcon() const override { return getIconLarge(record().id); }
    std::string getRaceIcon() const override { return getRaceLarge(record().id); }

    void touchEnded(const Touch& touch) override;
    void didMoveToWindow(Node* window) override;

protected:
    int numberOfCellsInRow(ZTableView*) override { return 1; }
    float cellHeightForTable(ZTableView*) override;
    int numberOfCellsInTableView(ZTableView*) override { return static_cast<int>(m_rows.size()); }
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;
    void tableCellTouched(ZTableView*, Node*) override { onBackClick(); }

    ZTableView* m_pSkillTable = nullptr;
    Button* m_pBtnAwake = nullptr;
    Sprite* m_pCommonBg = nullptr;

private:
    void report(int tag) override;
    void dropPictures() override;
    void onAwakeClick();
    void startGuide();

    CardNumbers m_numbers;
    std::vector<SkillRow> m_rows;
    Weak<ZUserCard> m_oriCard;
};

} // namespace game
