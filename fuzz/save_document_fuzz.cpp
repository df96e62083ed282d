// Arbitrary bytes as the saved game found at start: the version guard, the document reader and
// the handling of a corrupt document, as a launch runs them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/log.h"
#include "game/world/save_file.h"
#include "platform/memory_stored_settings.h"

namespace {

// The document in the stored settings; copies kept aside stay in memory so that the run writes
// no files.
class InMemoryStore final : public game::ISaveStore {
public:
    explicit InMemoryStore(std::string text) : _text(std::move(text)) {}
    core::Result<std::optional<std::string>> Read() override { return _text; }
    core::Status Write(std::string_view document) override {
        _text = std::string(document);
        return {};
    }
    core::Status Delete() override {
        _text.reset();
        return {};
    }
    core::Result<std::string> KeepAside(std::string_view document, core::Ticks) override {
        _aside = std::string(document);
        return std::string("memory");
    }

private:
    std::optional<std::string> _text;
    std::string _aside;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static core::CapturingLogSink quiet(16);
    platform::MemoryStoredSettings settings;
    settings.SetInt(game::SaveFile::kVersionKey, game::SaveFile::SAVE_FILE_VERSION);
    InMemoryStore store(std::string(reinterpret_cast<const char*>(data), size));
    game::SaveFile file(store, settings);
    auto loaded = file.Load(core::kUnixEpochTicks);
    // What loads must save and load again the same.
    if (loaded) {
        if (!file.Save(*loaded)) __builtin_trap();
        auto again = file.Load(core::kUnixEpochTicks);
        if (!again || again->savedAnimals.size() != loaded->savedAnimals.size() || again->foods != loaded->foods)
            __builtin_trap();
    }
    return 0;
}
