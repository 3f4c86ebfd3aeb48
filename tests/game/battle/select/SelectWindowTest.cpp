/*
 * Plays through the selection window: filters, sort menu, extra tick, multiple choice and the
 * report to its delegate. The test class is that delegate and collects the reports. A test calls
 * prepare, may add further settings to m_list, and then calls open, which builds the list from
 * them.
 */
#include "game/battle/select/ZSelectWindow.h"
#include "tests/support/PlayFixture.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using Extra = ZSelectWindow::ZCheckType;

class SelectWindow : public test::PlayTest, public ZSelectDelegate {
protected:
    SelectWindow() { play("include common/login.steps"); }

    void prepare(Uids candidates, Extra extra, ZSelType type = ZSelType::Cards) {
        m_list = build<ZSelectWindow>();
        m_list->setCellType(type);
        m_list->setListForSelectUIds(std::move(candidates));
        m_list->setCheckExtType(extra);
        m_list->setDelegate(this);
    }

    void open() {
        m_list->resetUI(true);
        m_list->presentRootLayer(Fade::Yes);
        play("until ZSelectWindow");
    }

    // A single pick is kept as a list of one, so both kinds of report can be compared alike.
    void onSelectUId(int uid) override { m_reports.push_back({uid}); }
    void onSelectUIds(const Uids& uids) override { m_reports.push_back(uids); }

    Ref<ZSelectWindow> m_list;
    std::vector<Uids> m_reports;
};

TEST_F(SelectWindow, FiltersCombineToggleAndReset) {
    // Of earth: 19 and 20 (one star), 28 (two), 34 (three). Of fire: 24 (one), 29 (two). 999 is not in the bag.
    prepare({19, 20, 24, 28, 29, 34, 999}, Extra::None);
    open();
    // The steps build on each other. Race and star filters combine, so after the two-star filter a
    // change to fire leaves 29 alone; a second tap on the same choice lifts it. The sort order
    // outlasts a change of race, and onAllSelectClick clears both filters and the order.
    const std::pair<const char*, Uids> steps[] = {
        {"tap onRaceSelectClick#1", {34, 28, 20, 19}},
        {"tap onBtnStarClick\nshot select-stars.png\ntap onStarSelectClick#2\nexpect text onBtnStarClick 2-star", {28}},
        {"tap onRaceSelectClick#3", {29}},
        {"tap onRaceSelectClick#3", {29, 28}},
        {"tap onBtnStarClick\ntap onStarSelectClick#2", {34, 29, 28, 24, 20, 19}},
        {"tap onBtnAttribClick\nshot select-orders.png\ntap onAttribSelectClick#7", {20, 24, 34, 28, 29, 19}},
        {"expect text onBtnAttribClick Level\ntap onRaceSelectClick#1\nshot select.png", {20, 34, 28, 19}},
        // A tap beside the menu only closes it, even over a card.
        {"tap onBtnStarClick\ntap m_pCellTable[0][0]\nexpect hidden m_pLayerSelect", {20, 34, 28, 19}},
        {"tap onAllSelectClick", {34, 29, 28, 24, 20, 19}},
    };
    for (const auto& [taps, expected] : steps) {
        play(taps);
        EXPECT_EQ(m_list->getShownUIds(), expected) << taps;
    }

    // With single choice there is no OK button: the tap on a card reports it and closes the
    // window.
    play("expect hidden m_pBtnOK\ntap m_pCellTable[0][1]\nuntil ZMainCityWindow");
    EXPECT_THAT(m_reports, ElementsAre(Uids{29}));
}

TEST_F(SelectWindow, TheExtraTickChangesWhatIsListed) {
    // Fruit 30 appears only with the tick, which changes nothing for magics. In groups, the ticked
    // list holds uids that were never candidates, so it is not a subset of the unticked one.
    const struct {
        ZSelType type;
        Extra extra;
        Uids candidates, unticked, ticked;
    } cases[] = {
        {ZSelType::Cards, Extra::OnlyUnstrengthened, {19, 20, 25}, {25, 20, 19}, {20}},
        {ZSelType::Cards, Extra::ShowFruit, {20, 30, 35}, {35, 20}, {35, 30, 20}},
        {ZSelType::Magics, Extra::ShowFruit, {108, 109}, {109, 108}, {109, 108}},
        {ZSelType::Magics, Extra::ShowInGroups, {101, 108}, {108}, {107, 106, 105, 103}},
    };
    for (const auto& test : cases) {
        prepare(test.candidates, test.extra, test.type);
        // Uid 101 is a candidate in the last case alone, and there it must stay out of both lists.
        m_list->addPreExceptUId(101);
        m_list->setCheckFun([](const ZUserObject& object) { return object.getLevel() != 4; });
        open();
        EXPECT_EQ(m_list->getShownUIds(), test.unticked) << "case " << &test - cases;
        play("tap m_pBtnCheckExt");
        EXPECT_EQ(m_list->getShownUIds(), test.ticked) << "case " << &test - cases;
        play("tap btn_back\nuntil ZMainCityWindow");
    }
    // Leaving by the back button reports nothing, in any of the four rounds.
    EXPECT_THAT(m_reports, testing::IsEmpty());
}

TEST_F(SelectWindow, TheAllTickWorksOnWhatIsShownAndHiddenPicksStay) {
    prepare({19, 20, 22, 24, 25}, Extra::None);
    m_list->setSelectType(ZSelectWindow::SelectType::Multiple);
    m_list->setPreSelectUIds({22});
    open();
    // The list starts as 25, 24, 22, 20, 19, so cell 2 is the preselected 22 and cell 4 is 19.
    // Under race 1 the first tap on the all tick adds 20 to 19, and the second removes both. Under
    // race 3 it adds 25 and 24. Race 2 shows just 22, already picked, so the tick is on; race 4
    // shows nothing, and an empty list does not count as all picked.
    play(R"(expect visible m_pCellTable[0][2]/m_pCheck
            tap m_pCellTable[0][4]
            tap onRaceSelectClick#1
            tap m_pBtnCheckAll
            tap m_pBtnCheckAll
            tap onRaceSelectClick#3
            tap m_pBtnCheckAll
            tap onRaceSelectClick#2
            expect visible m_pCheckAllNode/m_pCheck
            tap onRaceSelectClick#4
            expect hidden m_pCheckAllNode/m_pCheck
            tap m_pBtnOK
            until ZMainCityWindow)");
    EXPECT_THAT(m_reports, ElementsAre(Uids{22, 25, 24}));
}

TEST_F(SelectWindow, MagicsSortOnlyByIdAndLevel) {
    prepare({101, 102, 108}, Extra::None, ZSelType::Magics);
    open();
    // The number after # is the entry's tag, not its position: three entries are left, yet #3 is
    // found.
    play(R"(tap onBtnAttribClick
            expect count onAttribSelectClick 3
            shot select-magic-orders.png
            tap onAttribSelectClick#3)");
    EXPECT_THAT(m_list->getShownUIds(), ElementsAre(102, 101, 108));
}

} // namespace
} // namespace game
