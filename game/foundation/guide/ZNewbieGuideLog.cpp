/*
 * Keeps two records: which guides are passed, stored through ZGameConfig, and the steps of the one
 * guide that was logged last, held in memory. Logging another guide replaces the second record.
 * updateLog() settles the first with the server in both directions.
 */
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/guide/ZNewbieGuide.h"
#include "platform/core/Singleton.h"

#include <algorithm>
#include <set>

namespace game {
namespace {

/// Kept in memory only.
struct StepLog {
    int guide = 0;
    std::set<int> steps;
};

StepLog& stepLog() {
    return immortal<StepLog>();
}

} // namespace

bool ZNewbieGuide::isPass(int guide) {
    return guide == 0 || ZGameConfig::getIntValue(guide) != 0;
}

bool ZNewbieGuide::isPass(int guide, int step) {
    return guide == stepLog().guide ? stepLog().steps.contains(step) : isPass(guide);
}

void ZNewbieGuide::log(int guide) {
    // Step 0 makes this the current guide without adding a step or reporting to the server.
    log(guide, 0);
    ZGameConfig::setConfig(guide, "1");
}

void ZNewbieGuide::log(int guide, int step) {
    if (guide != stepLog().guide) {
        stepLog() = {guide, {}};
    }
    if (step != 0) {
        stepLog().steps.insert(step);
    }
    if (step == 1) {
        logToSvr(guide, step);
    }
}

void ZNewbieGuide::logToSvr(int guide, int step) {
    post(ActionId::ReportGuideStep, {{"StepID", guide}, {"ItemID", step}});
    stopAIV();
}

void ZNewbieGuide::reset() {
    stepLog() = {};
}

void ZNewbieGuide::updateLog(DataView guideIds) {
    const std::vector<int> passedOnServer = guideIds.asInts();
    for (const auto& row : ZNewbie::newbies) {
        const int guide = row.first;
        const bool isKnownToServer = std::ranges::find(passedOnServer, guide) != passedOnServer.end();
        if (isKnownToServer && !isPass(guide)) {
            log(guide);
        } else if (!isKnownToServer && isPass(guide)) {
            logToSvr(guide, 1);
        }
    }
    // log() leaves the step record on the last guide added, with no steps, and isPass(guide, step)
    // would then deny a guide that is passed.
    reset();
}

} // namespace game
