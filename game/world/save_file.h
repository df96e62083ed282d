#pragma once
#include <optional>
#include <string>

#include "core/result.h"
#include "core/ticks.h"
#include "game/world/save_store.h"
#include "game/world/saved_house.h"
#include "platform/stored_settings.h"

namespace game {

// The saved game on the device: the document in its store, guarded by the format version in
// the stored settings. A game saved under another version is discarded, not migrated.
class SaveFile {
public:
    static constexpr const char* kVersionKey = "SAVE_FILE_VERSION";
    static constexpr std::int32_t SAVE_FILE_VERSION = 21;

    SaveFile(ISaveStore& store, platform::IStoredSettings& settings) : _store(store), _settings(settings) {}

    // The saved game if one of this version can be read; otherwise nothing, with the reason
    // logged, and the player starts a new game. A document that cannot be read is copied aside
    // first (named with `utcNow`) so that nothing the player had is destroyed by the next save.
    std::optional<SavedHouse> Load(core::Ticks utcNow);

    // Writes the document and flushes the stored settings, all in one go: a failure leaves the
    // previous saved game in place.
    core::Status Save(const SavedHouse& house);

private:
    core::Status Flush();
    void RefuseSaves(std::string reason);

    ISaveStore& _store;
    platform::IStoredSettings& _settings;
    // Set when the saved game could neither be read nor kept aside: saving over it would lose it.
    std::optional<std::string> _refusal;
};

}  // namespace game
