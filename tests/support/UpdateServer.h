/// A resource update server on loopback.
#pragma once

#include "tests/support/LoopbackServer.h"

namespace test {

class UpdateServer : public LoopbackServer {
public:
    struct File {
        std::string name;
        std::string content;
    };

    /// One download. A path that ends in ".zip" is served as an archive of the files, any other as the first file.
    struct Package {
        std::string path;
        std::vector<File> files;
        std::string listedUrl{}; ///< What the list gives as the address, if not this server's `path`.
    };

    struct Release {
        std::string version; ///< Clients start at 1.0.0 and refuse another first number.
        std::vector<Package> packages;
        std::string upgradeUrl{};
    };

    static constexpr const char* kCheckPath = "/check";

    std::string checkUrl() const { return url(kCheckPath); }
    /// Serves the packages, and their list at `checkUrl`. Names and addresses go into the XML as they are.
    void publish(const Release& release);
};

} // namespace test
