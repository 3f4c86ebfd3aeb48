/// The window in which the player picks one or several of their cards or magics.
///
///     const Ref<ZSelectWindow> list = build<ZSelectWindow>();
///     list->setListForSelectUIds(bag->getCardsWithoutInGroup());
///     list->setDelegate(this);
///     list->resetUI(true);
///     list->presentRootLayer(Fade::Yes);
#pragma once

#include "game/battle/select/ZSelectCommon.h"

#include <functional>

namespace engine {
class Label;
}

namespace game {

/// Told just before the window closes. The back button tells nothing.
class ZSelectDelegate : public virtual Trackable {
public:
    virtual void onSelectUId(int /*uid*/) {}
    /// In the order in which they were picked.
    virtual void onSelectUIds(const Uids& /*uids*/) {}
};

/// True to keep a candidate, which is a `ZUserCard` or a `ZUserMagic`.
using ZCheckFun = std::function<bool(const ZUserObject&)>;

/// Keeps all but fruit cards.
struct ZCheckCard {
    bool operator()(const ZUserObject& object) const;
};

class ZSelectWindow : public ZSelectCommon {
public:
    enum class SelectType { Single = 0, Multiple = 1 };
    /// What the extra tick does while it is ticked.
    enum class ZCheckType { None = 0, OnlyUnstrengthened = 1, ShowInGroups = 2, ShowFruit = 3 };

    /// A subclass with members of its own passes an empty name, binds them and calls `load`. Its layout can use the
    /// template "select-window".
    explicit ZSelectWindow(std::string_view layout = "SelectWnd.ccbi");

    /// Opens a single pick among the candidates on top: `picked`, unless 0, is ticked, and a hint, if given, says why
    /// there are no candidates.
    static void pickOne(ZSelectDelegate* delegate, ZSelType type, Uids candidates, int picked,
                        std::string_view hintWhenEmpty = {});

    void init() override;
    /// What is set below shows at the next call of this.
    void resetUI(bool rewind) override;

    void setListForSelectUIds(Uids uids) { m_listForSelect = std::move(uids); }
    /// These replace the selection, once.
    void setPreSelectUIds(Uids uids) { m_preSelect = std::move(uids); }
    void addPreSelectUId(int uid) { m_preSelect.push_back(uid); }
    /// These are never shown.
    void setPreExceptUIds(Uids uids) { m_preExcept = std::move(uids); }
    void addPreExceptUId(int uid) { m_preExcept.push_back(uid); }
    void setSelectType(SelectType type) { m_selectType = type; }
    void setCheckExtType(ZCheckType type) { m_checkExtType = type; }
    void setCheckFun(ZCheckFun check) { m_checkFun = std::move(check); }
    void setDelegate(ZSelectDelegate* delegate) { m_delegate = delegate; }

    /// Lies over the list, for a hint such as why it is empty.
    Label* getLabelTip() const { return m_pTipInfo; }

    void didMoveToWindow(Node* parent) override;

protected:
    virtual void onOKClick();
    /// Tells the delegate what is ticked, and closes.
    void confirmSelection();
    virtual void onCheckAllClick();
    void tableCellTouched(ZTableView* table, Node* cell) override;
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;
    void updateShowingByType(bool rewind) override;
    void sortUIds(Uids& uids) const override;

    Label* m_pTitle = nullptr;
    /// In the order in which they were picked. What a filter hides stays selected.
    Uids m_selection;

private:
    void onCheckExtClick();
    bool isExtTicked() const;
    bool keeps(const ZUserObject& object) const;
    void checkSelectAll();
    void resetCheckByType();

    Uids m_listForSelect;
    Uids m_preSelect;
    Uids m_preExcept;
    SelectType m_selectType = SelectType::Single;
    ZCheckType m_checkExtType = ZCheckType::None;
    ZCheckFun m_checkFun;
    Weak<ZSelectDelegate> m_delegate;

    Button* m_pBtnOK = nullptr;
    Node* m_pCheckAllNode = nullptr;
    Button* m_pBtnCheckAll = nullptr;
    Sprite* m_pCheck = nullptr;
    Node* m_pCheckExtNode = nullptr;
    Button* m_pBtnCheckExt = nullptr;
    Sprite* m_pCheckExt = nullptr;
    Label* m_pCheckExtTitle = nullptr;
    Label* m_pTipInfo = nullptr;
};

} // namespace game
