#pragma once
#include <optional>

#include "core/result.h"
#include "engine/scene/behaviour.h"
#include "game/world/saved_house.h"

namespace game {

class House;

// Where a saved game is kept between launches. The save-file work stores it as a JSON document
// in the stored settings; MemorySaveStore keeps it for the life of the process (tests, and the
// scenario runner's restarts).
class ISaveStore {
public:
    virtual ~ISaveStore() = default;
    virtual std::optional<SavedHouse> Load() = 0;
    // A failure leaves the previously saved game as it was.
    virtual core::Status Save(const SavedHouse& house) = 0;
};

class MemorySaveStore : public ISaveStore {
public:
    std::optional<SavedHouse> Load() override { return saved; }
    core::Status Save(const SavedHouse& house) override {
        if (failure) return core::Fail(*failure);
        saved = house;
        ++saves;
        return {};
    }
    std::optional<SavedHouse> saved;
    int saves = 0;
    // While set, every save fails with it (a full disk, a locked store).
    std::optional<core::Error> failure;
};

// Keeps the game in progress: hands the saved game to the house at start, and saves the house
// every time the app loses focus (the only save point).
class HouseSaver : public engine::Behaviour {
public:
    explicit HouseSaver(ISaveStore& store) : _store(store) {}
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    // True and the saved game if there is one.
    bool LoadHouse(SavedHouse& savedHouse);
    // Logs "GameSaved" on success and the reason as an error on failure.
    core::Status SaveHouse(const House& house);
    // The document the house would be saved as now.
    static SavedHouse Capture(const House& house);

private:
    ISaveStore& _store;
};

}  // namespace game
