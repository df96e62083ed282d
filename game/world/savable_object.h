#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/object_ref.h"
#include "game/screens/sound_type.h"
#include "game/world/savable_state.h"
#include "game/world/unique_id.h"
#include "game/world/world_types.h"

namespace game {

class House;
class ISoundPlayer;

// A house item with saved state: its id and its state are saved for every item.
class SavableObject : public UniqueIdComponent {
public:
    // Sounds of a state change are kept quiet this long after the game starts, so that showing a
    // restored state makes no noise.
    static constexpr double kQuietStartSeconds = 2;

    SavableState state;

    // Authored.
    FormulaRarity room = FormulaRarity::Common;
    bool SoldInTheShop = true;
    std::string Icon;  // shown in the shop
    // Another item that must be bought first, or none.
    engine::Ref<SavableObject> DependentObject;
    std::int32_t ShopPrice = 250;

    // Set by the item's definition: finds the parts it names (children by path), which exist only
    // once the whole scene does. Run by Awake.
    std::function<void()> resolveParts;

    int ExecutionOrder() const override;
    // Kinds call this first, then find the parts nobody named.
    void Awake() override;
    // An item sold in the shop and not bought yet hides itself.
    void Start() override;
    // Bought in the shop: unlocked and shown.
    void Unlock();

protected:
    House* GetHouse() const;
    ISoundPlayer* Sounds() const;
    // More than kQuietStartSeconds of game time have passed.
    bool StateSoundsAllowed() const;
    // `sound` once, unless the game has only just started.
    void PlayStateSound(SoundType sound) const;
};

}  // namespace game
