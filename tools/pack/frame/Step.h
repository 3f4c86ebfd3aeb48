/// A step turns one kind of source into content. It lives in one file of steps/ and registers itself:
///
///     void planNotes(Plan& plan) {
///         for (const Path& source : plan.findSources("notes", ".txt")) {
///             plan.add({.name = source.stem().string(), .inputs = {source}, .run = [source](Output& output) {
///                 output.write("notes/" + source.stem().string() + ".bin", convert(readFile(source)));
///             }});
///         }
///     }
///     const StepRegistration kStep("notes", planNotes);
///
/// Planning happens on every build, so it should be cheap; the work belongs in the jobs.
#pragma once

#include "tools/pack/frame/Files.h"
#include "tools/pack/frame/Mistake.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// Takes the files that a job makes.
class Output {
public:
    virtual ~Output() = default;

    /// `name` is relative to the content folder. A name that another job has made too is a mistake.
    virtual void write(const std::string& name, std::string_view bytes) = 0;
};

/// The unit of rebuilding. It runs, beside other jobs, when an input changed or one of its files is gone.
struct Job {
    std::string name;              ///< Unique within the step.
    std::vector<Path> inputs = {}; ///< Every file that `run` reads.
    /// Empty: the job also runs again whenever the packer is relinked, which is the safe choice. A slow job names a
    /// version of its code here instead, with whatever else besides `inputs` decides its result.
    std::string version = {};
    std::function<void(Output&)> run = {};
};

/// The jobs of one step.
class Plan {
public:
    explicit Plan(Path sourceFolder) : m_sourceFolder(std::move(sourceFolder)) {}

    const Path& getSourceFolder() const { return m_sourceFolder; }

    /// The files at any depth below a subfolder of the sources whose names end with `suffix`, sorted.
    std::vector<Path> findSources(std::string_view subfolder, std::string_view suffix = {}) const;

    void add(Job job) { m_jobs.push_back(std::move(job)); }
    std::vector<Job>& getJobs() { return m_jobs; }

private:
    Path m_sourceFolder;
    std::vector<Job> m_jobs;
};

struct Step {
    std::string name;
    std::function<void(Plan&)> plan;
};

/// Define one at namespace scope to add a step to the packer.
struct StepRegistration {
    StepRegistration(std::string name, std::function<void(Plan&)> plan);
};

const std::vector<Step>& getRegisteredSteps();

} // namespace pack
