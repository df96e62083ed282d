#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/ticks.h"

namespace game {

// Where the saved game's text is kept between launches. The format version always lives in the
// stored settings; the saver flushes them after every change it makes through a store, so a
// store that keeps the text in the stored settings need not flush itself.
class ISaveStore {
public:
    virtual ~ISaveStore() = default;
    // The document's text, or nothing when there is no saved game.
    virtual core::Result<std::optional<std::string>> Read() = 0;
    // A failure leaves the previous document as it was.
    virtual core::Status Write(std::string_view document) = 0;
    // No document afterwards; deleting a missing one succeeds.
    virtual core::Status Delete() = 0;
    // Keeps a document that could not be read where a person can find it, before anything
    // replaces it; gives the place, for the log.
    virtual core::Result<std::string> KeepAside(std::string_view document, core::Ticks utcNow) = 0;
};

}  // namespace game
