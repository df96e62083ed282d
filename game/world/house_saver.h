#pragma once
#include "core/result.h"
#include "engine/scene/behaviour.h"
#include "game/world/save_file.h"
#include "game/world/saved_house.h"

namespace game {

class House;

// Keeps the game in progress: hands the saved game to the house at start, and saves the house
// every time the app loses focus (the only save point).
class HouseSaver : public engine::Behaviour {
public:
    HouseSaver(ISaveStore& store, platform::IStoredSettings& settings) : _file(store, settings) {}
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    // True and the saved game if one of the current version exists and can be read.
    bool LoadHouse(SavedHouse& savedHouse);
    // Logs "GameSaved" once the document and the stored settings are on disk, and the reason as
    // an error otherwise. Does nothing before the house has started: the house is not yet the
    // player's game.
    core::Status SaveHouse(const House& house);
    // The document the house would be saved as now.
    static SavedHouse Capture(const House& house);

private:
    SaveFile _file;
};

}  // namespace game
