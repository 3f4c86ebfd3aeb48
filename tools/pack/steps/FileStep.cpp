/// Copies files/ into the content as it stands.
#include "tools/pack/frame/Step.h"

namespace pack {
namespace {

void planFiles(Plan& plan) {
    for (const Path& source : plan.findSources("files")) {
        const std::string name = source.lexically_relative(plan.getSourceFolder() / "files").string();
        plan.add({.name = name, .inputs = {source}, .run = [source, name](Output& output) {
                      output.write(name, readFile(source));
                  }});
    }
}

const StepRegistration kStep("files", planFiles);

} // namespace
} // namespace pack
