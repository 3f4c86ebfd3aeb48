/// The city with an empty window over it to put cells in, and a delegate that notes what it is told.
#pragma once

#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/model/ZUserMagic.h"
#include "tests/support/GameFixture.h"

#include <fmt/format.h>

namespace test {

class CardTest : public GameTest, public game::ZCardTouchedDelegate, public game::ZMagicTouchedDelegate {
protected:
    using Told = std::vector<std::string>;

    void SetUp() override {
        play("include common/login.steps");
        m_window = game::present<game::ZWindow>();
        play("until ZWindow\nforget");
    }

    template <class Cell>
    Cell* place(engine::Ref<Cell> cell) {
        cell->setPosition({200, 100});
        m_window->addChild(cell);
        return cell;
    }

    static game::ZUserCard* card(int id, int level) { return game::ZUserCardObject::create(id, level); }
    static game::ZUserMagic* magic(int id, int level) { return game::ZUserMagicObject::create(id, level); }

    /// "id:tag" for each call since the last time.
    Told told() { return std::exchange(m_told, {}); }

private:
    void touchedEvent(game::ZUserCard* touched, int tag) override { note(*touched, tag); }
    void touchedEvent(game::ZUserMagic* touched, int tag) override { note(*touched, tag); }
    void note(const game::ZUserObject& touched, int tag) {
        m_told.push_back(fmt::format("{}:{}", touched.key().id, tag));
    }

    game::ZWindow* m_window = nullptr;
    Told m_told;
};

} // namespace test
