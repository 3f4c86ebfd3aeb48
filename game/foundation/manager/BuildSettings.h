/// The addresses of the services around the game. A deployment overrides them in its settings file.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/files/Configuration.h"

namespace game::build_settings {

inline constexpr Setting kApplicationId{"application.id", "com.dunmo.vokratw"};
inline constexpr Setting kDisplayName{"app.name", "Tovra"};
inline constexpr Setting kUpdateUrl{"update.url", "https://update.tovra.example/check"};
inline constexpr Setting kPassportUrl{"passport.url", "https://passport.tovra.example/"};
inline constexpr Setting kDevPassportUrl{"passport.dev_url", "https://passport-dev.tovra.example/"};
inline constexpr Setting kSiteUrl{"site.url", "https://tovra.example/"};
inline constexpr Setting kHelpUrl{"help.url", "https://tovra.example/help"};
inline constexpr Setting kCommunityUrl{"community.url", "https://tovra.example/community"};
/// The application's page in the store, unless the server names one.
inline constexpr Setting kStoreUrl{"store.url", "https://tovra.example/download"};

inline std::string get(const Setting& setting) {
    return Configuration::getInstance().get(setting);
}

} // namespace game::build_settings
