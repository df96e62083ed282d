/*
 * Keeps the document as one string setting; Write and Delete change the settings without flushing,
 * so disk errors show up in the saver's Flush, not here.
 */
#include "game/world/stored_settings_save_store.h"

#include "game/world/corrupt_copy.h"

namespace game {

core::Result<std::optional<std::string>> StoredSettingsSaveStore::Read() {
    // Asking for the key first tells a missing save from one stored as an empty string.
    if (!_settings.HasKey(kKey)) return std::optional<std::string>();
    return std::optional<std::string>(_settings.GetString(kKey));
}

core::Status StoredSettingsSaveStore::Write(std::string_view document) {
    _settings.SetString(kKey, std::string(document));
    return {};
}

core::Status StoredSettingsSaveStore::Delete() {
    _settings.DeleteKey(kKey);
    return {};
}

core::Result<std::string> StoredSettingsSaveStore::KeepAside(std::string_view document, core::Ticks utcNow) {
    return KeepCorruptCopy(_folder, document, utcNow).transform([](const auto& p) { return p.string(); });
}

}  // namespace game
