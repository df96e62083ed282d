/*
 * Checks the naming rules for analytics events and how the in-memory service holds, sends or drops
 * them. An event with a bad name is refused with an error; a good one waits until collection is
 * enabled and then appears in the service's events. Start reports take another path: they go
 * through the main-thread queue and arrive when it is drained.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/tasks/main_thread_queue.h"
#include "platform/analytics/analytics_names.h"
#include "platform/analytics/memory_analytics_service.h"

namespace platform {
namespace {

TEST(AnalyticsNames, FollowTheServiceRules) {
    // Forty characters is the longest name accepted, so one more is refused. The last case holds
    // the two UTF-8 bytes of an accented letter, since letters outside ASCII don't count.
    const std::string forty(40, 'a');
    struct Case {
        std::string name;
        bool valid;
    } cases[] = {
        {"coins_earned", true},
        {"pet_book_get1animal", true},
        {"A", true},
        {forty, true},
        {forty + "a", false},
        {"", false},
        {"1st_event", false},
        {"_private", false},
        {"has space", false},
        {"has-dash", false},
        {"dot.ted", false},
        {"caf\xc3\xa9", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidAnalyticsName(c.name), c.valid) << '"' << c.name << '"';
}

struct MemoryService : ::testing::Test {
    core::MainThreadQueue queue;
    MemoryAnalyticsService service{queue};
    core::CapturingLogSink log;
};

TEST_F(MemoryService, ABadEventOrParameterNameIsLoggedAsAnErrorAndNotSent) {
    service.SetAnalyticsCollectionEnabled(true);
    service.LogEvent({"bad-name", {{"amount", std::int64_t{1}}}});
    // One bad parameter name drops the whole event, including its valid amount; that is why
    // amount=1 is absent from the lines below.
    service.LogEvent({"good_name", {{"amount", std::int64_t{1}}, {"bad name", std::string("x")}}});
    service.LogEvent({"good_name", {{"amount", std::int64_t{2}}}});
    EXPECT_EQ(service.Lines(), (std::vector<std::string>{"good_name amount=2"}));
    EXPECT_EQ(
        log.Count(core::LogLevel::Error, "Analytics event not sent: event name \"bad-name\" breaks the naming rules"),
        1);
    EXPECT_TRUE(log.Contains("parameter name \"bad name\" of event good_name"));
}

TEST_F(MemoryService, AHeldStartReportsOnTheQueueAndEventsWaitForCollection) {
    service.HoldStart();
    service.SetStartResult(DependencyStatus::UnavailableUpdating);
    std::vector<DependencyStatus> reported;
    service.CheckAndFixDependencies([&](DependencyStatus s) { reported.push_back(s); });
    service.LogEvent({"waiting", {{"ratio", 0.25}}});
    queue.Drain();
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(service.StartsWaiting(), 1u);

    service.FinishStart();
    EXPECT_TRUE(reported.empty()) << "the report runs from the queue, not inside FinishStart";
    queue.Drain();
    EXPECT_EQ(reported, std::vector<DependencyStatus>{DependencyStatus::UnavailableUpdating});
    // The finished start doesn't release the waiting event. Enabling collection does, even though
    // the start reported UnavailableUpdating.
    EXPECT_TRUE(service.events.empty());

    service.SetAnalyticsCollectionEnabled(true);
    EXPECT_EQ(service.Lines(), (std::vector<std::string>{"waiting ratio=0.25"}));
}

TEST_F(MemoryService, EventsHeldWithoutCollectionAreBoundedWithOneWarning) {
    // Five events more than fit are logged. Those that arrive once the limit is reached are
    // dropped, and the five drops share one log line.
    for (std::size_t i = 0; i < SimulatedAnalyticsService::kMaxHeldEvents + 5; ++i)
        service.LogEvent({"held", {{"i", static_cast<std::int64_t>(i)}}});
    EXPECT_EQ(service.HeldEvents(), SimulatedAnalyticsService::kMaxHeldEvents);
    EXPECT_EQ(log.Lines().size(), 1u);
    service.SetAnalyticsCollectionEnabled(true);
    ASSERT_EQ(service.events.size(), SimulatedAnalyticsService::kMaxHeldEvents);
    EXPECT_EQ(service.Lines().front(), "held i=0") << "the oldest are kept";
}

}  // namespace
}  // namespace platform
