/*
 * Runs the rewarded-video prompt from the request to the reward or the notice. ShowRewardedVideo
 * stores the request and opens the prompt, where OnShown either waits for the play button or
 * starts the video at once. PlayVideoAsync awaits the manager and posts the result to the
 * main-thread queue, from which HandleOutcome runs the reward or opens a notice.
 * _waitingForCallback is set from the start of a video until its result is handled, and blocks new
 * requests and the play and close buttons meanwhile.
 */
#include "game/ads_policy/panel_ad.h"

#include <exception>

#include "core/log.h"
#include "core/tasks/main_thread_queue.h"
#include "core/tasks/spawn.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/services/sound_player.h"

namespace ads {
namespace {

constexpr int kButtonSound = 0;
constexpr int kPopSound = 1;

// A path that isn't in the view gives an empty reference. Users of these references test them
// first, so a view without some of its parts still works.
engine::ObjectRef ObjectAt(const engine::SceneObject& root, std::string_view path) {
    engine::SceneObject* o = root.Find(path);
    return o ? o->Handle() : engine::ObjectRef();
}

template <class T>
engine::Ref<T> RefAt(const engine::SceneObject& root, std::string_view path) {
    const engine::SceneObject* o = root.Find(path);
    return o ? o->GetRef<T>() : engine::Ref<T>();
}

}  // namespace

void PanelAd::Awake() {
    const engine::SceneObject& root = Object();
    prompt = ObjectAt(root, "PanelAd");
    content = ObjectAt(root, "PanelAd/Content");
    background = ObjectAt(root, "PanelAd/Background");
    messageText = RefAt<engine::UIText>(root, "PanelAd/Content/MessageText");
    buttonsPlay = {RefAt<engine::UIButton>(root, "PanelAd/Content/VideoAdContent/ButtonPlay")};
    buttonClose = RefAt<engine::UIButton>(root, "PanelAd/Content/ButtonClose");
    videoAdContent = {ObjectAt(root, "PanelAd/Content/VideoAdContent")};
    interstitialAdContent = {ObjectAt(root, "PanelAd/Content/InterstitialAdContent")};
    noAdAvailableContent = ObjectAt(root, "PanelAd/NoAdAvailableContent");
    noAdAvailableText = RefAt<engine::UIText>(root, "PanelAd/NoAdAvailableContent/NoAdAvailableText");
    buttonCloseNoAdAvailable = RefAt<engine::UIButton>(root, "PanelAd/NoAdAvailableContent/ButtonCloseNoAdAvailable");
    // Keeps each token with its button so that OnDestroy can remove the handler. A button missing
    // from the view is skipped.
    auto connect = [this](const engine::Ref<engine::UIButton>& button, std::function<void()> handler) {
        if (button) _clicks.emplace_back(button, button->onClick.Add(std::move(handler)));
    };
    for (const auto& play : buttonsPlay) connect(play, [this] { OnPlayButtonPressed(); });
    connect(buttonClose, [this] { OnCloseButtonPressed(); });
    connect(buttonCloseNoAdAvailable, [this] { OnNoAdAvailableCloseButtonPressed(); });
}

// The click handlers capture a bare this, so they must not outlive the panel. A button may already
// be gone by now, hence the test.
void PanelAd::OnDestroy() {
    for (auto& [button, token] : _clicks)
        if (button) button->onClick.Remove(token);
}

void PanelAd::SetActive(const engine::ObjectRef& o, bool active) {
    if (engine::SceneObject* object = o.Get()) object->SetActive(active);
}

bool PanelAd::IsOpen() const { return prompt && prompt->ActiveSelf(); }
bool PanelAd::IsNoticeOpen() const { return IsOpen() && noAdAvailableContent && noAdAvailableContent->ActiveSelf(); }

// The exchange leaves an empty list behind, so the next call returns only newer texts.
std::vector<std::string> PanelAd::TakeShownTexts() { return std::exchange(_shownTexts, {}); }

void PanelAd::Sound(int which) {
    if (_sounds)
        _sounds->PlaySound(which == kPopSound ? game::SoundType::WindowPopsInOut : game::SoundType::GenericMenuButton1);
}

void PanelAd::ShowRewardedVideo(game::AdSource adSource, std::function<void()> complete, const std::string& text,
                                bool showMessage) {
    // The whole request is dropped, so the pending video keeps its own callback, source and texts.
    if (_waitingForCallback) return;
    onComplete = std::move(complete);
    _adSource = adSource;
    for (const auto& o : interstitialAdContent) SetActive(o, false);
    for (const auto& o : videoAdContent) SetActive(o, true);
    const std::string& message = text.empty() ? defaultText : text;
    if (messageText) messageText->text = message;
    // Must be set before Show, because OnShown reads it to choose between asking the player and
    // starting the video.
    _showMessage = showMessage;
    SetActive(background, showMessage);
    if (showMessage) _shownTexts.push_back(message);
    Show();
}

void PanelAd::ShowInterstitial() {
    // Drops the callback of an earlier request, so its reward can't be run from this prompt.
    onComplete = nullptr;
    for (const auto& o : videoAdContent) SetActive(o, false);
    for (const auto& o : interstitialAdContent) SetActive(o, true);
    Show();
}

void PanelAd::Show() {
    SetActive(prompt, true);
    OnShown();
}

void PanelAd::Hide() {
    SetActive(prompt, false);
    OnHidden();
}

// Grows the object from nothing to 1.2 times its size in 0.3 s, then settles it at 1 in 0.25 s.
// Earlier tweens are killed first, or two would drive the same scale.
void PanelAd::PopIn(engine::SceneObject& object) {
    engine::TweenRunner& tweens = GetEngine().Tweens();
    tweens.KillTweensOf(object);
    object.SetLocalScale({0, 0, 1});
    engine::Tween pop = tweens.Sequence();
    pop.Append(tweens.Scale(object, {1.2f, 1.2f, 1}, 0.3f)).Append(tweens.Scale(object, {1, 1, 1}, 0.25f));
}

void PanelAd::OnShown() {
    SetActive(noAdAvailableContent, false);
    engine::SceneObject* card = content.Get();
    if (card) {
        GetEngine().Tweens().KillTweensOf(*card);
        // Without a message the card stays at zero scale, so it isn't seen while the video is
        // fetched and played.
        card->SetLocalScale({0, 0, 1});
    }
    if (_showMessage) {
        if (card) PopIn(*card);
        Sound(kPopSound);
    } else if (!_waitingForCallback) {
        // Set before the video starts, so that a request or tap arriving from here on is ignored.
        _waitingForCallback = true;
        StartVideo();
    }
}

void PanelAd::OnHidden() {
    engine::TweenRunner& tweens = GetEngine().Tweens();
    if (engine::SceneObject* card = content.Get()) tweens.KillTweensOf(*card);
    if (engine::SceneObject* notice = noAdAvailableContent.Get()) {
        tweens.KillTweensOf(*notice);
        notice->SetActive(false);
    }
}

void PanelAd::OnPlayButtonPressed() {
    Sound(kButtonSound);
    PlayRewardedVideo();
}

void PanelAd::PlayRewardedVideo() {
    // A second tap on play while a video is pending must not start another.
    if (_waitingForCallback) return;
    _waitingForCallback = true;
    StartVideo();
}

void PanelAd::OnCloseButtonPressed() {
    if (_waitingForCallback) return;
    Close();
    Sound(kButtonSound);
}

void PanelAd::Close() {
    _waitingForCallback = false;
    Hide();
}

void PanelAd::OnRewardedAdFinished() {
    // Runs before Close, while a pending video's flag is still set. A ShowRewardedVideo call made
    // inside the callback is therefore ignored and can't replace onComplete while it is running.
    if (onComplete) onComplete();
    Close();
}

// Tied to the panel's Lifetime, since the coroutine uses members of the panel.
void PanelAd::StartVideo() { core::Spawn(Lifetime(), PlayVideoAsync()); }

// Each way out posts its result to the queue through a Ref instead of touching the view directly,
// so a panel destroyed in the meantime is simply skipped.
core::Task<void> PanelAd::PlayVideoAsync() {
    AdsManager* manager = AdsManager::Instance(GetScene());
    core::MainThreadQueue& queue = GetEngine().Queue();
    engine::Ref<PanelAd> self = engine::MakeRef(this);
    if (!manager) {
        queue.Post([self] {
            if (PanelAd* p = self.Get()) p->ShowNoAdAvailable();
        });
        co_return;
    }
    core::Task<AdsManager::AdStatus> show = manager->ShowRewardedAdAsync(_adSource);
    core::Outcome<AdsManager::AdStatus> outcome = co_await show.Settle();
    if (!outcome.HasValue()) {
        // An outcome with neither a value nor an error is a cancellation. The player gets the same
        // notice for both, but only an error is reported as an exception below.
        const std::string why = outcome.IsError() ? outcome.Error().Text() : "OperationCanceledException";
        core::Log::Warning("PanelAd Could not show rewarded add. Exception: " + why);
        queue.Post([self] {
            if (PanelAd* p = self.Get()) p->ShowAdException();
        });
        // Passed on to the top, where it is logged as an exception and goes no further.
        if (outcome.IsError()) core::ReportException(outcome.Exception());
        co_return;
    }
    // The outcome runs in a later frame, and not at all once the prompt is gone.
    queue.Post([self, status = outcome.Value()] {
        if (PanelAd* p = self.Get()) p->HandleOutcome(status);
    });
}

// AdWatched is the only status that runs the reward. AdStarted is not a final result, so it ends
// in the error notice like an unknown value.
void PanelAd::HandleOutcome(AdsManager::AdStatus status) {
    switch (status) {
        case AdsManager::AdStatus::AdWatched:
            OnRewardedAdFinished();
            return;
        case AdsManager::AdStatus::AdCanceled:
            ShowAdCancelled();
            return;
        case AdsManager::AdStatus::AdFailed:
            ShowNoAdAvailable();
            return;
        case AdsManager::AdStatus::AlreadyPlaying:
            ShowAdAlreadyPlaying();
            return;
        case AdsManager::AdStatus::AdStarted:
            break;
    }
    ShowAdError();
}

// Opens over the prompt, which stays active underneath. Clearing the flag ends the pending video
// and makes the play and close buttons respond again.
void PanelAd::ShowNotice(const std::string& text) {
    if (engine::SceneObject* notice = noAdAvailableContent.Get()) {
        notice->SetActive(true);
        PopIn(*notice);
    }
    if (noAdAvailableText) noAdAvailableText->text = text;
    _shownTexts.push_back(text);
    Sound(kPopSound);
    _waitingForCallback = false;
}

void PanelAd::OnNoAdAvailableCloseButtonPressed() {
    if (engine::SceneObject* notice = noAdAvailableContent.Get()) {
        GetEngine().Tweens().KillTweensOf(*notice);
        notice->SetActive(false);
    }
    Sound(kButtonSound);
    // With a message the card is still there, so the player returns to it and can press play
    // again. Without one the card has zero scale and nothing would be left to press, so the whole
    // prompt closes.
    if (!_showMessage)
        Close();
    else
        _waitingForCallback = false;
}

}  // namespace ads
