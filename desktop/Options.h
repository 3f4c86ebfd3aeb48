/// The flags that the host and the play driver share.
#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace desktop {

/// The packed sample of this build, and the folder of the sample's reply sets.
std::string getDefaultContentFolder();
std::string getSampleRepliesFolder();

struct Options {
    int width = 960;
    int height = 640;
    std::string content = getDefaultContentFolder();
    /// Folders, or names of the sample's sets. Each lies over those before it, and all over the sample's default set.
    std::vector<std::string> replies;
    std::string dataDir;
    std::string settings;

    /// Parsing `app` then fills these options.
    void addFlagsTo(CLI::App& app);
};

} // namespace desktop
