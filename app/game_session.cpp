/*
 * Owns one running game: the engine, the save store, sound, settings, analytics and the simulated
 * ads, and wires them together with raw pointers and references. The constructor builds the parts
 * that outlast a scene; Start loads the house scene on top of them, Frame advances it, and Restart
 * replaces the scene, the screens and the ad module while the rest stays. Because the parts point
 * at each other, the order of construction and teardown matters throughout. DumpJson reports the
 * state of all this as JSON text, and part of it covers only what is new since the last dump.
 */
#include "app/game_session.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "ads/core/ad_system.h"
#include "ads/views/ad_view_defs.h"
#include "ads/views/ads_use_examples.h"
#include "ads/views/simulated_ad_view.h"
#include "app/lab_scenario.h"
#include "app/screens_dump.h"
#include "engine/animation/skeleton_cache.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/screens/panel_settings.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/developed_stage.h"
#include "game/world/file_save_store.h"
#include "game/world/game_camera.h"
#include "game/world/house.h"
#include "game/world/house_nest.h"
#include "game/world/house_scene.h"
#include "game/world/savable_object.h"
#include "game/world/stored_settings_save_store.h"
#include "platform/analytics/json_lines_analytics_service.h"
#include "platform/audio/null_audio_output.h"
#include "platform/file_io.h"
#include "platform/system/desktop_url_opener.h"
#include "storage/action_queue_runner.h"

namespace app {
namespace {
using Json = nlohmann::ordered_json;

// Positions in the dump are rounded to a thousandth of a unit so that they read as authored.
double Round3(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }

// A content document of the ad module; a missing or broken one is logged and leaves it empty.
platform::json::Json ReadAdContent(const std::filesystem::path& file) {
    auto text = platform::ReadFile(file);
    if (!text) {
        core::Log::Error("cannot read " + file.string() + ": " + text.error().Text());
        return platform::json::Json::object();
    }
    auto json = platform::json::Parse(std::string(text->begin(), text->end()));
    if (!json) {
        core::Log::Error("cannot read " + file.string() + ": " + json.error().Text());
        return platform::json::Json::object();
    }
    return *json;
}

// The first matching interface decides, so an ad that implemented several would be named by the
// earliest test here.
const char* FormatOf(const ads::IAd& ad) {
    if (dynamic_cast<const ads::IRewardedAd*>(&ad)) return "rewarded";
    if (dynamic_cast<const ads::IBannerAd*>(&ad)) return "banner";
    if (dynamic_cast<const ads::IInterstitialAd*>(&ad)) return "interstitial";
    return "other";
}
}  // namespace

// settings must not be null, as it is dereferenced below; audio may be, and a silent output then
// takes its place. The sounds get a random generator of their own, seeded from the same seed mixed
// with a constant, so it does not start out on the same seed as the engine's.
GameSession::GameSession(game::GameContent content, const SessionOptions& options,
                         std::unique_ptr<platform::IStoredSettings> settings,
                         std::unique_ptr<platform::IAudioOutput> audio)
    : _content(std::move(content)),
      _settings(std::move(settings)),
      _audio(std::move(audio)),
      _soundRandom(options.seed ^ 0x50554e44u),
      _startInHouse(options.startInHouse),
      _useRecordedAds(options.recordedAds) {
    engine::EngineOptions eo;
    eo.seed = options.seed;
    eo.utcStart = options.utcStart;
    if (options.screen) eo.screen = *options.screen;
    _engine = std::make_unique<engine::Engine>(eo);
    // Skeleton documents are content files, named by their path inside the content folder.
    _engine->Skeletons().SetContentReader([directory = _content.directory](const std::string& path) {
        return platform::ReadFile(std::filesystem::path(directory) / path);
    });
    if (options.saveFile)
        _saveStore = std::make_unique<game::FileSaveStore>(options.dataDir);
    else
        _saveStore = std::make_unique<game::StoredSettingsSaveStore>(*_settings, options.dataDir);
    if (options.analyticsFile) {
        _analytics = std::make_unique<platform::JsonLinesAnalyticsService>(
            std::filesystem::path(options.dataDir) / platform::JsonLinesAnalyticsService::kFileName, _engine->Queue());
    } else {
        auto memory = std::make_unique<platform::MemoryAnalyticsService>(_engine->Queue());
        // The plain pointer is taken before the move, which leaves memory null. DumpJson reads the
        // recorded events through it; with the file service there is nothing to read and its
        // analytics list stays empty.
        _memoryAnalytics = memory.get();
        _analytics = std::move(memory);
    }

    // Comes after the engine, whose clock the silent output is given, and before the volume and
    // the sound manager, which take the output chosen here.
    if (!_audio) _audio = std::make_unique<platform::NullAudioOutput>(_engine->GetClock());
    _volume.output = _audio.get();
    if (!_content.directory.empty()) {
        auto bank = engine::audio::SoundBank::Load(std::filesystem::path(_content.directory) / "sounds.json");
        if (bank)
            _soundBank = std::move(*bank);
        else
            core::Log::Warning("The game plays without sounds: " + bank.error().Text());
    }
    _sounds = std::make_unique<game::SoundManager>(*_audio, _soundBank, _soundRandom);
    _gameSettings = std::make_unique<game::GameSettings>(*_settings, _sounds.get(), &_vibration);
    // The settings are built with the sound manager and the sound manager needs the settings, so
    // this second link is made once both exist.
    _sounds->UseVibration(&_vibration, _gameSettings.get());
    _urls = std::make_unique<platform::DesktopUrlOpener>();
    _settingsPanel = std::make_unique<game::PanelSettingsLogic>(*_gameSettings, _sounds.get(), _urls.get(), &_screens);

    _seed = options.seed;
    _adsFill = options.adsFill;
    _adsReward = options.adsReward;
    _adsRewardDelaySeconds = options.adsRewardDelaySeconds;
    const std::filesystem::path contentDir(_content.directory);
    _adAssets = ReadAdContent(contentDir / "ad_configs.json");
    _adViews = ReadAdContent(contentDir / "ad_views.json");
    // The store pages are settings: without the file the defaults stand.
    if (!_content.directory.empty()) {
        const std::filesystem::path file = contentDir / game::StorePages::kFileName;
        // A file that cannot be read is passed over silently, while one that reads but does not
        // parse is logged. The defaults stay in both cases.
        if (auto text = platform::ReadFile(file)) {
            if (auto pages = game::StorePages::Read(std::string(text->begin(), text->end())))
                _storePages = std::move(*pages);
            else
                core::Log::Error("cannot read " + file.string() + ": " + pages.error().Text());
        }
    }
    // Last of the ad setup, because it uses the documents, the seed and the fill and reward
    // choices stored above.
    MakeAdModule();
}

// The scene calls the sounds as it goes, and the silent output keeps time by the engine's clock.
GameSession::~GameSession() {
    // The scene's policy uses the ad module, and the module the engine: each goes before the next.
    _engine->UnloadScene();
    _adModule.reset();
    // The panel logic holds pointers to the sound manager and the sound manager uses the output,
    // so they go in that order, user before used.
    _settingsPanel.reset();
    _sounds.reset();
    // An ad still on screen gives the volume back when the engine ends its wait, after the output.
    _volume.output = nullptr;
    _audio.reset();
    _engine.reset();
}

// The explicit reset ends the old module before the new one is built; assignment alone would have
// both alive on the same engine for a moment. The new module's networks know nothing of earlier
// choices, so the remembered fill and reward are applied again.
void GameSession::MakeAdModule() {
    _adModule.reset();
    _adModule = std::make_unique<ads::SimulatedAdModule>(*_engine, _adAssets, _seed);
    SetAdsFill(_adsFill);
    SetAdsReward(_adsReward, _adsRewardDelaySeconds);
}

// Reaches the networks of the current module at once and is also remembered, so that MakeAdModule
// can repeat it after a restart. The module must exist. SetAdsReward works the same way.
void GameSession::SetAdsFill(platform::ads::FillMode fill) {
    _adsFill = fill;
    for (platform::ads::SimulatedNetwork* network : _adModule->Networks()) network->fill = fill;
}

void GameSession::SetAdsReward(platform::ads::RewardTiming reward, double delaySeconds) {
    _adsReward = reward;
    _adsRewardDelaySeconds = delaySeconds;
    for (platform::ads::SimulatedNetwork* network : _adModule->Networks()) {
        network->reward = reward;
        network->rewardDelaySeconds = delaySeconds;
    }
}

bool GameSession::CloseAd() { return _adModule->Screen().Close(); }

// The handle decides the direction: while it resolves to an object, the call destroys that object,
// otherwise it builds a new one. Without a scene, or when the view cannot be built, nothing opens.
void GameSession::ToggleAdsUseExamples() {
    engine::Scene* scene = _engine->CurrentScene();
    if (!scene) return;
    if (engine::SceneObject* open = _adsUseExamples.Get()) {
        scene->Destroy(*open);
        return;
    }
    auto view = ads::InstantiateAdView(*scene, _adViews, "AdsUseExamples");
    if (!view) {
        core::Log::Error("cannot build the ads demonstration screen: " + view.error().Text());
        return;
    }
    (*view)->AddComponent<ads::AdsUseExamples>(_adModule->System());
    _adsUseExamples = (*view)->Handle();
}

// The engine goes first, so the sound listener takes the camera position that this frame produced
// rather than the previous one. With no scene or main camera the listener stays where it was.
void GameSession::Frame(double seconds, core::Ticks utcNow) {
    _engine->Frame(seconds, utcNow);
    // The shared app storage tells the main thread of its changes and connections here.
    storage::ActionQueueRunner::Shared().RunPending();
    if (engine::Scene* scene = _engine->CurrentScene())
        if (const engine::Camera* camera = scene->MainCamera())
            _sounds->SetListenerX(camera->Object().WorldPosition().x);
}

// Looked up afresh on each call, so no pointer to a house outlives its scene. Null without a scene
// or a registered house, and callers have to check.
game::House* GameSession::House() const {
    engine::Scene* scene = _engine->CurrentScene();
    return scene ? scene->Services().Get<game::House>().Get() : nullptr;
}

void GameSession::Start() {
    _gameSettings->Start();
    // Before the house starts, so that a house that starts hidden stops it as it would later.
    _sounds->PlaySound(game::SoundType::HouseGameplayMusicLoop, true);
    _screens.startOnMainMenu = !_startInHouse;
    // Set on each start because Restart replaces _screens with a default one, and before the scene
    // is loaded because the house services point to it.
    _screens.storePages = _storePages;
    // The cast gives both branches a common type, as pointers to two different policy classes
    // would not convert to each other. _adPolicy is built below even when recorded ads are used,
    // and the dump reads it.
    game::IAdPolicy* ads = _useRecordedAds ? static_cast<game::IAdPolicy*>(&_recordedAds) : &_adPolicy;
    // The laboratory's own screens serve the lab seam.
    game::HouseServices services{_analytics.get(), _sounds.get(), ads, &_screens, nullptr, _urls.get()};
    _engine->LoadScene([&](engine::Scene& scene) {
        game::BuildHouseScene(scene, _content, services, *_saveStore, *_settings);
        _adModule->AttachTo(scene);
        ads::BuildAdPolicy(scene, {&_adModule->System(), &_volume, _settings.get(), _sounds.get(), &_adViews},
                           _adPolicy);
        if (auto view = ads::InstantiateAdView(scene, _adViews, "AdScreenCanvas"))
            (*view)->AddComponent<ads::SimulatedAdView>(_adModule->Screen());
        else
            core::Log::Error("cannot build the simulated ad screen: " + view.error().Text());
    });
    // The panel belongs to the scene and its logic to the session, so the two are joined again
    // after each load.
    if (engine::Scene* scene = _engine->CurrentScene())
        if (game::PanelSettings* panel = scene->Services().Get<game::PanelSettings>().Get())
            panel->logic = _settingsPanel.get();
}

// The scene goes first because it uses the sounds, the screens and the ad module that are changed
// next. The sounds are stopped before Start asks for the music loop again. _screens is assigned in
// place, so the pointer held by the settings panel logic stays valid.
void GameSession::Restart() {
    _engine->UnloadScene();
    _sounds->StopAll();
    // A relaunch starts the screens afresh; what they keep comes back through the saved game. The ad
    // module lives as long as the process, so a relaunch makes it anew too.
    _screens = game::GameScreens();
    MakeAdModule();
    Start();
}

// Returns null without a house or an unlocked formula, which also keeps the draw from an empty
// range. The index is used as drawn, so with three formulas it has to be 0, 1 or 2. It comes from
// the engine's generator, so each call moves that seeded sequence on.
game::GrowingAnimal* GameSession::SpawnRandomUnlocked() {
    game::House* house = House();
    if (!house || house->UnlockedFormulas.empty()) return nullptr;
    int i = _engine->GetRandom().Range(0, static_cast<int>(house->UnlockedFormulas.size()));
    return house->AddAnimal(house->UnlockedFormulas[static_cast<std::size_t>(i)], true);
}

// Feeds at most one animal. Wanting food is not enough: when FeedAnimal returns false the search
// moves on to the next animal. Animals without a developed stage are skipped, and false means that
// nobody was fed.
bool GameSession::FeedOneAnimal() {
    game::House* house = House();
    if (!house) return false;
    for (game::GrowingAnimal* animal : house->LiveAnimals()) {
        game::DevelopedStage* stage = animal->DevelopedStage();
        if (!stage) continue;
        const bool wantsFood =
            stage->state.CurrentStage == game::Stage::Hatched || stage->state.CurrentNeed == game::Need::Hungry;
        if (wantsFood && stage->FeedAnimal()) return true;
    }
    return false;
}

// The ordered JSON type keeps keys as they are inserted, so moving a block changes the text of the
// dump. The call is not a pure read: it moves the analytics position on, so a second dump right
// after the first can differ. Without a scene or house the fields are still there, with zeros and
// empty lists.
std::string GameSession::DumpJson() {
    Json j = Json::object();
    game::House* house = House();
    j["coins"] = house ? house->wallet.Coins : 0;
    j["energy"] = house ? house->wallet.Energy : 0;
    engine::Scene* scene = _engine->CurrentScene();
    const game::GameCamera* cam = scene ? scene->Services().Get<game::GameCamera>().Get() : nullptr;
    j["room"] = cam && cam->CurrentRoomData ? game::ToInt(cam->CurrentRoomData->roomRarity) : 0;
    Json unlocked = Json::array();
    if (house)
        for (const auto* f : house->UnlockedFormulas) unlocked.push_back(f->UniqueId);
    j["unlockedFormulas"] = unlocked;
    Json animals = Json::array();
    if (house)
        for (game::GrowingAnimal* a : house->LiveAnimals()) {
            Json aj = Json::object();
            // May be null; the fields taken from the stage then fall back to 0 or an empty string,
            // and the position comes from the animal's own object.
            const game::DevelopedStage* d = a->DevelopedStage();
            aj["formula"] = a->Formula ? a->Formula->UniqueId : "";
            aj["stage"] = d ? game::ToInt(d->state.CurrentStage) : 0;
            aj["need"] = d ? game::ToInt(d->state.CurrentNeed) : 0;
            aj["nest"] = a->HouseNest ? a->HouseNest->UniqueId : "";
            aj["item"] = d && d->CurrentInteractionObject ? d->CurrentInteractionObject->UniqueId : "";
            aj["eggClicks"] = d ? d->state.CurrentEggClicks : 0;
            aj["eggFeeds"] = d ? d->state.CurrentEggFeeds : 0;
            // Where the object stands now, as against the target position in savedPos. Rounding
            // makes 1.23456 read as 1.235.
            core::Vec3 p = d ? d->Object().WorldPosition() : a->Object().WorldPosition();
            aj["pos"] = Json::array({Round3(p.x), Round3(p.y)});
            // The rest of what the saved game keeps of the animal; tick counts exact.
            core::Vec3 target = d ? d->TargetPos() : core::Vec3{};
            aj["savedPos"] = Json::array({Round3(target.x), Round3(target.y), Round3(target.z)});
            aj["eggTime"] = d ? d->state.EggHatchTime : 0;
            aj["needsTime"] = d ? Round3(d->state.NeedsTimer) : 0.0;
            aj["movementPatternTimer"] = d ? Round3(d->state.MovementPatternTimer) : 0.0;
            aj["movementPattern"] = d ? game::ToInt(d->state.CurrentMovementPattern) : 0;
            aj["needsFullfillTimer"] = d ? d->state.NeedsFullfillTimer : 0;
            animals.push_back(aj);
        }
    j["animals"] = animals;
    Json items = Json::array();
    if (house)
        for (const auto& ref : house->savableObjects) {
            const game::SavableObject* s = ref.Get();
            // A reference can outlive its object, so entries that no longer resolve are left out.
            if (!s) continue;
            items.push_back({{"id", s->UniqueId},
                             {"IsReady", s->state.IsReady},
                             {"IsOpened", s->state.IsOpened},
                             {"State", s->state.State},
                             {"IsOn", s->state.IsOn},
                             {"TargetPos", Json::array({Round3(s->state.TargetPos.x), Round3(s->state.TargetPos.y),
                                                        Round3(s->state.TargetPos.z)})},
                             {"DeltaTime", Round3(s->state.DeltaTime)},
                             {"Unlocked", s->state.Unlocked}});
        }
    j["items"] = items;
    DumpScreens(j, scene);
    j["openScreens"] = _screens.OpenScreens();
    Json log = Json::array();
    for (const auto& line : _log.Take())
        if (line.level != core::LogLevel::Information)
            log.push_back(Json::array({core::LogLevelName(line.level), line.text}));
    j["log"] = log;
    Json analytics = Json::array();
    if (_memoryAnalytics) {
        const auto& events = _memoryAnalytics->events;
        // The position is kept between calls, so an event appears in one dump only. With five
        // events and three already dumped, this call writes those at indexes 3 and 4 and leaves
        // the position at 5.
        for (; _analyticsDumped < events.size(); ++_analyticsDumped) {
            Json parameters = Json::object();
            for (const platform::AnalyticsParameter& p : events[_analyticsDumped].parameters)
                std::visit([&](const auto& v) { parameters[p.name] = v; }, p.value);
            analytics.push_back(Json::array({events[_analyticsDumped].name, parameters}));
        }
    }
    j["analytics"] = analytics;
    j["ads"] = AdsDump();
    Json messages = Json::array();
    if (ads::PanelAd* panel = _adPolicy.panel.Get())
        for (const std::string& text : panel->TakeShownTexts()) messages.push_back(text);
    j["messages"] = messages;
    // Added after everything else, and only with a scene to read from. The dump that follows has
    // no indentation, so the whole state is one line of text.
    if (scene) AddLabDump(*scene, j);
    return j.dump();
}

// Groups load states by network and then by format. Two ads of the same network and format share
// one entry, and the later one wins. Without installed ads the object stays empty.
nlohmann::ordered_json GameSession::AdsDump() {
    Json loaded = Json::object();
    if (const auto* installed = _adModule->System().Ads())
        for (const auto& ad : *installed)
            loaded[ad->NetworkName()][FormatOf(*ad)] = ads::AdLoadStateName(ad->LoadState());
    const auto& showing = _adModule->Screen().Showing();
    // Null when the policy has no live manager; the cooldown then reads 0 and the banner false. A
    // cooldown that has run past its end is also shown as 0, so -5 gives 0 and 12 stays 12.
    ads::AdsManager* manager = _adPolicy.manager.Get();
    const ads::IBannerAd* banner = manager ? manager->KnownBanner() : nullptr;
    return Json{{"loaded", loaded},
                {"showing", showing ? platform::ads::SimulatedAdFormatName(showing->format) : ""},
                {"interstitialCooldown", manager ? std::max(0, manager->InterstitialCulldownTimeLeft()) : 0},
                {"banner", banner && banner->IsVisible()}};
}

}  // namespace app
