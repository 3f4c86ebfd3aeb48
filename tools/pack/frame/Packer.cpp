/*
 * Compares the fingerprint of each job with the one in the ledger, runs the jobs that differ and
 * then tidies the content folder. Planning happens on one thread and fills `m_after` with the
 * entries to keep and `m_tasks` with the work. Only then do the worker threads start, and each
 * changes just the task it has picked. Once they have joined, the results are merged, clashes
 * found, stale files removed and the ledger written, in that order. Mistakes from planning and
 * from jobs are gathered in the report instead of ending the run.
 */
#include "tools/pack/frame/Packer.h"

#include "tools/pack/frame/Ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace pack {
namespace {

namespace fs = std::filesystem;

/// A job that has to run, and what came of it.
class Task : public Output {
public:
    Task(std::string id, Job job, std::string fingerprint, Path contentFolder)
        : m_id(std::move(id)),
          m_job(std::move(job)),
          m_entry{std::move(fingerprint), {}},
          m_contentFolder(std::move(contentFolder)) {}

    const std::string& getId() const { return m_id; }
    const LedgerEntry& getEntry() const { return m_entry; }
    const std::string& getMistake() const { return m_mistake; }

    void run() {
        // An exception that left a worker thread would end the program, so it is kept as text
        // until finish() collects it.
        try {
            m_job.run(*this);
        } catch (const Mistake& mistake) {
            m_mistake = mistake.what();
        } catch (const std::exception& failure) {
            // Other exceptions carry no place, so the first input of the job is named, or its id
            // when it has none.
            m_mistake = Mistake(getPlace(), failure.what()).what();
        }
        if (!m_mistake.empty()) {
            // A real fingerprint has 16 digits, so an empty one never matches and the job runs
            // again. Files written before the failure stay listed.
            m_entry.fingerprint.clear();
        }
    }

    void write(const std::string& name, std::string_view bytes) override {
        // Gives each file one spelling, because outputs are later compared as strings:
        // "a/../b.bin" becomes "b.bin". What climbs out keeps its dots in front: "a/../../b.bin"
        // becomes "../b.bin" and is refused.
        const Path relative = Path(name).lexically_normal();
        if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
            throw Mistake(getPlace(), fmt::format("\"{}\" lies outside the content folder", name));
        }
        writeFile(m_contentFolder / relative, bytes);
        m_entry.outputs.push_back(relative.string());
    }

private:
    Place getPlace() const { return {m_job.inputs.empty() ? Path(m_id) : m_job.inputs.front()}; }

    std::string m_id;
    Job m_job;
    LedgerEntry m_entry;
    Path m_contentFolder;
    std::string m_mistake;
};

class PackRun {
public:
    explicit PackRun(const PackOptions& options) : m_options(options), m_before(readLedger(options.contentFolder)) {}

    void plan(const Step& step) {
        try {
            Plan plan(m_options.sourceFolder);
            step.plan(plan);
            for (Job& job : plan.getJobs()) {
                const std::string id = step.name + '/' + job.name;
                consider(id, std::move(job));
            }
        } catch (const std::exception& mistake) {
            m_report.mistakes.emplace_back(mistake.what());
            // Its files stay: once the mistake is mended, most of them will be up to date.
            for (const auto& entry : m_before) {
                if (entry.first.starts_with(step.name + '/')) {
                    // insert() leaves an entry alone that consider() has already made, so only the
                    // jobs that were not reached fall back to the last run.
                    m_after.insert(entry);
                }
            }
        }
    }

    PackReport finish() {
        runTasks();
        for (const Task& task : m_tasks) {
            // Replaces the empty entry that consider() put there.
            m_after[task.getId()] = task.getEntry();
            m_report.jobsRun.push_back(task.getId());
            // A mistake in a shared source comes up in every job that reads it.
            if (!task.getMistake().empty() &&
                std::count(m_report.mistakes.begin(), m_report.mistakes.end(), task.getMistake()) == 0) {
                m_report.mistakes.push_back(task.getMistake());
            }
        }
        // This has to come before the comparison below, because claimOutputs() may clear
        // fingerprints and the ledger must record that.
        removeStaleFiles(claimOutputs());
        if (m_after != m_before) {
            writeLedger(m_options.contentFolder, m_after);
        }
        return m_report;
    }

private:
    void consider(const std::string& id, Job job) {
        if (m_after.contains(id)) {
            throw Mistake({job.inputs.empty() ? Path(id) : job.inputs.front()}, "a second source makes " + id);
        }
        // Throws when an input cannot be read. Nothing is stored for the job by then, so plan()
        // can carry over its old entry.
        std::string fingerprint = fingerprintOf(job);
        const auto known = m_before.find(id);
        if (known != m_before.end() && known->second.fingerprint == fingerprint && outputsExist(known->second)) {
            // The old outputs come along, so claimOutputs() still finds a maker for them and they
            // are not removed as stale.
            m_after[id] = known->second;
        } else {
            // Reserves the id, so that a second job of the same name is caught above although the
            // first has not run yet.
            m_after[id] = {};
            m_tasks.emplace_back(id, std::move(job), std::move(fingerprint), m_options.contentFolder);
        }
    }

    /// By content, not by time: switching branches touches files without changing them.
    std::string fingerprintOf(const Job& job) {
        const std::hash<std::string> hash;
        std::string all = job.version.empty() ? m_options.programStamp : job.version;
        for (const Path& input : job.inputs) {
            // An input shared by several jobs is read and hashed once a run. The path is part of
            // the digest, so a renamed input changes the fingerprint as well.
            std::string& digest = m_digests[input.string()];
            if (digest.empty()) {
                digest = fmt::format("\n{} {}", input.string(), hash(readFile(input)));
            }
            all += digest;
        }
        return fmt::format("{:016x}", hash(all));
    }

    bool outputsExist(const LedgerEntry& entry) const {
        return std::all_of(entry.outputs.begin(), entry.outputs.end(),
                           [this](const std::string& name) { return fs::exists(m_options.contentFolder / name); });
    }

    void runTasks() {
        std::atomic<size_t> next = 0;
        // Eight threads for three tasks give three workers, zero threads count as one, and without
        // tasks no worker starts.
        std::vector<std::thread> workers(std::min<size_t>(std::max(m_options.threads, 1u), m_tasks.size()));
        for (std::thread& worker : workers) {
            worker = std::thread([&] {
                // Each `next++` hands out an index once, so no two workers share a task. `m_tasks`
                // must not grow meanwhile, as there is no lock.
                for (size_t index = next++; index < m_tasks.size(); index = next++) {
                    m_tasks[index].run();
                }
            });
        }
        for (std::thread& worker : workers) {
            worker.join();
        }
    }

    /// The job of every file. Two that make the same file are a mistake, and both run again next time.
    std::map<std::string, std::string> claimOutputs() {
        std::map<std::string, std::string> makers;
        for (auto& [id, entry] : m_after) {
            for (const std::string& output : entry.outputs) {
                // emplace() does not overwrite, so the job whose id sorts first stays the maker.
                const auto [maker, isFirst] = makers.emplace(output, id);
                if (!isFirst) {
                    m_report.mistakes.emplace_back(
                        Mistake({output}, fmt::format("is made by both {} and {}", maker->second, id)).what());
                    entry.fingerprint.clear();
                    // This entry was visited earlier in the loop, so the lookup adds nothing to
                    // the map being walked.
                    m_after[maker->second].fingerprint.clear();
                }
            }
        }
        return makers;
    }

    /// Only files that an earlier run made are removed, so a wrong content folder loses nothing.
    void removeStaleFiles(const std::map<std::string, std::string>& makers) {
        for (const auto& [id, entry] : m_before) {
            for (const std::string& output : entry.outputs) {
                std::error_code gone;
                // With an error code, a file that is already gone gives false instead of an
                // exception and is not counted.
                if (!makers.contains(output) && fs::remove(m_options.contentFolder / output, gone)) {
                    ++m_report.filesRemoved;
                }
            }
        }
    }

    // Held by reference, so the options must outlive the run, as they do in packContent().
    const PackOptions& m_options;
    const Ledger m_before;
    Ledger m_after;
    std::map<std::string, std::string> m_digests;
    std::vector<Task> m_tasks;
    PackReport m_report;
};

} // namespace

PackReport packContent(const std::vector<Step>& steps, const PackOptions& options) {
    PackRun run(options);
    for (const Step& step : steps) {
        run.plan(step);
    }
    return run.finish();
}

} // namespace pack
