#pragma once
#include "core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"

namespace engine {
class UIButton;
}

namespace ads {

class AdSystem;

// The module's demonstration screen: show a rewarded video, show or hide a banner, show an
// interstitial; each button shows only while a loaded ad of its kind exists, and the buttons are
// refreshed whenever the registry's state changes. The game does not use it.
class AdsUseExamples : public engine::Behaviour {
public:
    explicit AdsUseExamples(AdSystem& system) : _system(system) {}
    void Awake() override;
    void OnDestroy() override;
    void Refresh();

private:
    AdSystem& _system;
    engine::Ref<engine::UIButton> _rewarded, _showBanner, _hideBanner, _interstitial;
    core::Event<>::Token _refreshToken = 0;
};

}  // namespace ads
