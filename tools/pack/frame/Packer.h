/// Brings a content folder up to date with its sources.
#pragma once

#include "tools/pack/frame/Step.h"

namespace pack {

struct PackOptions {
    Path sourceFolder;
    Path contentFolder;
    unsigned threads = 1;
    std::string programStamp = {}; ///< Stands in for the version of a job that names none.
};

struct PackReport {
    std::vector<std::string> jobsRun;  ///< As "step/job".
    std::vector<std::string> mistakes; ///< Each "file:line: error: what".
    size_t filesRemoved = 0;
};

/// Plans every step, runs the jobs that are out of date and removes the files that no job makes any more.
PackReport packContent(const std::vector<Step>& steps, const PackOptions& options);

} // namespace pack
