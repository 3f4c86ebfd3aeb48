/// The steps that screens queue on the loading window.
#pragma once

#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/loading/ZLoadingWindow.h"

namespace game {

/// Loads a sheet for windows that have none of their own. It then stays loaded.
class PlistLoadingAction : public LoadingAction {
public:
    explicit PlistLoadingAction(std::string_view sheet) : m_sheet(sheet) {}
    void synAction() override;

private:
    std::string m_sheet;
};

/// Loads a large picture, or only sets the texture worker going on it.
class ImageFileLoadingAction : public LoadingAction {
public:
    ImageFileLoadingAction(std::string_view file, bool synchronous) : m_file(file), m_synchronous(synchronous) {}
    void begin() override;
    void synAction() override;

private:
    std::string m_file;
    bool m_synchronous;
};

/// Builds a window, and presents it once the loading screen hides the game.
template <class Window>
class WindowLoadingAction : public LoadingAction {
public:
    explicit WindowLoadingAction(ZLoadingWindow* loading) : m_loading(loading) {}

    void synAction() override {
        if (!m_window) {
            m_window = build<Window>();
        }
        if (m_loading && m_loading->isEnterForeground()) {
            std::exchange(m_window, nullptr)->presentRootLayer(Fade::Yes);
            setDone(true);
        }
    }

private:
    Weak<ZLoadingWindow> m_loading;
    Ref<Window> m_window;
};

/// Draws a node where it cannot be seen, so that its texts and textures are ready.
void drawUnseen(Node& node);

/// Makes sure that the pool holds a cell of that class.
template <class Cell>
class CellLoadingAction : public LoadingAction {
public:
    void synAction() override {
        m_cell = ZCellHelper::popCell<Cell>();
        drawUnseen(*m_cell);
        setDone(true);
    }

private:
    /// Taken until the loading ends, so that each step readies a cell of its own.
    Ref<Cell> m_cell;
};

} // namespace game
