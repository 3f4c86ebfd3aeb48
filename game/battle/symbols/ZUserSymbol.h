/// A technology of the four symbols as an owned object, so that the material picker can preview it like a card.
#pragma once

#include "game/foundation/model/ZUserObject.h"

namespace game {

/// Its user id is the technology's id, and its record is always the row of its level.
class ZUserSymbol : public ZUserObject {
public:
    /// As far as the current player has brought it.
    explicit ZUserSymbol(int technologyId);

    const ZSymbol* getKeySymbol() const { return ZSymbol::symbols.find(getUserId(), getLevel()); }
    /// The record, or an empty one.
    const ZSymbol& record() const { return ZSymbol::symbols[getUserId()][getLevel()]; }
    const ZKey* getKeyObject() const override { return getKeySymbol(); }
    void setKeyObject(const ZKey* record) override;

    /// Always that of its own level.
    int getLvupExp(int) const override { return record().levelUpExp; }
    std::string getExpStr() const override;
    /// 100 at the last level.
    float getExpPercentage() const override;

    std::string getIcon() const override { return {}; }
    std::string getRaceIcon() const override { return {}; }
    std::string getRaceName() const override { return {}; }

    void setUserObject(const ZUserObject* other) override;
    ZUserObject* getUserObject() override { return this; }
};

} // namespace game
