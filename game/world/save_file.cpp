/*
 * Loads and saves the game through an ISaveStore, using a version number in the stored settings to
 * decide whether the stored text may be read. Load checks the version, reads the text, parses it,
 * and copies a damaged document aside before deleting it. _refusal ties the two halves together:
 * once Load sets it, Save fails for the rest of this object's life.
 */
#include "game/world/save_file.h"

#include "core/log.h"
#include "game/world/save_document.h"

namespace game {
namespace {
// Appended, not "literal" + string: GCC 12 warns falsely (-Wrestrict) on the latter.
std::string Joined(const char* head, const std::string& tail) { return std::string(head).append(tail); }
}  // namespace

core::Status SaveFile::Flush() { return _settings.Flush(); }

void SaveFile::RefuseSaves(std::string reason) {
    // Logged first, because the next line moves the text away.
    core::Log::Error(reason);
    _refusal = std::move(reason);
}

std::optional<SavedHouse> SaveFile::Load(core::Ticks utcNow) {
    // A device with no stored version reads as 0, so a first launch also takes this branch;
    // deleting a missing document succeeds.
    if (_settings.GetInt(kVersionKey, 0) != SAVE_FILE_VERSION) {
        if (core::Status deleted = _store.Delete(); !deleted) {
            // The old version stays recorded, so the next start tries the deletion again.
            core::Log::Error(
                Joined("The saved game of another version could not be deleted: ", deleted.error().Text()));
            return std::nullopt;
        }
        // Recorded only after the deletion, so an old document is never labelled as version 21.
        _settings.SetInt(kVersionKey, SAVE_FILE_VERSION);
        if (core::Status flushed = Flush(); !flushed)
            core::Log::Error(Joined("The save file version could not be stored: ", flushed.error().Text()));
        core::Log::Warning("New save file version detected. Deleting gamedata!");
        return std::nullopt;
    }

    auto text = _store.Read();
    if (!text) {
        RefuseSaves(Joined("The saved game could not be read, and will not be saved over: ", text.error().Text()));
        return std::nullopt;
    }
    if (!*text) {
        core::Log::Warning("Save file do not exist!");
        return std::nullopt;
    }

    auto house = ReadSaveDocument(**text);
    if (house) return std::move(house).value();

    core::Log::Warning("Save file is corrupt. Starting a new game!");
    // Copied before anything is deleted; if the copy fails, the stored text is the only one left
    // and saves are refused.
    auto kept = _store.KeepAside(**text, utcNow);
    if (!kept) {
        RefuseSaves(Joined("The corrupt saved game could not be kept aside, and will not be saved over: ",
                           kept.error().Text()));
        return std::nullopt;
    }
    std::string where = "The corrupt saved game (";
    where += house.error().Text();
    where += ") was kept as ";
    where += *kept;
    core::Log::Warning(where);
    // The copy is safe: the damaged text goes, so the next start does not copy it again.
    if (core::Status deleted = _store.Delete().and_then([&] { return Flush(); }); !deleted)
        core::Log::Error(Joined("The corrupt saved game could not be removed: ", deleted.error().Text()));
    return std::nullopt;
}

core::Status SaveFile::Save(const SavedHouse& house) {
    if (_refusal) return core::Fail(core::ErrorCode::Unavailable, *_refusal);
    // Flush runs only after a successful write, and its failure becomes the result of Save.
    return _store.Write(WriteSaveDocument(house)).and_then([&] { return Flush(); });
}

}  // namespace game
