/*
 * Switches the floor between its dark and lit pictures; SetState does all the switching and Update
 * only advances the frames.
 */
#include "game/world/items/house_dancing_floor.h"

#include "engine/loop/engine.h"
#include "game/services/sound_player.h"
#include "game/world/items/item_looks.h"

namespace game {

void HouseDancingFloor::Awake() {
    SavableObject::Awake();
    // _isOn is already false here, so without the second argument this call would return before
    // hiding the glow.
    SetState(false, true);
}

void HouseDancingFloor::Update() { frames.Advance(GetEngine().GetClock().DeltaTime()); }

void HouseDancingFloor::SetState(bool isOn, bool initialization) {
    if (isOn == _isOn && !initialization) return;
    _isOn = isOn;
    ShowPart(offState.Get(), !isOn);
    ShowPart(glow.Get(), isOn);
    frames.End();
    ISoundPlayer* sounds = Sounds();
    if (isOn) {
        frames.interval = frameChangeInterval;
        frames.Begin();
        // No playback time for the booth's loop means no floor loop.
        if (sounds)
            if (auto t = sounds->PlaybackTime(SoundType::DjBoothLoop))
                sounds->PlaySoundFrom(SoundType::DancingFloorLoop, *t);
    } else if (sounds) {
        sounds->StopSound(SoundType::DancingFloorLoop);
    }
}

}  // namespace game
