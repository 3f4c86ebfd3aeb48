/// Marks a job of another thread whose outcome the main thread is going to see: a picture, a download.
#pragma once

namespace engine {

/// Make one when the job is queued and let it die once the outcome has been handed over. The game never waits for
/// it; a run in game time does, between two frames, so that the outcome arrives at the same frame on any machine.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(const BackgroundWork&);
    BackgroundWork& operator=(const BackgroundWork&) = default;
    ~BackgroundWork();

    static bool isPending();
};

} // namespace engine
