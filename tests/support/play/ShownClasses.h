/// Which registered windows and cells came on screen during a run, for the check that play scripts reach them all.
#pragma once

#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {
class Node;
}

namespace test::playing {

class ShownClasses {
public:
    /// Records nothing when `file` is empty; otherwise removes the file and writes the names there, one a line,
    /// when it ends.
    explicit ShownClasses(std::string file);
    ~ShownClasses();
    ShownClasses(const ShownClasses&) = delete;
    ShownClasses& operator=(const ShownClasses&) = delete;

    /// Notes the registered classes among the nodes that the running scene shows now.
    void look();

private:
    void lookInto(const engine::Node& node);

    std::string m_file;
    std::unordered_map<std::type_index, const std::string*> m_registered;
    std::set<std::string> m_shown;
};

} // namespace test::playing
