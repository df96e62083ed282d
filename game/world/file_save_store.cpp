/*
 * Keeps the save document in one file of the data folder: reading first clears temporary files
 * left there, writing goes through the platform's atomic replace, and failures come back as
 * results.
 */
#include "game/world/file_save_store.h"

#include <system_error>

#include "game/world/corrupt_copy.h"
#include "platform/file_io.h"

namespace game {

core::Result<std::optional<std::string>> FileSaveStore::Read() {
    RemoveLeftovers();
    auto text = platform::ReadFile(File());
    if (text) return std::optional<std::string>(std::move(text).value());
    // An absent document is a success with an empty optional, so a caller can tell it from one
    // that cannot be read.
    if (text.error().code == core::ErrorCode::NotFound) return std::optional<std::string>();
    return core::Fail(text.error());
}

void FileSaveStore::RemoveLeftovers() {
    // A write cut short by a crash leaves its temporary file beside the document.
    std::string prefix = kFileName;
    prefix += ".tmp-";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(_folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Matches names such as "gamedata.json.tmp-1"; the document itself lacks the suffix and
        // stays.
        if (!it->path().filename().string().starts_with(prefix)) continue;
        std::error_code ignored;
        std::filesystem::remove(it->path(), ignored);
    }
}

core::Status FileSaveStore::Write(std::string_view document) { return platform::WriteFileAtomic(File(), document); }

core::Status FileSaveStore::Delete() {
    std::error_code ec;
    // Removing a file that is not there sets no error, so deleting twice succeeds.
    std::filesystem::remove(File(), ec);
    if (ec) {
        std::string detail = "cannot delete ";
        detail += File().string();
        detail += ": ";
        detail += ec.message();
        return core::Fail(core::ErrorCode::Io, std::move(detail));
    }
    return {};
}

core::Result<std::string> FileSaveStore::KeepAside(std::string_view document, core::Ticks utcNow) {
    return KeepCorruptCopy(_folder, document, utcNow).transform([](const auto& p) { return p.string(); });
}

}  // namespace game
