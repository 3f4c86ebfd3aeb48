/*
 * Runs the three tabs for joining, finding and founding a guild. Pages of the list and search
 * results are kept in two separate vectors; `m_tab` chooses the table in view and `m_showsSearch`
 * the vector that fills it. Replies update this state and then call `resetUI`, which draws it all
 * again. The founding form is loaded on the first visit to its tab, and a successful founding
 * replaces this window with the guild's main one.
 */
#include "game/guild/entry/ZFactionJoinOrCreateWindow.h"

#include "game/common/text/ZUserTextChecks.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/ZRootScene.h"
#include "game/guild/GuildActions.h"
#include "game/guild/hub/ZFactionDetailInfo.h"
#include "game/guild/hub/ZFactionIconWindow.h"
#include "game/guild/hub/ZFactionMainWindow.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/controls/Button.h"
#include "platform/controls/EditBox.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZFactionJoinOrCreateWindow> kRegistered;

constexpr std::string_view kFont = "Arial-BoldMT";
constexpr int kFontSize = 11;
constexpr int kNameLimit = 30;
constexpr int kFirstIcon = 1;

} // namespace

ZFactionJoinOrCreateWindow::ZFactionJoinOrCreateWindow() {
    bind("m_pGroudNode", m_pGroudNode);
    m_joinRows.bindTo(*this, "m_pTableJoin");
    m_findRows.bindTo(*this, "m_pTableFind");
    bindEditBox("m_pSearchBox", m_pSearchBox);
    bind("m_pBtnSearch", m_pBtnSearch);
    bind("m_pJoinCD", m_pJoinCD);
    bind("m_pJoinNode", m_pJoinNode);
    bind("m_pFindNode", m_pFindNode);
    for (Rows* rows : {&m_joinRows, &m_findRows}) {
        rows->onFill([](ZFactionJoinOrCreateCell& cell, const _tFcItemInfo& info, int) { cell.setFcInfo(info); });
    }
    on("onFactionBtnClick", [this](int tag) {
        playButtonSound();
        m_tab = tag;
        // Going to the find tab brings back the results of the last search, as their vector is
        // kept. The create tab draws neither list and leaves the choice alone.
        if (tag == kJoin) {
            m_showsSearch = false;
        } else if (tag == kFind) {
            m_showsSearch = true;
        }
        resetUI(false);
    });
    on("onSearchBtnClick", [this] {
        playButtonSound();
        // An empty search asks the server nothing and puts the page list back in view.
        if (!m_pSearchBox->getText().empty()) {
            post(GuildAction::Search, {{"Name", m_pSearchBox->getText()}});
        } else {
            m_showsSearch = false;
            resetUI(false);
        }
    });
    on("onBtnPageUpClick", [this] {
        playButtonSound();
        if (m_page > 0) {
            requestPage(m_page - 1);
        }
    });
    on("onBtnPageDownClick", [this] {
        playButtonSound();
        // Pages count from 0: with 3 pages, page 2 is the last, since 2 + 1 is not below 3. The
        // sum is made in 64 bits so that it cannot overflow.
        if (std::int64_t{m_page} + 1 < m_pageCount) {
            requestPage(m_page + 1);
        }
    });
    on("onSelectIconClick", [this] {
        playButtonSound();
        // The icon's tag carries the id of the chosen icon, set by `onSelectIconById`.
        ZFactionIconWindow::open(this, m_pIcon->getTag());
    });
    on("onFactionCrateClick", &ZFactionJoinOrCreateWindow::onFactionCrateClick);
    load("FactionJoCWnd.ccbi", {"ui/faction960.plist"});

    onSuccess(GuildAction::List, [this](DataView reply) {
        // Taken before `showList`, whose `resetUI` starts the cooldown timer from this value.
        m_applyEnd = reply["QCD"].asInt();
        m_page = reply["Page"].asInt();
        m_pageCount = reply["MPage"].asInt();
        m_count = reply["MNum"].asInt();
        showList(reply, false);
    });
    onSuccess(GuildAction::Search, [this](DataView reply) { showList(reply, true); });
    onSuccess(GuildAction::Apply, &ZFactionJoinOrCreateWindow::markApplied);
    // The details open in any case; the rows are drawn again only when the reply brought a list.
    onSuccess(GuildAction::Detail, [this](DataView reply) {
        if (takeList(reply)) {
            resetUI(false);
        }
        ZFactionDetailInfo::show(reply);
    });
    onSuccess(GuildAction::Create, [this] {
        // Only in this window's place: one that the player has left would have the city replaced.
        if (scene() && scene()->getCurrentWindow() == this) {
            autorelease(build<ZFactionMainWindow>())->replaceRootLayer(Fade::Yes);
        }
    });
}

void ZFactionJoinOrCreateWindow::init() {
    ZWindow::init();
    ZUIHelper::setButtonTitleImg("icon_b_06.png", m_pBtnSearch);
    m_pSearchBox->setMaxLength(kNameLimit);
    m_pSearchBox->setFont(kFont, kFontSize);
    // Stays hidden until the first `resetUI` decides by the tab, so that no empty list shows while
    // the first page is on its way.
    m_pJoinNode->setVisible(false);
    m_pJoinCD->setString({});
}

void ZFactionJoinOrCreateWindow::onPresented() {
    requestPage(0);
}

void ZFactionJoinOrCreateWindow::requestPage(int page) {
    // `m_page` is not touched here. It changes only with the reply, so a request that fails leaves
    // the page buttons counting from the page in view.
    post(GuildAction::List, {{"Page", page}});
}

void ZFactionJoinOrCreateWindow::showList(DataView reply, bool isSearch) {
    // Must be set first, because `takeList` chooses the vector to fill by it. In the other order,
    // search results could overwrite the page list.
    m_showsSearch = isSearch;
    takeList(reply);
    resetUI(true);
}

/// Any answer may bring the guilds of the list in view along.
bool ZFactionJoinOrCreateWindow::takeList(DataView reply) {
    // A reply without "ClanList" keeps the old records, and the result tells the caller whether
    // there is anything new to draw.
    const DataView list = reply["ClanList"];
    if (list) {
        ZFactionHelper::ParseFcItemArrInfo(m_showsSearch ? m_searchList : m_pageList, list);
    }
    return static_cast<bool>(list);
}

void ZFactionJoinOrCreateWindow::markApplied(DataView reply) {
    // A list that comes with the answer is taken first, so that the guild just applied to reads as such in it.
    takeList(reply);
    const int clanId = reply["ClanID"].asInt();
    // The same guild may be in the page list and in the search results, each with a record of its
    // own, so both are marked.
    for (auto* list : {&m_pageList, &m_searchList}) {
        const auto found = std::find_if(list->begin(), list->end(),
                                        [clanId](const _tFcItemInfo& info) { return info.clanId == clanId; });
        if (found != list->end()) {
            found->askStatus = 1;
        }
    }
    resetUI(false);
}

// `resetUI` calls this while `m_pCreateNode` is null; the load sets it, so the form is built once
// and keeps what the player typed when the tab changes.
void ZFactionJoinOrCreateWindow::loadCreateForm() {
    bind("m_pCreateNode", m_pCreateNode);
    bindEditBox("m_pName", m_pName);
    bindEditBox("m_pSlog", m_pSlog);
    bind("m_pIcon", m_pIcon);
    bind("m_pCost", m_pCost);
    load("FactionCreateNode.ccbi", {"ui/faction960.plist"});
    for (EditBox* box : {m_pName, m_pSlog}) {
        box->setFont(kFont, kFontSize);
    }
    m_pName->setMaxLength(kNameLimit);
    m_pSlog->setMaxLength(kSloganLimit);
    m_pSlog->setText(text("ZMP_WELCOME"));
    showNumber(*m_pCost, m_createGold);
    // Needs the loaded icon. It also sets the tag that is sent on founding, so a player who never
    // opens the icon window still sends icon 1.
    onSelectIconById(kFirstIcon);
}

void ZFactionJoinOrCreateWindow::resetUI(bool keep) {
    for (int tag = kJoin; tag <= kFind; ++tag) {
        if (auto* tab = dynamic_cast<Button*>(m_pGroudNode->childByTag(tag))) {
            // The button of the current tab is disabled, so it cannot be tapped again, and the
            // others are enabled.
            tab->setEnabled(tag != m_tab);
        }
    }
    // Has to come before `showTabNodes`, which shows the form only if it exists.
    if (m_tab == kCreate && !m_pCreateNode) {
        loadCreateForm();
    }
    showTabNodes();
    Rows& rows = m_tab == kJoin ? m_joinRows : m_findRows;
    m_pTable = rows.getTable();

    if (m_tab != kCreate) {
        m_pJoinCD->runAction(ZServerTimer::create(m_applyEnd, text("ZMP_APPLY_CD_TIMER"), ZTimerType::Clock));
        rows.show(m_showsSearch ? m_searchList : m_pageList, !keep);
    }
}

void ZFactionJoinOrCreateWindow::showTabNodes() {
    m_pJoinNode->setVisible(m_tab != kCreate);
    m_joinRows.getTable()->setVisible(m_tab == kJoin);
    m_findRows.getTable()->setVisible(m_tab == kFind);
    m_pFindNode->setVisible(m_tab == kFind);
    m_pSearchBox->setVisible(m_tab == kFind);
    // The form's nodes are null until the create tab has been opened once. The edit boxes are
    // switched one by one along with their node.
    if (m_pCreateNode) {
        for (Node* node : {m_pCreateNode, static_cast<Node*>(m_pName), static_cast<Node*>(m_pSlog)}) {
            node->setVisible(m_tab == kCreate);
        }
    }
}

void ZFactionJoinOrCreateWindow::onEnterForeground() {
    ZWindow::onEnterForeground();
    // Coming back shows every edit box; those of the other tabs hide again.
    showTabNodes();
}

void ZFactionJoinOrCreateWindow::onSelectIconById(int id) {
    showFrame(*m_pIcon, ZFactionHelper::GetFcIconById(id));
    // The tag is the only place where the choice is kept: founding posts it, and the icon window
    // receives it as the current one.
    m_pIcon->setTag(id);
}

void ZFactionJoinOrCreateWindow::onFactionCrateClick() {
    playButtonSound();
    const std::string name = m_pName->getText();
    const std::string slogan = m_pSlog->getText();
    // The name is checked before the slogan, so with both refused the player sees only the message
    // about the name. Nothing is posted until both pass.
    if (!ZUserTextChecks::checkUserName(name, true)) {
        ZMessageBox::show(text("ZMP_ILLEGAL_NAME"));
        return;
    }
    if (!ZFactionHelper::isSloganAllowed(slogan)) {
        ZMessageBox::show(text("ZMP_ILLEGAL_WORD"));
        return;
    }
    // The server refuses a founder who lacks the gold, with an error of its own.
    post(GuildAction::Create,
         {{"Icon", m_pIcon->getTag()}, {"Name", name}, {"Word", slogan}, {"Notice", text("ZMP_WELCOM_JOIN", name)}});
}

} // namespace game
