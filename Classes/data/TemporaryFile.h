/// Owns a path, and deletes whatever file is still there at the end.
#pragma once

#include <string>
#include <string_view>

namespace zolta {

class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : m_path(std::move(path)) {}
    TemporaryFile(TemporaryFile&& other) noexcept;
    ~TemporaryFile();

    /// An unused path in the folder of `target`: a file written there can replace the target in one step.
    static TemporaryFile beside(std::string_view target);

    const std::string& getPath() const { return m_path; }
    bool renameTo(const std::string& target) const;

private:
    std::string m_path;
};

} // namespace zolta
