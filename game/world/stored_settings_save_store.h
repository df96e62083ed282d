#pragma once
#include <filesystem>

#include "game/world/save_store.h"
#include "platform/stored_settings.h"

namespace game {

// The document as a string under "gamedata" in the stored settings (the default mode). Changes
// reach the disk at the settings' next flush, which the saver makes at once. A document that
// could not be read is copied into `folder` (the data folder).
class StoredSettingsSaveStore final : public ISaveStore {
public:
    static constexpr const char* kKey = "gamedata";

    StoredSettingsSaveStore(platform::IStoredSettings& settings, std::filesystem::path folder)
        : _settings(settings), _folder(std::move(folder)) {}

    core::Result<std::optional<std::string>> Read() override;
    core::Status Write(std::string_view document) override;
    core::Status Delete() override;
    core::Result<std::string> KeepAside(std::string_view document, core::Ticks utcNow) override;

private:
    platform::IStoredSettings& _settings;
    std::filesystem::path _folder;
};

}  // namespace game
