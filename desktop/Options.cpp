/*
 * Ties the shared flags to the fields of one `Options`, which must stay in place until parsing is
 * over, since the flags write through references to it. A flag that is not given leaves its field
 * at the default.
 */
#include "desktop/Options.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <regex>

namespace desktop {

void Options::addFlagsTo(CLI::App& app) {
    const auto setSize = [this](const std::string& text) {
        std::smatch sides;
        // Each side has two to four digits and no leading zero, so 10 to 9999, which `std::stoi`
        // cannot overflow. `1136x640` gives 1136 and 640.
        if (!std::regex_match(text, sides, std::regex("([1-9][0-9]{1,3})x([1-9][0-9]{1,3})"))) {
            throw CLI::ValidationError("--size takes a width and a height in pixels, such as 1136x640");
        }
        width = std::stoi(sides[1]);
        height = std::stoi(sides[2]);
    };
    // Appending keeps the order given, on which the layering of the sets depends.
    const auto addReplies = [this](const std::vector<std::string>& sets) {
        replies.insert(replies.end(), sets.begin(), sets.end());
    };
    app.add_option_function<std::string>("--size", setSize, "The screen in pixels (960x640)")->type_name("WxH");
    app.add_option("--content", content, "The packed content (the sample of this build)")->type_name("DIR");
    app.add_option_function<std::vector<std::string>>(
           "--replies", addReplies, "Replies to lay over the sample's: a folder, or a set such as newcomer")
        ->type_name("DIR")
        ->allow_extra_args(false);
    app.add_option("--data-dir", dataDir, "Where the player's settings and downloads are kept")->type_name("DIR");
    app.add_option("--settings", settings, "Lines of key = value: addresses, keys, the display name")
        ->type_name("FILE");
}

} // namespace desktop
