/*
 * Hands out folders fixed at compile time by `CONTENT_DIR` and `REPLIES_DIR`.
 */
#include "desktop/Options.h"

namespace desktop {

std::string getDefaultContentFolder() {
    return CONTENT_DIR;
}

std::string getSampleRepliesFolder() {
    return REPLIES_DIR;
}

} // namespace desktop
