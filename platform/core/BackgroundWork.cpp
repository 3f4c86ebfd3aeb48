#include "platform/core/BackgroundWork.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<int> pendingJobs{0};

} // namespace

BackgroundWork::BackgroundWork() {
    ++pendingJobs;
}

BackgroundWork::BackgroundWork(const BackgroundWork&) : BackgroundWork() {}

BackgroundWork::~BackgroundWork() {
    --pendingJobs;
}

bool BackgroundWork::isPending() {
    return pendingJobs > 0;
}

} // namespace engine
