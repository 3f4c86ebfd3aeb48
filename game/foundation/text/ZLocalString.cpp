/*
 * Looks up texts by key in a plist table and puts them into node trees. Every lookup goes through
 * findLocalString, which reads the default table on first use; createWithPlist fills the table
 * beforehand, so its object never reads the default. replaceString walks a tree and leaves it to
 * localiseIfKey whether a shown text is a key. getLocalResName is separate from the table and only
 * builds resource names.
 */
#include "game/foundation/text/ZLocalString.h"

#include "platform/controls/Button.h"
#include "platform/controls/EditBox.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/core/String.h"
#include "platform/files/FileUtils.h"
#include "platform/files/Plist.h"
#include "platform/text/Label.h"

namespace game {
namespace {

constexpr std::string_view kLanguageSuffix = "_th";

Ref<Dictionary> readTable(std::string_view name) {
    const std::string path = ZLocalString::getLocalPath().append(name);
    const Ref<Dictionary> table = FileUtils::getInstance().isFileExist(path) ? readPlist(path) : nullptr;
    // An empty table stands in for a missing file, so m_table is set either way and the file is
    // not looked for at each lookup.
    return table ? table : make<Dictionary>();
}

/// Keys look like "ZCOM_TIP_MSG"; layouts also hold numbers, signs and sample words that code replaces later.
bool looksLikeKey(std::string_view shown) {
    // "ZCOM_NO1" passes; "Z1" fails for want of an underscore, and "Zoe_1" for its lower-case
    // letters.
    return shown.starts_with('Z') && shown.find('_') != std::string_view::npos &&
           shown.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string_view::npos;
}

} // namespace

ZLocalString* ZLocalString::getInstance() {
    return &immortal<ZLocalString>();
}

ZLocalString* ZLocalString::createWithPlist(std::string_view name) {
    ZLocalString* strings = create<ZLocalString>();
    strings->m_table = readTable(name);
    return strings;
}

std::string ZLocalString::getLocalResName(std::string_view name) {
    std::string variant(name);
    if (name.find(kLanguageSuffix) == std::string_view::npos) {
        // "card.png" becomes "card_th.png". Without a dot, find gives npos, min falls back to the
        // length, and the suffix goes at the end. With several dots it goes before the first.
        variant.insert(std::min(name.find('.'), name.size()), kLanguageSuffix);
    }
    return variant;
}

// The result points into the table's own string, so it must not outlive the table. An entry that
// is not a string counts as missing.
const std::string* ZLocalString::findLocalString(std::string_view key) {
    if (!m_table) {
        m_table = readTable("LocalString.plist");
    }
    const auto* found = dynamic_cast<const String*>(m_table->find(key));
    return found ? &found->getText() : nullptr;
}

std::string ZLocalString::getLocalString(std::string_view key) {
    if (const std::string* found = findLocalString(key)) {
        return *found;
    }
    reportContentMistake("No text for the key \"{}\"", key);
    return std::string(key);
}

std::string ZLocalString::localiseIfKey(const std::string& shown) {
    // A text shaped like a key goes to getLocalString even when the table lacks it, so that the
    // gap is reported. Any other text is replaced only if the table has it, and otherwise stays
    // without a report.
    return looksLikeKey(shown) || findLocalString(shown) ? getLocalString(shown) : shown;
}

void ZLocalString::replaceString(Node* node) {
    // Ends the walk at an edit box, so neither its content nor its children are changed.
    if (!node || dynamic_cast<EditBox*>(node)) {
        return;
    }
    if (auto* button = dynamic_cast<Button*>(node)) {
        // The normal title is written to every state in kControlStates, so a different title set
        // for another of them is lost.
        const std::string title = localiseIfKey(button->getTitleForState(ControlState::Normal));
        for (const ControlState state : kControlStates) {
            button->setTitleForState(title, state);
        }
    } else if (auto* label = dynamic_cast<Label*>(node)) {
        label->setString(localiseIfKey(label->getString()));
    } else {
        for (Node* child : node->getChildren()) {
            replaceString(child);
        }
    }
}

std::string localstr(std::string_view key) {
    return ZLocalString::getInstance()->getLocalString(key);
}

} // namespace game
