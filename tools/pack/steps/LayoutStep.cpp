/// Compiles layouts/**/*.xml; see docs/layouts.md.
#include "tools/pack/frame/Step.h"
#include "tools/pack/layout/LayoutCompiler.h"

#include <memory>

namespace pack {
namespace {

void planLayouts(Plan& plan) {
    // The shared templates are read here, once, so that a mistake in them is not reported by every layout.
    const auto templates = std::make_shared<Templates>();
    std::vector<Path> templateFiles;
    std::vector<Path> layoutFiles;
    for (const Path& source : plan.findSources("layouts", ".xml")) {
        if (const std::string xml = readFile(source); xml.find("</templates>") != std::string::npos) {
            templates->addShared(parseElements(xml, source));
            templateFiles.push_back(source);
        } else {
            layoutFiles.push_back(source);
        }
    }

    for (const Path& source : layoutFiles) {
        Job job{.name = source.lexically_relative(plan.getSourceFolder()).string(), .inputs = templateFiles};
        job.inputs.push_back(source);
        job.run = [source, templates](Output& output) {
            output.write(getLayoutPath(source.stem().string()), compileLayout(readFile(source), source, *templates));
        };
        plan.add(std::move(job));
    }
}

const StepRegistration kStep("layouts", planLayouts);

} // namespace
} // namespace pack
