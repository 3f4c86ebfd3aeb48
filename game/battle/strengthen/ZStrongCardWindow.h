/// The panel in which a main card is fed with others: the choices, the server's preview and the strengthening show.
#pragma once

#include "game/battle/select/ZSelectWindow.h"
#include "game/battle/strengthen/ExpGauge.h"
#include "game/battle/strengthen/PreviewLabels.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/ui/SoundingObserver.h"

#include <memory>

namespace game {

/// It does the same for magics: `ZStrongMagicWindow` overrides only what differs.
class ZStrongCardWindow : public ZTableViewCell,
                          public ZSelectDelegate,
                          public ZCardTouchedDelegate,
                          public ZMagicTouchedDelegate,
                          public SoundingObserver {
public:
    ZStrongCardWindow() : ZStrongCardWindow(kCards) {}
    /// Opens the gate of the message boxes, which a show that was cut short would leave closed.
    ~ZStrongCardWindow() override;
    void init() override;

    // What the guide points at.
    Button* getMainButton() const { return m_pBtnFirst; }
    Button* getStrongButton() const { return m_pBtnStrong; }
    Button* getDetailButton() const { return m_pDetailBtn; }
    Node* getFirstMaterialCell() const { return m_materialList.getShownCell(0); }

protected:
    /// The names that go with cards, or with magics.
    struct Kind {
        ZStrongType type;
        std::string_view layout;
        std::string_view notification;
        std::string_view materialsParameter;
        std::string_view countText;
        std::string_view noMainText;
        std::string_view noMaterialText;
    };

    explicit ZStrongCardWindow(const Kind& kind);

    /// Both cells are also the `ZUserObject` that they show.
    virtual Ref<ZTableViewCell> makeMainCell();
    virtual Ref<ZTableViewCell> makeMaterialCell();
    virtual std::unique_ptr<ZUserObject> makeObject() const;
    virtual std::string getMiddleIcon(int recordId) const;
    virtual void showUnlockedSkills(DataView reply);
    virtual void showDetail(ZUserObject& main);

    PreviewLabels m_labels;

private:
    static const Kind kCards;

    bool isForMagics() const { return m_kind.type == ZStrongType::Magic; }
    ZSelType getListType() const { return isForMagics() ? ZSelType::Magics : ZSelType::Cards; }
    ZUserObject* findObject(int uid) const;

    void showSelectSingle();
    void showSelectMutli();
    void onSelectUId(int uid) override;
    void onSelectUIds(const Uids& uids) override;
    void onMaterialTouched(int uid);
    void onObjectTouched(const ZUserObject* object);
    void touchedEvent(ZUserCard* card, int) override { onObjectTouched(card); }
    void touchedEvent(ZUserMagic* magic, int) override { onObjectTouched(magic); }

    void showMaterials(bool rewind);
    void resetLabelInfo();
    void refreshPreview();
    void takeReply(const Reply& reply);
    void showPreview(DataView reply, int materialCount);

    /// The key of the text that says why not; empty when all is ready.
    std::string_view findObstacle() const;
    void onStrongClick();
    void onStrongOK();

    // The show, in StrengthenShow.cpp.
    void showStrongAnima();
    void floatMainCell(float x);
    void throwMaterial(int index, int recordId);
    void beginExpProgress();
    void setFirstLevel(int level);
    void endExpProgress();
    void placeMainCell();

    const Kind& m_kind;
    /// In the order in which they were picked.
    Uids m_materials;
    /// The record ids of the materials that were sent, which the bag has lost by the time of the show.
    std::vector<int> m_sentRecords;
    /// One object, and null until it is chosen.
    ZTableViewCell* m_mainCell = nullptr;
    ZUserObject* m_main = nullptr;
    /// What the server says will become of the main card.
    std::unique_ptr<ZUserObject> m_preview;
    /// The picker works on a copy of that, as it may be left without OK.
    std::unique_ptr<ZUserObject> m_pickerPreview;
    /// Holds the show, and swallows every touch while it is in the scene.
    Ref<ZRootLayer> m_blocker;

    CellList<ZTableViewCell, int> m_materialList;
    ExpGauge m_gauge;
    Label* m_pCoin = nullptr;
    Button* m_pBtnFirst = nullptr;
    Button* m_pDetailBtn = nullptr;
    Button* m_pBtnStrong = nullptr;
    Button* m_pBtnSelectSecond = nullptr;
    Node* m_plbNode = nullptr;
    Node* m_pAnimaExpNode = nullptr;
    Node* m_pFirstExpNode = nullptr;
};

} // namespace game
