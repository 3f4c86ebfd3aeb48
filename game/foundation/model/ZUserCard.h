/// A card that a player owns, and the values that follow from its record, level and awakening.
#pragma once

#include "game/foundation/model/ZUserObject.h"
#include "platform/core/Ref.h"

#include <array>
#include <vector>

namespace game {

class ZUserCard;

class ZCardTouchedDelegate : public virtual Trackable {
public:
    virtual void touchedEvent(ZUserCard* card, int tag) = 0;
};

class ZUserCard : public ZUserObject {
public:
    /// Non-zero for each feature that is awakened.
    using Features = std::array<int, 3>;

    /// Null for an empty slot.
    const ZCard* getKeyCard() const { return m_keyCard; }
    void setKeyCard(const ZCard* record) { m_keyCard = record; }
    /// The record, or an empty one.
    const ZCard& record() const { return m_keyCard ? *m_keyCard : emptyRecord<ZCard>(); }
    const ZKey* getKeyObject() const override { return m_keyCard; }
    void setKeyObject(const ZKey* record) override;

    const Features& getFeature() const { return m_features; }
    void setFeature(const Features& features) { m_features = features; }
    /// Takes as many flags as there are; the rest are 0.
    void setFeatureList(const std::vector<int>& flags);

    /// Buffs and previews come on top of the origin values as gains.
    int getHpGain() const { return m_hpGain; }
    void setHpGain(int gain) { m_hpGain = gain; }
    void addHpGain(int change);
    int getAtkGain() const { return m_atkGain; }
    void setAtkGain(int gain) { m_atkGain = gain; }
    void addAtkGain(int change);

    /// The rounds left before the card acts; -1 until a screen sets it.
    virtual int getRound() const { return m_round; }
    virtual void setRound(int round) { m_round = round; }

    virtual int getOriginAtkPower() const;
    virtual int getOriginHp() const;
    int getAttackPower() const;
    int getHp() const;
    /// The leadership that the card takes up.
    int getLeaded() const;
    int getUnlockedSkillCount() const;
    /// The number of leading features that are awakened, which is the index of the next one.
    int getUnlockedfeature() const;

    int getLvupExp(int level) const override;
    std::string getExpStr() const override;
    float getExpPercentage() const override;

    /// Keeps the id and the experience.
    virtual void clearCard();
    /// Copies the record, id, level, experience and features. Null drops only the record.
    virtual void setUserCard(const ZUserCard* other);
    ZUserCard* getUserCard() const;
    void updateUserCard() { setUserCard(getUserCard()); }
    void setUserObject(const ZUserObject* other) override;
    ZUserObject* getUserObject() override { return getUserCard(); }

    ZCardTouchedDelegate* getTouchedDelegate() const { return m_touchedDelegate; }
    void setTouchedDelegate(ZCardTouchedDelegate* delegate) { m_touchedDelegate = delegate; }
    int getTouchedTag() const { return m_touchedTag; }
    void setTouchedTag(int tag) { m_touchedTag = tag; }

    /// Picture files and race frames by card id; empty for an id without a record.
    static std::string getIconSmall(int cardId);
    static std::string getIconMiddle(int cardId);
    static std::string getIconLarge(int cardId);
    static std::string getRaceSmall(int cardId);
    static std::string getRaceMiddle(int cardId);
    static std::string getRaceLarge(int cardId);
    static std::string getRaceLargeByIdx(int race) { return raceFrameLarge(race); }
    static std::string getSkillIcon(int skillId);

private:
    const ZCard* m_keyCard = nullptr;
    int m_hpGain = 0;
    int m_atkGain = 0;
    int m_round = -1;
    Features m_features{};
    Weak<ZCardTouchedDelegate> m_touchedDelegate;
    int m_touchedTag = -1;
};

/// While it is in a battle, its origin values and round are those that the battle record gave it.
class ZUserBattleCard : public ZUserCard {
public:
    bool isInBattle() const { return m_inBattle; }
    void setInBattle(bool inBattle) { m_inBattle = inBattle; }

    int getOriginAtkPower() const override { return m_inBattle ? m_originAttack : ZUserCard::getOriginAtkPower(); }
    void setOriginAtkPower(int attack) { m_originAttack = attack; }
    int getOriginHp() const override { return m_inBattle ? m_originHp : ZUserCard::getOriginHp(); }
    void setOriginHp(int hp) { m_originHp = hp; }
    int getRound() const override { return m_inBattle ? m_battleRound : ZUserCard::getRound(); }
    void setRound(int round) override;

    void clearCard() override;
    /// From another battle card it also copies the battle's values and the gains.
    void setUserCard(const ZUserCard* other) override;

private:
    int m_originAttack = 0;
    int m_originHp = 0;
    int m_battleRound = 0;
    bool m_inBattle = false;
};

/// The counted form, which bags and lists hold.
class ZUserCardObject : public ZUserCard, public Object {
public:
    ZUserCardObject() = default;
    /// An unknown id gives a card without a record.
    ZUserCardObject(int cardId, int level);

    static ZUserCardObject* create(int cardId, int level) { return engine::create<ZUserCardObject>(cardId, level); }
};

} // namespace game
