#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/tasks/task.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/ads_policy/ads_manager.h"
#include "game/services/game_analytics.h"

namespace engine {
class UIButton;
class UIText;
}  // namespace engine

namespace game {
class ISoundPlayer;
}

namespace ads {

// The rewarded-video prompt every screen of the game uses: asks the player to watch (or, without
// a message, plays at once), plays the video through the policy, then runs the caller's reward in
// a later frame or says why there is none. Sits on the "PanelAdCanvas" view; its "PanelAd" object
// is the prompt, shown and hidden.
class PanelAd : public engine::Behaviour {
public:
    explicit PanelAd(game::ISoundPlayer* sounds = nullptr) : _sounds(sounds) {}

    // The authored references, found by name under the view when it awakes.
    engine::ObjectRef prompt;
    engine::ObjectRef content;
    std::vector<engine::Ref<engine::UIButton>> buttonsPlay;
    engine::Ref<engine::UIButton> buttonClose;
    std::vector<engine::ObjectRef> videoAdContent, interstitialAdContent;
    engine::Ref<engine::UIText> messageText;
    engine::ObjectRef noAdAvailableContent;
    engine::Ref<engine::UIText> noAdAvailableText;
    engine::Ref<engine::UIButton> buttonCloseNoAdAvailable;
    engine::ObjectRef background;

    std::string defaultText = "Watch a video to reduce waiting.";
    std::string rewardedVideoUnavailableText = "There is no ad available.\nPlease try again later.";
    std::string rewardedVideoSkippedText = "Video skipped. Watch a\nwhole video to\nget reward.";
    std::string rewardedVideoAlreadyPlayingText = "Ad is already playing.";
    std::string rewardedVideoErrorText = "Video Ad Error.";
    std::string rewardedVideoExceptionShowText = "Video Ad Exception.";

    std::function<void()> onComplete;

    void Awake() override;
    void OnDestroy() override;

    // Ignored while a video is pending.
    void ShowRewardedVideo(game::AdSource adSource, std::function<void()> onComplete, const std::string& text,
                           bool showMessage);
    void OnPlayButtonPressed();
    void PlayRewardedVideo();
    void OnCloseButtonPressed();
    void OnNoAdAvailableCloseButtonPressed();
    void Close();
    void OnRewardedAdFinished();
    void SetWaitingForCallback(bool waiting) { _waitingForCallback = waiting; }
    void ShowNoAdAvailable() { ShowNotice(rewardedVideoUnavailableText); }
    void ShowAdCancelled() { ShowNotice(rewardedVideoSkippedText); }
    void ShowAdAlreadyPlaying() { ShowNotice(rewardedVideoAlreadyPlayingText); }
    void ShowAdError() { ShowNotice(rewardedVideoErrorText); }
    void ShowAdException() { ShowNotice(rewardedVideoExceptionShowText); }
    // No caller in the game. As written it keeps the message flag of the previous prompt, and
    // without one, opening the prompt starts a rewarded video.
    void ShowInterstitial();

    bool IsOpen() const;
    bool IsNoticeOpen() const;
    bool WaitingForCallback() const { return _waitingForCallback; }
    // The texts the prompt and its notice showed since the last call, in order.
    std::vector<std::string> TakeShownTexts();

private:
    void Show();
    void Hide();
    void OnShown();
    void OnHidden();
    void ShowNotice(const std::string& text);
    void PopIn(engine::SceneObject& object);
    void Sound(int which);
    void StartVideo();
    core::Task<void> PlayVideoAsync();
    void HandleOutcome(AdsManager::AdStatus status);
    void SetActive(const engine::ObjectRef& o, bool active);

    game::ISoundPlayer* _sounds;
    game::AdSource _adSource = game::AdSource::SpeedUpHatching;
    bool _waitingForCallback = false;
    bool _showMessage = false;
    std::vector<std::string> _shownTexts;
    std::vector<std::pair<engine::Ref<engine::UIButton>, std::uint64_t>> _clicks;
};

}  // namespace ads
