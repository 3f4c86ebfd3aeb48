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
    /// Notes nothing from now on. Random moves reach a window by chance and check nothing of it, so that what they
    /// bring on screen is no proof that a script reaches it.
    void stop() { m_isStopped = true; }
    const std::set<std::string>& getNames() const { return m_shown; }

private:
    void lookInto(const engine::Node& node);

    std::string m_file;
    std::unordered_map<std::type_index, const std::string*> m_registered;
    std::set<std::string> m_shown;
    bool m_isStopped = false;
};

} // namespace test::playing
