/*
 * Lets the player pick materials and previews locally, without a server request, what they would
 * add. Each tap first goes to the base class, which handles the selection; resetFirstObjByExp()
 * then sums the experience, applies it to a fresh copy of the first object and redraws the gauge.
 * Both objects must be set before the gauge shows anything. The static functions need no window
 * and work on the bag or on the object passed in.
 */
#include "game/battle/strengthen/ZStrongSelectSecond.h"

#include "game/battle/strengthen/Candidates.h"
#include "platform/core/Numbers.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZStrongSelectSecond> kRegistered;

/// The share of its gathered experience that a material passes on.
constexpr double kPassedOn = 0.8;
/// A key of the strengthening table has four bits for the level.
constexpr int kTableLevels = 16;

const ZUserObject* findMaterial(int uid, bool isMagic) {
    return findOwned(currentBag(), isMagic ? ZSelType::Magics : ZSelType::Cards, uid);
}

// Looks up the row for a given level, not for the object's own. The key of a card includes its
// type; other objects are keyed by stars and level alone.
const ZStrong& rowAt(const ZUserObject& object, int level) {
    const auto* card = dynamic_cast<const ZUserCard*>(&object);
    const int stars = object.key().stars;
    return ZStrong::strongs[card ? ZStrong::cardKey(stars, level, card->record().type)
                                 : ZStrong::magicKey(stars, level)];
}

const ZStrong& presentRow(const ZUserObject& object) {
    const auto* card = dynamic_cast<const ZUserCard*>(&object);
    return card ? ZStrong::forCard(card->record(), card->getLevel()) : rowAt(object, object.getLevel());
}

} // namespace

ZStrongSelectSecond::ZStrongSelectSecond() : ZSelectWindow("") {
    bind("m_pFirstName", m_pFirstName);
    m_gauge.bind(*this);
    load("StrongSelectSecond.ccbi", {"ui/cardstrong960.plist"});
    m_gauge.outlineText();
    // Taken after load(), when the gauge has its label, so that subclasses can reach the level
    // through this pointer.
    m_pFirstLevel = m_gauge.level;
}

void ZStrongSelectSecond::setFirstObj(ZUserObject* object) {
    m_first = object;
    m_pFirstName->setString(object ? object->key().name : "");
    resetFirstObj();
}

void ZStrongSelectSecond::setNewObj(ZUserObject* object) {
    m_new = object;
    resetFirstObj();
}

void ZStrongSelectSecond::listMaterials() {
    setSelectType(SelectType::Multiple);
    setListForSelectUIds(listsMagics() ? m_bag->getMagicsWithoutInGroup() : m_bag->getCardsWithoutInGroup());
    setCheckFun(ZCheckSecondCardFun{});
    setCheckExtType(ZCheckType::OnlyUnstrengthened);
    resetUI(true);
}

int ZStrongSelectSecond::getExpFromObj(int uid, bool isMagic) {
    const ZUserObject* material = findMaterial(uid, isMagic);
    if (!material) {
        return 0;
    }
    // Sums the experience spent on the levels below the present one plus the progress within it.
    // At level 2 with 50 experience and rows of 100 and 200, that is 350; 0.8 of it is 280, and a
    // materialExp of 30, which is not reduced, makes 310.
    double gathered = material->getExp();
    for (int level = 0; level < std::min(material->getLevel(), kTableLevels); ++level) {
        gathered += rowAt(*material, level).levelUpExp;
    }
    return toInt(kPassedOn * gathered + presentRow(*material).materialExp);
}

int ZStrongSelectSecond::getMoneyFromObj(int uid, bool isMagic) {
    const ZUserObject* object = findMaterial(uid, isMagic);
    return object ? presentRow(*object).price : 0;
}

void ZStrongSelectSecond::addExpToObj(ZUserObject& object, int exp) {
    const int maxLevel = object.key().maxLevel;
    // Added in 64 bits, so that a large gain cannot overflow the sum.
    std::int64_t total = std::int64_t{object.getExp()} + exp;
    while (total >= object.getLvupExp(ZUserObject::kOwnLevel)) {
        // Subtracts the requirement before raising the level, as the requirement is read again for
        // the new level. At level 1 with 40 experience, a gain of 100 and requirements of 60 and
        // then 90, the total goes from 140 to 80 and the object stops at level 2 with 80.
        total -= object.getLvupExp(ZUserObject::kOwnLevel);
        // A negative level counts as 0, so -1 and 0 both rise to 1.
        object.setLevel(object.getLevel() < maxLevel ? std::max(object.getLevel(), 0) + 1 : maxLevel);
        if (object.getLevel() == maxLevel) {
            total = 0;
            break;
        }
    }
    object.setExp(toInt(total));
}

int ZStrongSelectSecond::resetFirstObjByExp() {
    std::int64_t sum = 0;
    for (const int uid : m_selection) {
        sum += getExpFromObj(uid, listsMagics());
    }
    if (m_first && m_new) {
        // Starts from the first object each time; adding to the previous preview would count
        // earlier picks again.
        m_new->setUserObject(m_first);
        addExpToObj(*m_new, toInt(sum));
        resetFirstObj();
    }
    return toInt(sum);
}

void ZStrongSelectSecond::resetFirstObj() {
    if (m_first && m_new) {
        m_gauge.show(*m_first);
        m_gauge.showPreview(*m_new, m_new->getLevel() > m_first->getLevel());
    }
}

void ZStrongSelectSecond::onCheckAllClick() {
    ZSelectWindow::onCheckAllClick();
    resetFirstObjByExp();
}

void ZStrongSelectSecond::tableCellTouched(ZTableView* table, Node* cell) {
    // The base class goes first, so that the sum is taken over the selection after the tap.
    ZSelectWindow::tableCellTouched(table, cell);
    resetFirstObjByExp();
}

} // namespace game
