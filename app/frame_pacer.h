#pragma once
#include <chrono>

namespace app {

// Keeps a loop at most at a given rate by sleeping to each frame's deadline. Where presenting
// already waits for the display (vsync) the deadline has passed by then and nothing sleeps. A frame
// that runs late starts the schedule afresh rather than leaving a debt that later frames would
// rush to pay.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(int framesPerSecond);

    // How long to wait, at `now`, before the next frame; moves the schedule on by one frame.
    Clock::duration Next(Clock::time_point now);
    // Sleeps for Next(now).
    void Wait();

private:
    Clock::duration _period;
    Clock::time_point _deadline{};
};

}  // namespace app
