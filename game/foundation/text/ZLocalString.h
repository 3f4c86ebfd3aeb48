/// The texts of the game by key, and the language variants of its resources.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/Format.h"
#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class Dictionary;
class Node;
} // namespace engine

namespace game {

class ZLocalString : public Object {
public:
    /// The main table, "LocalString.plist". It is read on first use and kept for the process.
    static ZLocalString* getInstance();
    /// Another table of the language folder; empty when there is no such file.
    static ZLocalString* createWithPlist(std::string_view name);

    static std::string getLocalPath() { return "lang/th/"; }
    /// "ui/local960.plist" becomes "ui/local960_th.plist". A name without a dot gets the suffix at its end.
    static std::string getLocalResName(std::string_view name);

    /// A key without a text is a content mistake and stands for itself.
    std::string getLocalString(std::string_view key);
    /// For what may or may not be a key: null when the table lacks it.
    const std::string* findLocalString(std::string_view key);

    /// Localises the labels and button titles of a freshly read layout. Texts that are no keys stay as they are.
    void replaceString(Node* node);

private:
    std::string localiseIfKey(const std::string& shown);

    Ref<Dictionary> m_table;
};

std::string localstr(std::string_view key);

/// The text of a key, as it stands.
inline std::string text(std::string_view key) {
    return localstr(key);
}

/// The text of a key with its printf conversions filled in: `text("ZLV_HUI", stage + 1)`.
template <class First, class... Rest>
std::string text(std::string_view key, const First& first, const Rest&... rest) {
    return formatChecked(localstr(key), first, rest...);
}

} // namespace game
