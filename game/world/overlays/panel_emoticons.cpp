/*
 * Each frame Update follows the animal's need, holds a new one back for kShowDelay, then sets its
 * picture and eases the bubble's scale in or out. Two values carry this between frames: _followed,
 * the need last seen, and _shown, the need on display; while a followed need differs from the
 * shown one, a countdown runs. Awake starts the view at zero scale, so it has to grow in.
 */
#include "game/world/overlays/panel_emoticons.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_image.h"
#include "game/services/sound_player.h"
#include "game/world/animal_animations.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/developed_stage.h"
#include "game/world/execution_order.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"
#include "game/world/house_nest.h"
#include "game/world/overlays/overlay_placement.h"

namespace game {

int PanelEmoticons::ExecutionOrder() const { return kOverlaysOrder; }

void PanelEmoticons::Awake() {
    if (!imageEmoticon) imageEmoticon = FindViewPart<engine::UIImage>(Object(), "Emoticon");
    Object().SetLocalScale({0, 0, 0});
}

// Any direction but 1 means left, and so does a missing animal, growing animal or nest.
int PanelEmoticons::Side() const {
    const DevelopedStage* a = animal.Get();
    const HouseNest* nest = a && a->GrowAnimal ? a->GrowAnimal->HouseNest.Get() : nullptr;
    return nest && nest->emoticonsPanelDirection == 1 ? 1 : -1;
}

void PanelEmoticons::Update() {
    DevelopedStage* a = animal.Get();
    if (!a) return;
    const float dt = GetEngine().GetClock().DeltaTime();
    const int side = Side();
    PlaceOverWorld(Object(),
                   a->Object().WorldPosition() + core::Vec3{kBeside * static_cast<float>(side), kAboveAnimal, 0});

    const engine::SkeletonAnimation* egg = a->eggSkeletonAnimation.Get();
    // While the egg plays its eating animation the need counts as Unknown, so the bubble shrinks
    // away, and a need still there afterwards waits out the full delay again.
    const bool eating = egg && egg->Object().ActiveInHierarchy() && egg->State().IsPlaying(animal_animations::HatchEat);
    const Need need = eating ? Need::Unknown : a->state.CurrentNeed;
    if (need != _followed) {
        _followed = need;
        if (need == Need::Unknown) {
            _shown = Need::Unknown;
        } else {
            _delay = kShowDelay;
            _soundPlayed = false;
        }
    }
    // When one need replaces another directly, the old picture stays up until the delay for the
    // new one runs out.
    if (_followed != Need::Unknown && _shown != _followed) {
        _delay -= dt;
        if (_delay <= 0) {
            _shown = _followed;
            if (engine::UIImage* image = imageEmoticon.Get())
                image->image = engine::ImageKey(sprites[static_cast<std::size_t>(ToInt(_shown))]);
            if (!_soundPlayed) {
                _soundPlayed = true;
                House* house = GetScene().Services().Get<House>().Get();
                // Not for the needs a relaunch brings back with the house.
                if (house && house->services.sounds && GetEngine().GetClock().Time() > 2)
                    house->services.sounds->PlaySound(SoundType::CharacterEmojiAppear, false, 0,
                                                      a->Object().WorldPosition());
            }
        }
    }
    const AnimalInteractionObject* item = a->CurrentInteractionObject.Get();
    // This hides the bubble without touching _shown, so an animal that leaves the item with its
    // need unmet gets the bubble back with no new delay or sound.
    const bool beingMet = item && item->needType == a->state.CurrentNeed;
    const bool show = _shown != Need::Unknown && !beingMet;
    // The x scale mirrors the bubble to suit its side: side 1 gives -1, side -1 gives 1.
    EaseScale(Object(), show ? core::Vec3{-static_cast<float>(side), 1, 1} : core::Vec3{0, 0, 0}, 3, dt);
}

}  // namespace game
