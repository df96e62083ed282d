// The game's ad policy in the running game: the prompt, the cool-downs, the banner rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "ads/networks/ironsource/iron_source_banner_ad.h"
#include "ads/networks/ironsource/iron_source_rewarded_ad.h"
#include "app/game_session.h"
#include "app/scenario_runner.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/panel_house.h"
#include "game/world/developed_stage.h"
#include "game/world/game_content.h"
#include "game/world/house.h"
#include "game/world/house_nest.h"
#include "platform/memory_stored_settings.h"

namespace app {
namespace {

using ads::AdsManager;
using platform::ads::FillMode;
using platform::ads::RewardTiming;

// Runs the policy inside a whole game session. Tests mix scripts given to Play, which move time on
// and tap the screen, with direct calls to the manager or the prompt; what those calls start
// mostly needs a later Play to unfold.
class AdPolicyInGame : public ::testing::Test {
protected:
    void SetUp() override {
        auto content = game::LoadGameContent(std::string(NESTLING_BUILD_DIR) + "/content");
        ASSERT_TRUE(content) << content.error().Text();
        SessionOptions so;
        // A fixed seed keeps the session's random choices the same from run to run.
        so.seed = 3;
        so.dataDir = ::testing::TempDir();
        auto settings = std::make_unique<platform::MemoryStoredSettings>();
        // Kept before ownership moves into the session, so a test can change a setting in
        // mid-game. The pointer is good only as long as the session lives.
        _settings = settings.get();
        _session = std::make_unique<GameSession>(std::move(*content), so, std::move(settings));
        _session->Start();
        _runner = std::make_unique<ScenarioRunner>(*_session, so.utcStart, _out);
    }
    void Play(const std::string& script) {
        std::istringstream in(script);
        std::string error;
        auto commands = ParseScenario(in, error);
        // A fatal assertion leaves only Play, not the test that called it, so a test goes on after
        // a script that failed.
        ASSERT_TRUE(commands) << error;
        ASSERT_TRUE(_runner->Run(*commands, error)) << error;
    }
    AdsManager& Manager() { return *_session->AdPolicy().manager; }
    ads::PanelAd& Panel() { return *_session->AdPolicy().panel; }
    // Compares whole lines, so the source and the network in the event must match as well as its
    // name.
    long Events(const std::string& line) const {
        auto lines = _session->Analytics()->Lines();
        return std::count(lines.begin(), lines.end(), line);
    }
    int Requests(const char* call) const {
        const auto& calls = _session->Ads().IronSource().calls;
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    // Declared before the session, so it is still there for whatever the session logs while it is
    // being destroyed.
    core::CapturingLogSink _log;
    std::ostringstream _out;
    platform::MemoryStoredSettings* _settings = nullptr;
    std::unique_ptr<GameSession> _session;
    // Declared after the session it works on, and therefore destroyed before it.
    std::unique_ptr<ScenarioRunner> _runner;
};

TEST_F(AdPolicyInGame, ARewardedVideoWithNoAdSaysSoAndAsksEveryDriverToLoadAtOnce) {
    Play("ads fill never\nadvance 3\n");
    // Counts calls of every kind, since the test only needs to see that the networks were
    // contacted again.
    const std::size_t loads = _session->Ads().IronSource().calls.size();
    int requested = 0;
    // An offer with a message waits for a tap on its play button; the tests that pass no message
    // see the video start at once.
    Panel().ShowRewardedVideo(
        game::AdSource::GetCoins, [&] { ++requested; }, "Watch a video to get 500 coins!", true);
    Play("advance 0.6\ntap PanelAdCanvas/PanelAd/Content/VideoAdContent/ButtonPlay\nadvance 0.5\n");
    EXPECT_EQ(Panel().TakeShownTexts(),
              (std::vector<std::string>{"Watch a video to get 500 coins!",
                                        "There is no ad available.\nPlease try again later."}));
    // The reward callback must not run for a video that never played.
    EXPECT_EQ(requested, 0);
    EXPECT_GT(_session->Ads().IronSource().calls.size(), loads) << "the drivers asked the networks again at once";
    EXPECT_FALSE(Manager().IsWatching());
    // With a message the prompt stays for another try once the notice is closed.
    Play("advance 0.6\ntap ButtonCloseNoAdAvailable\nadvance 0.1\n");
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_FALSE(Panel().IsNoticeOpen());
}

TEST_F(AdPolicyInGame, AWatchedVideoPaysInALaterFrameLogsItsEventMutesMeanwhileAndRestartsTheLongCooldown) {
    Play("advance 3\n");
    int paid = 0;
    Panel().ShowRewardedVideo(
        game::AdSource::SpeedUpFood, [&] { ++paid; }, "", false);
    Play("advance 0.2\n");
    ASSERT_TRUE(_session->Ads().Screen().Showing()) << "without a message the video starts at once";
    EXPECT_EQ(_session->MasterVolume().volume, 0.0f);
    // The simulated video lasts 15 s, so 0.2 + 16 s covers all of it and leaves about a second for
    // the reward and the volume.
    Play("advance 16\n");
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(_session->MasterVolume().volume, 1.0f);
    EXPECT_EQ(Events("advert_rewarded source=speed_up_food network=ironsource"), 1);
    // The video ended a little over a second ago, so about 239 of the 240 s remain. Had the
    // cool-down been counted from the start of the video, only some 224 would be left.
    EXPECT_NEAR(Manager().InterstitialCulldownTimeLeft(), 239, 2) << "240 s from the end of the video";
    EXPECT_FALSE(Panel().IsOpen());

    // A player who switched the sounds off hears nothing after the next one either.
    _settings->SetInt("SoundsEnabled", 0);
    // Gives the next video time to load before it is asked for.
    Play("advance 3\n");
    Panel().ShowRewardedVideo(
        game::AdSource::SpeedUpFood, [&] { ++paid; }, "", false);
    Play("advance 17\n");
    EXPECT_EQ(paid, 2);
    // The volume goes back to what the sound setting asks for, so it ends at 0 here and not at 1
    // as after the first video.
    EXPECT_EQ(_session->MasterVolume().volume, 0.0f);
}

TEST_F(AdPolicyInGame, ARewardOnlyJustLatePaysOnceAndOneTooLatePaysNothingNowOrNext) {
    // The delay is in milliseconds: 2.5 s after the close, inside the 3 s window.
    Play("ads reward late 2500\nadvance 3\n");
    int paid = 0;
    Panel().ShowRewardedVideo(
        game::AdSource::SpeedUpSleep, [&] { ++paid; }, "", false);
    // 15 s of video and 2.5 s of delay make 17.5 s, so the reward has come by the end of this
    // step.
    Play("advance 20\n");
    EXPECT_EQ(paid, 1);

    // Now 4 s: the show ends false 3 s after its close, and the reward turns up about a second
    // later, when no show is running.
    Play("ads reward late 4000\nadvance 3\n");
    Panel().ShowRewardedVideo(
        game::AdSource::SpeedUpSleep, [&] { ++paid; }, "", false);
    Play("advance 20\n");
    EXPECT_EQ(paid, 1) << "beyond the 3 s window";
    EXPECT_EQ(Panel().TakeShownTexts().back(), "Video skipped. Watch a\nwhole video to\nget reward.");
    // From here a video earns nothing by itself, so any further payment could only come from the
    // stale reward.
    Play("ads reward never\nads fill always\nadvance 12\n");
    Panel().ShowRewardedVideo(
        game::AdSource::SpeedUpSleep, [&] { ++paid; }, "", false);
    // Closed after 6 s of 15. The 4 s that follow outlast the 3 s window, so the show has ended
    // when the count is checked.
    Play("advance 6\nads close\nadvance 4\n");
    EXPECT_EQ(paid, 1) << "the stale reward never pays for the next, skipped video";
}

TEST_F(AdPolicyInGame, ASecondOfferWhileAVideoIsPendingIsIgnored) {
    Play("advance 3\n");
    int first = 0, second = 0;
    Panel().ShowRewardedVideo(
        game::AdSource::SpeedUpToilet, [&] { ++first; }, "", false);
    // No frame has passed since the first offer, so that one is still pending. This one is
    // dropped, not queued: its callback has not run even after the first video has paid.
    Panel().ShowRewardedVideo(
        game::AdSource::SpeedUpBathtub, [&] { ++second; }, "", false);
    Play("advance 17\n");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(AdPolicyInGame, InterstitialsWaitOutTheFirstTwoMinutesAndTheFourAfterEachVideo) {
    Play("advance 60\n");
    // Cleared so that the message looked for below can only come from the next call.
    _log.Clear();
    Manager().ShowInterstitial(game::AdSource::CollectEgg);
    Play("advance 0.1\n");
    // The time left is printed as a whole number and sits right at a minute after 60 of the 120 s,
    // so either 60 or 59 is accepted.
    const bool sixty =
        _log.Contains("<color=orange>[InterstitialSystem]: </color>Interstitial on culldown, Time left: 60");
    const bool fiftyNine =
        _log.Contains("<color=orange>[InterstitialSystem]: </color>Interstitial on culldown, Time left: 59");
    EXPECT_TRUE(sixty || fiftyNine);
    EXPECT_FALSE(_session->Ads().Screen().Showing());
    // 60 + 0.1 + 61 = 121.1 s, just past the first two minutes.
    Play("advance 61\n");
    Manager().ShowInterstitial(game::AdSource::CollectEgg);
    Play("advance 0.5\n");
    ASSERT_TRUE(_session->Ads().Screen().Showing());
    // The simulated interstitial closes by itself after 8 s, so it has been gone for about 1.5 s
    // when the cool-down is read.
    Play("advance 9\n");
    EXPECT_EQ(Events("advert_interstitial source=collect_egg network=ironsource"), 1);
    EXPECT_NEAR(Manager().InterstitialCulldownTimeLeft(), 239, 2) << "an interstitial shown restarts 240 s";
}

TEST_F(AdPolicyInGame, TheGameEndsCleanlyWhileAnInterstitialShows) {
    // One second past the 120 s during which interstitials are held back.
    Play("advance 121\n");
    Manager().ShowInterstitial(game::AdSource::CollectEgg);
    Play("advance 0.5\n");
    ASSERT_TRUE(_session->Ads().Screen().Showing());
    ASSERT_EQ(_session->MasterVolume().volume, 0) << "muted while the ad shows";
    // Ending the game ends the ad's wait, which gives the volume back: the sound output must still
    // be there, or is no longer asked.
    _runner.reset();
    // The runner had to go first because it works on this session. Nothing is expected afterwards:
    // the test passes if the teardown gets through.
    _session.reset();
}

TEST_F(AdPolicyInGame, TheBannerFollowsTheScreensAndRetriesOnGameTimeWhileNoneIsLoaded) {
    Play("advance 3\n");
    Manager().UpdateBannerOnAction(game::BannerActionType::ShowHouse);
    // The three seconds above are enough for a banner to load, so it shows at once and no retry is
    // needed.
    EXPECT_TRUE(Manager().KnownBanner() && Manager().KnownBanner()->IsVisible());
    EXPECT_FALSE(_session->Ads().Screen().Banners().empty());
    Manager().UpdateBannerOnAction(game::BannerActionType::ShowPetBook);
    EXPECT_FALSE(Manager().KnownBanner()->IsVisible());
    for (auto action : {game::BannerActionType::SettingsMenu, game::BannerActionType::ShowArea}) {
        // Shown again before each action, so that the hiding seen afterwards is that action's own
        // doing.
        Manager().UpdateBannerOnAction(game::BannerActionType::ShowHouse);
        Manager().UpdateBannerOnAction(action);
        EXPECT_FALSE(Manager().KnownBanner()->IsVisible()) << "never sent, but they hide it";
    }
}

TEST_F(AdPolicyInGame, WithoutABannerTheRetryComesAfterOneSecondThenEveryTenOfGameTime) {
    Play("ads fill never\nadvance 0.5\n");
    _log.Clear();
    Manager().UpdateBannerOnAction(game::BannerActionType::ShowHouse);
    EXPECT_TRUE(_log.Contains("Retrying to show in 10 seconds"));
    auto retries = [&] {
        return _log.Count(core::LogLevel::Information,
                          "<color=orange>[BannerSystem]: </color>Retrying failed ,Null Banner");
    };
    // The first retry comes after 1 s, not 10, and finds no banner.
    Play("advance 1.1\n");
    EXPECT_EQ(retries(), 1);
    // The script still advances 30 s, but none of it is game time. The drivers that load ads run
    // on real time and keep counting through it.
    _session->Engine().GetClock().SetTimeScale(0);
    Play("advance 30\n");
    EXPECT_EQ(retries(), 1) << "game time stands still";
    _session->Engine().GetClock().SetTimeScale(1);
    Play("ads fill always\nadvance 10\n");
    // Game time stands near 11.1 s, just past the second retry at 1 + 10. It fails although fill
    // is back, because only about 42 s of real time have passed and the load driver waits 60 s
    // after a failure.
    EXPECT_EQ(retries(), 2);
    // Takes real time well past that load delay and leaves room for several more retries, one of
    // which finds the banner.
    Play("advance 70\n");
    EXPECT_TRUE(_log.Contains("<color=orange>[BannerSystem]: </color>Retrying success, Showing success"));
    EXPECT_TRUE(Manager().KnownBanner()->IsVisible());
    // A success ends the retries; otherwise a later one could bring back a banner that had since
    // been hidden.
    EXPECT_FALSE(Manager().BannerRetryPending());
}

TEST_F(AdPolicyInGame, AnOccupiedNestThatHidesTheBannerHidesItAndStopsAPendingRetry) {
    game::House* house = _session->House();
    ASSERT_TRUE(house);
    engine::Ref<game::HouseNest> nest = house->roomDatas[0].nests[0];
    Play("ads fill never\nadvance 0.5\n");
    Manager().UpdateBannerOnAction(game::BannerActionType::ShowHouse);
    ASSERT_TRUE(Manager().BannerRetryPending());
    // The nest is still empty here; being on the list has no effect until an animal sits in it.
    house->hideBannerWhenOccupied.push_back(nest);
    Play("spawn formula.bunny\nads fill always\n");
    ASSERT_TRUE(nest->HasAnimal());
    // The same action that started the retry now cancels it, since the nest is occupied.
    Manager().UpdateBannerOnAction(game::BannerActionType::ShowHouse);
    EXPECT_FALSE(Manager().BannerRetryPending()) << "a retry would show it over the nest later";
    // Long enough for a banner to load and for a surviving retry to fall due several times, so a
    // banner still hidden proves that the retry is gone.
    Play("advance 90\n");
    EXPECT_FALSE(Manager().KnownBanner() && Manager().KnownBanner()->IsVisible());
    // Shown in another state, then the nest rule applies: it goes.
    house->hideBannerWhenOccupied.clear();
    // The animal is still in the nest, but with the list empty it no longer matters, and the
    // banner loaded meanwhile shows at once.
    Manager().UpdateBannerOnAction(game::BannerActionType::ShowHouse);
    ASSERT_TRUE(Manager().KnownBanner()->IsVisible());
    house->hideBannerWhenOccupied.push_back(nest);
    Manager().UpdateBannerOnAction(game::BannerActionType::ShowHouse);
    EXPECT_FALSE(Manager().KnownBanner()->IsVisible());
}

TEST_F(AdPolicyInGame, TheHouseScreensTopRowStepsDownUnderTheBannerAndBackUpWhenItGoesHoweverItGoes) {
    Play("advance 3\n");
    engine::Scene& scene = *_session->Engine().CurrentScene();
    game::PanelHouse* screen = nullptr;
    // Searches the whole scene; if it held several such screens, the last one found would be used.
    for (engine::SceneObject* o : scene.Roots())
        for (game::PanelHouse* h : o->GetComponentsInChildren<game::PanelHouse>(true)) screen = h;
    ASSERT_TRUE(screen);
    // One element is enough to stand for the row.
    const engine::ObjectRef top = screen->affectedBySafeArea.front();
    auto y = [&] { return top->GetComponent<engine::RectTransform>()->anchoredPosition.y; };
    // Read before any banner is shown, as the position the row has to return to.
    const float rest = y();

    Manager().UpdateBannerOnAction(game::BannerActionType::ShowHouse);
    ads::IBannerAd* banner = Manager().KnownBanner();
    ASSERT_TRUE(banner && banner->IsVisible());
    // Turns the banner's height from screen pixels into the screen's reference units: 100 px on a
    // display 2000 px high, with a reference height of 1000, moves the row by 50.
    const float down = static_cast<float>(banner->SizeInPixels()) * screen->referenceHeight /
                       static_cast<float>(_session->Engine().GetScreen().height);
    ASSERT_GT(down, 0);
    EXPECT_FLOAT_EQ(y(), rest + down);
    // Through the policy the row moves within the call itself, with no frame in between.
    Manager().UpdateBannerOnAction(game::BannerActionType::ShowPetBook);
    EXPECT_FLOAT_EQ(y(), rest);

    // Hidden behind the policy's back (its network switched off, say): the row follows a frame later.
    Manager().UpdateBannerOnAction(game::BannerActionType::ShowHouse);
    // A second show gives the same offset as the first, so the shift is set from the resting
    // position and does not add up.
    ASSERT_FLOAT_EQ(y(), rest + down);
    banner->Hide();
    // Nothing told the row about this hide. It compares against the banner as frames run, so at
    // least one has to pass before the check.
    Play("advance 0.05\n");
    EXPECT_FLOAT_EQ(y(), rest);
}

}  // namespace
}  // namespace app
