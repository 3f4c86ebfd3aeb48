/// The native text fields that the Java side lays over the game's edit boxes, and the typing into them.
#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zolta {
enum class ViewMessage;
}

namespace desktop {

struct TextField {
    engine::Rect box; ///< In pixels from the surface's top left corner.
    std::string text;
    std::string hint;
    int fontSize = 0;            ///< In pixels.
    std::uint32_t textColor = 0; ///< ARGB.
    std::uint32_t hintColor = 0;
    int maxLength = 0; ///< In characters; 0 is no limit.
    bool isVisible = false;
    bool isSingleLine = false;
    bool isPassword = false;
    bool isNumeric = false;
};

class TextFields {
public:
    /// Takes a message of the library.
    void receive(zolta::ViewMessage code, std::string_view json);

    const std::map<int, TextField>& getAll() const { return m_fields; }
    /// The id of the visible field at a pixel.
    std::optional<int> findAt(engine::Point pixel) const;

    std::optional<int> getFocus() const { return m_focus; }
    /// Ends the editing of the field that had the focus, which the library hears of.
    void setFocus(std::optional<int> id);

    /// These edit the field that has the focus, as far as its kind and length allow, and tell the library.
    void insert(std::string_view typed);
    void deleteBackward();
    void replaceText(std::string_view typed);

private:
    void report(zolta::ViewMessage code, int id) const;

    std::map<int, TextField> m_fields;
    std::optional<int> m_focus;
};

} // namespace desktop
