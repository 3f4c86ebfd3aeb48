/*
 * Keeps a copy of the library's text fields, changed from two sides: receive() applies the
 * library's messages, while typing goes through replaceText(), which applies the field's limits
 * and reports the result. Both directions carry JSON with the fields listed under "all". At most
 * one field has the focus, and editing does nothing without it.
 */
#include "desktop/java/TextFields.h"

#include "Classes/data/Json.h"
#include "Classes/widgets/ZEditBox.h"
#include "jni/runframe/Natives.h"
#include "platform/core/DataView.h"
#include "platform/text/Utf8.h"

#include <utility>

namespace desktop {
namespace {

using zolta::ViewMessage;

// Bits of one number: a feature of 6 is a single-line password field.
enum Feature { kSingleLine = 2, kPassword = 4, kNumeric = 8 };

TextField parseField(engine::DataView item) {
    const int features = item["feature"].asInt();
    return {.box = {{item["x"].asFloat(), item["y"].asFloat()}, {item["w"].asFloat(), item["h"].asFloat()}},
            .text = item["text"].asString(),
            .hint = item["hint"].asString(),
            .fontSize = item["fs"].asInt(),
            .textColor = item["fc"].asUnsigned(),
            .hintColor = item["hc"].asUnsigned(),
            .maxLength = item["len"].asInt(),
            .isVisible = item["visible"].asBool(),
            .isSingleLine = (features & kSingleLine) != 0,
            .isPassword = (features & kPassword) != 0,
            .isNumeric = (features & kNumeric) != 0};
}

} // namespace

void TextFields::receive(ViewMessage code, std::string_view json) {
    for (const engine::DataView item : engine::DataView(zolta::dictionaryFromJSON(json))["all"]) {
        const int id = item["id"].asInt();
        const auto known = m_fields.find(id);
        // These three replace the whole field, typed text included, and create it if the id is
        // new. The other codes skip an unknown id.
        if (code == ViewMessage::Create || code == ViewMessage::Show || code == ViewMessage::Refresh) {
            m_fields[id] = parseField(item);
        } else if (known == m_fields.end()) {
            continue;
        } else if (code == ViewMessage::Text) {
            known->second.text = item["text"].asString();
        } else if (code == ViewMessage::Hide) {
            known->second.isVisible = false;
        } else if (code == ViewMessage::Remove) {
            m_fields.erase(known);
        }
    }
    // Checked after the whole message, so a field hidden and shown again within it keeps the
    // focus. No EditingEnded is sent here: report() reads the field, which may already be erased.
    if (m_focus && !(m_fields.contains(*m_focus) && m_fields.at(*m_focus).isVisible)) {
        m_focus.reset();
    }
}

std::optional<int> TextFields::findAt(engine::Point pixel) const {
    // Goes from the highest id down, so where visible fields overlap, the highest id wins.
    for (auto field = m_fields.rbegin(); field != m_fields.rend(); ++field) {
        if (field->second.isVisible && field->second.box.contains(pixel)) {
            return field->first;
        }
    }
    return std::nullopt;
}

void TextFields::setFocus(std::optional<int> id) {
    // The new focus is in place before the report goes out. Setting the same id again reports
    // nothing. A new id must belong to a known field, since the editing methods look it up with
    // at().
    if (const auto previous = std::exchange(m_focus, id); previous && previous != id) {
        report(ViewMessage::EditingEnded, *previous);
    }
}

void TextFields::insert(std::string_view typed) {
    if (m_focus) {
        replaceText(m_fields.at(*m_focus).text + std::string(typed));
    }
}

void TextFields::deleteBackward() {
    if (m_focus) {
        replaceText(engine::utf8::withoutLastCharacter(m_fields.at(*m_focus).text));
    }
}

void TextFields::replaceText(std::string_view typed) {
    if (!m_focus) {
        return;
    }
    TextField& field = m_fields.at(*m_focus);
    std::string text(typed);
    // Filtering comes before the length limit, so dropped characters use up none of it: "12a34" in
    // a numeric field of length 3 becomes "1234", then "123".
    std::erase_if(text, [&field](char c) {
        return (field.isNumeric && (c < '0' || c > '9')) || (field.isSingleLine && c == '\n');
    });
    if (field.maxLength > 0) {
        // The limit counts characters but resize() takes bytes, so the size of the permitted
        // beginning is used and no character is split.
        text.resize(engine::utf8::firstCharacters(text, static_cast<std::size_t>(field.maxLength)).size());
    }
    // An edit that changes nothing, such as a letter typed into a numeric field, sends no message.
    if (text != field.text) {
        field.text = std::move(text);
        report(ViewMessage::Text, *m_focus);
    }
}

void TextFields::report(ViewMessage code, int id) const {
    const zolta::Params item{{"type", zolta::ZEditBox::kViewType}, {"id", id}, {"text", m_fields.at(id).text}};
    zolta::natives::command(static_cast<int>(code), zolta::dictionaryToJSON(zolta::Params{{"all", std::vector{item}}}));
}

} // namespace desktop
