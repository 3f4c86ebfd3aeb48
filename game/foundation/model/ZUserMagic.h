/// A magic that a player owns. Its record is that of its level.
#pragma once

#include "game/foundation/model/ZUserObject.h"
#include "platform/core/Ref.h"

namespace game {

class ZUserMagic;

class ZMagicTouchedDelegate : public virtual Trackable {
public:
    virtual void touchedEvent(ZUserMagic* magic, int tag) = 0;
};

class ZUserMagic : public ZUserObject {
public:
    /// Null for an empty slot.
    const ZMagic* getKeyMagic() const { return m_keyMagic; }
    void setKeyMagic(const ZMagic* record) { m_keyMagic = record; }
    /// The record, or an empty one.
    const ZMagic& record() const { return m_keyMagic ? *m_keyMagic : emptyRecord<ZMagic>(); }
    const ZKey* getKeyObject() const override { return m_keyMagic; }
    void setKeyObject(const ZKey* record) override;

    int getLvupExp(int level) const override;
    std::string getExpStr() const override;
    float getExpPercentage() const override;

    /// Copies the record, id, level and experience. Null drops only the record.
    virtual void setUserMagic(const ZUserMagic* other);
    ZUserMagic* getUserMagic() const;
    void updateUserMagic() { setUserMagic(getUserMagic()); }
    void setUserObject(const ZUserObject* other) override;
    ZUserObject* getUserObject() override { return getUserMagic(); }

    ZMagicTouchedDelegate* getTouchedDelegate() const { return m_touchedDelegate; }
    void setTouchedDelegate(ZMagicTouchedDelegate* delegate) { m_touchedDelegate = delegate; }
    int getTouchedTag() const { return m_touchedTag; }
    void setTouchedTag(int tag) { m_touchedTag = tag; }

    /// Picture files and race frames by magic id; empty for an id without a record.
    static std::string getIconFire(int magicId);
    static std::string getIconSmall(int magicId);
    static std::string getIconMiddle(int magicId);
    static std::string getIconLarge(int magicId);
    static std::string getRaceSmall(int magicId);
    static std::string getRaceMiddle(int magicId);
    static std::string getRaceLarge(int magicId);

private:
    const ZMagic* m_keyMagic = nullptr;
    Weak<ZMagicTouchedDelegate> m_touchedDelegate;
    int m_touchedTag = -1;
};

/// The counted form, which bags and lists hold.
class ZUserMagicObject : public ZUserMagic, public Object {
public:
    ZUserMagicObject() = default;
    /// An unknown id or level gives a magic without a record.
    ZUserMagicObject(int magicId, int level);

    static ZUserMagicObject* create(int magicId, int level) { return engine::create<ZUserMagicObject>(magicId, level); }
};

} // namespace game
