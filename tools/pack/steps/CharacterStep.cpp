/// Compiles each folder of characters/ into a CHR file; see docs/characters.md.
#include "tools/pack/art/Manifest.h"
#include "tools/pack/characters/CharacterCompiler.h"
#include "tools/pack/frame/Step.h"

#include <future>
#include <memory>

namespace pack {
namespace {

// Adds one job for each folder of sources below characters/. The XML files beside those folders
// hold shared templates, which are all taken in before the first job is added, so the jobs find
// them complete.
void planCharacters(Plan& plan) {
    const Path folder = plan.getSourceFolder() / "characters";
    const std::vector<Path> manifests = plan.findSources("art", ".xml");
    const auto templates = std::make_shared<Templates>();
    std::vector<Path> sharedInputs = manifests;
    std::map<std::string, std::vector<Path>> characters;
    for (const Path& source : plan.findSources("characters", ".xml")) {
        if (source.parent_path() == folder) {
            templates->addShared(parseElements(readFile(source), source));
            sharedInputs.push_back(source);
        } else {
            characters[source.lexically_relative(folder).begin()->string()].push_back(source);
        }
    }

    // Read by the first job that needs it, as most builds run none.
    const std::shared_future<Catalogue> art =
        std::async(std::launch::deferred, readManifests, manifests, plan.getSourceFolder() / "tables");
    for (const auto& entry : characters) {
        Job job{.name = entry.first, .inputs = sharedInputs};
        job.inputs.insert(job.inputs.end(), entry.second.begin(), entry.second.end());
        // Each job has a copy of the shared future: the first get() reads the manifests, other
        // threads wait for it, and an exception from the reading is rethrown to each caller.
        job.run = [entry, templates, art](Output& output) {
            output.write("game/" + entry.first + ".chr", compileCharacter(entry.second, *templates, art.get()));
        };
        plan.add(std::move(job));
    }
}

const StepRegistration kStep("characters", planCharacters);

} // namespace
} // namespace pack
