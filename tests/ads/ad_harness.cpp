/*
 * Connects the ad system to the simulated SDKs and drives an installation to its end by running
 * frames.
 */
#include "ad_harness.h"

#include <gtest/gtest.h>

#include "ads/networks/registrations.h"

namespace ads::test {

std::vector<AdSystemInitializerAttribute> AdHarness::GameRegistrations() {
    return GameAdRegistrations(runtime, {ironSource, kidoz, superAwesome});
}

void AdHarness::Install(std::vector<AdSystemInitializerAttribute> registrations) {
    system = std::make_unique<AdSystem>(runtime, std::move(registrations), appRunning);
    bool done = false;
    // The outcome is ignored: a cancelled installation counts as ended too, and tests look at
    // InitState.
    core::Spawn(system->Lifetime(), system->InstallAsync(), [&done](const core::Outcome<void>&) { done = true; });
    // Gives up after 30 s of stepped time. The assertion leaves only Install, so the calling test
    // goes on.
    ASSERT_TRUE(RunUntil([&] { return done; })) << "the installation did not end";
}

}  // namespace ads::test
