/// One copy of something that a player owns: its table record, and the level and experience of this copy.
#pragma once

#include "game/foundation/Prelude.h"
#include "game/foundation/config/CardTables.h"
#include "platform/core/Weak.h"

#include <string>

namespace game {

/// A mix-in: a cell or panel derives from it beside its node and copies the object that it shows into itself.
/// Without a record (an empty slot, an unknown id) values read as 0, names and pictures as empty.
class ZUserObject : public virtual Trackable {
public:
    /// For `getLvupExp`.
    static constexpr int kOwnLevel = -1;

    /// The id of this copy, not of its owner.
    int getUserId() const { return m_userId; }
    void setUserId(int uid) { m_userId = uid; }
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int getExp() const { return m_exp; }
    void setExp(int exp) { m_exp = exp; }

    virtual const ZKey* getKeyObject() const = 0;
    /// A record of another kind counts as none.
    virtual void setKeyObject(const ZKey* record) = 0;
    /// The record, or an empty one.
    const ZKey& key() const;

    /// The experience that it takes to pass a level.
    virtual int getLvupExp(int level) const = 0;
    virtual std::string getExpStr() const = 0;
    virtual float getExpPercentage() const = 0;

    /// The record's picture name and its race as a number; a cell answers with the pictures of its own size.
    virtual std::string getIcon() const;
    virtual std::string getRaceIcon() const;
    virtual std::string getRaceName() const;
    /// Empty for what is no race.
    static std::string getRaceName(int race);

    /// Copies another object; one of another kind counts as none.
    virtual void setUserObject(const ZUserObject* other) = 0;
    /// The original of this copy in the current player's bag, or null.
    virtual ZUserObject* getUserObject() = 0;
    /// Copies that original again.
    virtual void updateUserObject() { setUserObject(getUserObject()); }

    /// Cells redraw here.
    virtual void resetUI() { resetUI(false); }
    virtual void resetUI(bool /*loadInBackground*/) {}

protected:
    /// Copies the id, level and experience.
    void copyProgress(const ZUserObject& other);

private:
    int m_userId = 0;
    int m_level = 0;
    int m_exp = 0;
};

} // namespace game
