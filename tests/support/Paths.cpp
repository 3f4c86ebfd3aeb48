/*
 * Gives the folders fixed at build time by two macros, and makes and removes temporary ones.
 */
#include "tests/support/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace test {

std::filesystem::path sourceDir() {
    return SOURCE_DIR;
}

std::filesystem::path contentDir() {
    return CONTENT_DIR;
}

TempDir::TempDir() {
    std::string name = std::filesystem::temp_directory_path() / "tovra-XXXXXX";
    // Replaces the six X's in place, so `name` then holds the real path.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    m_path = name;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The overload with an error code does not throw, which a destructor must not do.
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace test
