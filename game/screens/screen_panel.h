#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/screens/sound_type.h"

namespace engine {
class UIButton;
}

namespace game {

class House;

// What the game's small screens share: their presses, the house and its services, the sounds.
class ScreenPanel : public engine::Behaviour {
public:
    void OnDestroy() override;

protected:
    void Connect(const engine::Ref<engine::UIButton>& button, std::function<void()> press);
    House* GetHouse() const;
    void Play(SoundType sound) const;
    void ButtonSound() const { Play(SoundType::GenericMenuButton1); }
    // Pops `card` in with the pop sound.
    void PopIn(engine::SceneObject* card, bool withSound = true) const;

private:
    std::vector<std::pair<engine::Ref<engine::UIButton>, std::uint64_t>> _connections;
};

}  // namespace game
