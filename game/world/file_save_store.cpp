#include "game/world/file_save_store.h"

#include <system_error>

#include "game/world/corrupt_copy.h"
#include "platform/file_io.h"

namespace game {

core::Result<std::optional<std::string>> FileSaveStore::Read() {
    auto text = platform::ReadFile(File());
    if (text) return std::optional<std::string>(std::move(text).value());
    if (text.error().code == core::ErrorCode::NotFound) return std::optional<std::string>();
    return core::Fail(text.error());
}

core::Status FileSaveStore::Write(std::string_view document) { return platform::WriteFileAtomic(File(), document); }

core::Status FileSaveStore::Delete() {
    std::error_code ec;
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
