/// What is on the screen, read from the scene graph: windows, texts, places, and a dump of all that.
#pragma once

#include "platform/scene/Node.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test::playing {

/// In drawing order; a table's rows by their index.
void forEachDescendant(const engine::Node& node, const std::function<void(engine::Node&)>& visit);

/// The running scene's windows, from back to front. Dialogs, message boxes and overlays are windows too.
std::vector<engine::Node*> listWindows();
/// The nearest window above the node, or null.
engine::Node* findWindowAround(const engine::Node& node);

/// The text of a label or an edit box.
std::optional<std::string> getOwnText(const engine::Node& node);
/// That, or the only text shown inside the node, such as a button's title.
std::optional<std::string> getText(const engine::Node& node);
/// Without the colon at its end; empty for a node that has none.
std::string getCallbackName(const engine::Node& node);
/// Nothing unless the node is a control or a menu item, or lies in one.
std::optional<bool> isEnabled(const engine::Node& node);
/// The name of a sprite's frame or file; empty when there is none.
std::string getPictureName(const engine::Node& node);
/// The node's centre, or that of its part in view; nothing when the screen or a scroll view cuts it off entirely.
std::optional<engine::Point> findTouchPoint(const engine::Node& node);

/// One line: name, callback, class, text and box.
std::string describe(const engine::Node& node);
std::string dumpScreen();

} // namespace test::playing
