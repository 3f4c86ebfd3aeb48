/// A line in which texts run from right to left, one after the other and over again.
#pragma once

#include "game/foundation/Prelude.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class ScrollView;
} // namespace engine

namespace game {

class InfoTicker {
public:
    /// Takes the view over. Without one the ticker does nothing.
    void attach(ScrollView* view);
    /// A text that is on its way runs to its end. Without texts the view is hidden.
    void setTexts(std::vector<std::string> texts) { m_texts = std::move(texts); }
    void update(float dt);

private:
    void show(const std::string& line);

    ScrollView* m_view = nullptr;
    Label* m_label = nullptr;
    std::vector<std::string> m_texts;
    std::size_t m_index = 0;
};

} // namespace game
