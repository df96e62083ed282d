#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/random.h"
#include "platform/ads/simulated_ad_screen.h"

namespace platform::ads {

// Whether a load finds an ad: every time, never, or by the seeded random numbers (three in four).
enum class FillMode { Always, Never, Sometimes };
// When a rewarded video that ran to its end grants its reward: with the close, a while after it,
// or not at all.
enum class RewardTiming { OnClose, Late, Never };
// Callbacks come at the next pump (on the main thread, as the real SDKs deliver them), or inside
// the call that caused them.
enum class Delivery { Pumped, Immediate };

// What a simulated SDK throws from a call the test told to fail.
class SimulatedSdkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The part every simulated network shares: the control surface tests and the scenario runner set,
// the call log, and the callbacks waiting for their time. Main thread only.
class SimulatedNetwork {
public:
    SimulatedNetwork(std::string name, const core::Clock& clock, SimulatedAdScreen& screen, std::uint64_t seed = 1);

    // ---- control surface
    FillMode fill = FillMode::Always;
    // Taken one per load before `fill` is asked: true fills, false does not.
    std::deque<bool> scriptedFills;
    // How long a load takes, in real seconds.
    double loadSeconds = 1;
    RewardTiming reward = RewardTiming::OnClose;
    double rewardDelaySeconds = 0;  // for RewardTiming::Late, after the close
    Delivery delivery = Delivery::Pumped;
    // Calls (by name, as in the log) that throw SimulatedSdkError.
    std::set<std::string> throwingCalls;
    // Every call made on the SDK, in order: "name" or "name(arguments)". Keys and tokens may
    // appear here; nothing of it reaches the platform log.
    std::deque<std::string> calls;
    // The log keeps the latest calls only, so a long run stays small.
    std::size_t callLogCapacity = 10000;

    void Seed(std::uint64_t seed) { _random.Seed(seed); }
    // Drops every callback still waiting (a test's end, a relaunch).
    void Reset();
    // Once a frame, on the main thread: delivers the callbacks that are due.
    void Pump();
    std::size_t PendingCallbacks() const { return _pending.size(); }

    // ---- for the SDK implementations
    const std::string& Name() const { return _name; }
    SimulatedAdScreen& Screen() { return _screen; }
    const SimulatedAdScreen& Screen() const { return _screen; }
    double Now() const { return _clock.RealtimeSinceStartup(); }
    // Logs the call; throws if the tests said it fails.
    void Record(const std::string& name, const std::string& arguments = {});
    bool NextFill();
    // `fn` at the first pump `seconds` of real time from now.
    void After(double seconds, std::function<void()> fn);
    // A callback: now (Immediate) or at the next pump.
    void Deliver(std::function<void()> fn);

private:
    struct Pending {
        double due;
        std::uint64_t sequence;
        std::function<void()> fn;
    };
    std::string _name;
    const core::Clock& _clock;
    SimulatedAdScreen& _screen;
    core::Random _random;
    std::vector<Pending> _pending;
    std::uint64_t _sequence = 0;
};

}  // namespace platform::ads
