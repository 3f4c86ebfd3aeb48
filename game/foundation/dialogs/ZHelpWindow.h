/// Shows the rules of a game mode, from a file beside the tables.
#pragma once

#include "game/foundation/window/ZWindow.h"

namespace engine {
class Label;
class ScrollView;
} // namespace engine

namespace game {

class ZHelpWindow : public ZWindow {
public:
    ZHelpWindow();

    /// Shows the file's variant for the current language. A name without a folder is looked for in "config/".
    static ZHelpWindow* show(std::string_view file, std::string_view title, std::string_view windowTitle);

private:
    void initWithConfig(std::string_view file, std::string_view title, std::string_view windowTitle);

    ScrollView* m_pScrollView = nullptr;
    Label* m_pHelpTxt = nullptr;
    Label* m_pHelpTitle = nullptr;
    Label* m_pLabelTitle = nullptr;
};

} // namespace game
