/// Marks the place of a native text field, which the Java side lays over the game, and keeps that field in step.
#pragma once

#include "Classes/data/Params.h"
#include "platform/controls/EditBox.h"

namespace zolta {

/// The codes of the messages about text fields (docs/java-contract.md).
enum class ViewMessage {
    Create = -101,
    Remove = -102,
    Show = -103,
    Hide = -104,
    Refresh = -105,
    /// Comes only from the Java side.
    EditingEnded = -106,
    /// Goes both ways.
    Text = -108,
};

/// Once it has been described to the Java side, it reports each change of its size, visibility and text by itself.
class ZEditBox : public engine::EditBox {
public:
    /// The "type" of a text field in the messages.
    static constexpr int kViewType = 1;

    ZEditBox(engine::Size size, engine::Ref<engine::Node> background);

    /// The box's identity on the Java side. No two boxes of one run share it.
    int getID() const { return m_id; }
    bool isPassword() const { return getInputFlag() == engine::InputFlag::Password; }

    void setContentSize(engine::Size size) override;
    void setVisible(bool visible) override;
    void setText(std::string_view text) override;
    /// For a text that came from the Java side, which is not told of it again.
    void setTextEx(std::string_view text) { EditBox::setText(text); }
    void refresh() {}

    /// The visibility to go back to when the window is uncovered.
    void bakVisible() { m_bakVisible = isVisible(); }
    bool getBakVisible() const { return m_bakVisible; }
    void setBakVisible(bool visible) { m_bakVisible = visible; }

    /// The box's description for a message of that kind.
    Params toDictionary(ViewMessage message);
    /// Sends a message about this box alone.
    void send(ViewMessage message);

private:
    void report(ViewMessage message);
    int getFeatures() const;

    int m_id;
    bool m_bakVisible = false;
    bool m_isAnnounced = false;
};

} // namespace zolta
