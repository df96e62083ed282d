#pragma once
#include <filesystem>

#include "game/world/save_store.h"

namespace game {

// The document as the file "gamedata.json" in the data folder (the mode chosen with the switch
// off). Every write replaces the file atomically, so a crash leaves the old document or the new;
// reading removes what such a crash left behind.
class FileSaveStore final : public ISaveStore {
public:
    static constexpr const char* kFileName = "gamedata.json";

    explicit FileSaveStore(std::filesystem::path folder) : _folder(std::move(folder)) {}
    std::filesystem::path File() const { return _folder / kFileName; }

    core::Result<std::optional<std::string>> Read() override;
    core::Status Write(std::string_view document) override;
    core::Status Delete() override;
    core::Result<std::string> KeepAside(std::string_view document, core::Ticks utcNow) override;

private:
    void RemoveLeftovers();

    std::filesystem::path _folder;
};

}  // namespace game
