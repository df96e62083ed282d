/*
 * Reads the store page ids from JSON text and reports bad input as a Corrupted error. Both keys
 * are optional and keep their defaults when absent, but one of the wrong type fails the whole
 * read.
 */
#include "game/screens/store_pages.h"

#include "platform/json/json.h"

namespace game {

core::Result<StorePages> StorePages::Read(std::string_view json) {
    auto doc = platform::json::Parse(json);
    if (!doc) return core::Fail(core::ErrorCode::Corrupted, doc.error().Text());
    auto bad = [](const std::string& what) {
        return core::Fail(core::ErrorCode::Corrupted, std::string(kFileName) + ": " + what);
    };
    if (!doc->is_object()) return bad("not an object");
    StorePages pages;
    if (auto it = doc->find("appId"); it != doc->end()) {
        if (!it->is_string()) return bad("appId is not a string");
        pages.appId = it->get<std::string>();
    }
    if (auto it = doc->find("moreGames"); it != doc->end()) {
        // The size is tested before the elements are indexed. Order matters: ["a", "b"] makes "a"
        // the first game and "b" the second, while ["a"] is an error.
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_string() || !(*it)[1].is_string())
            return bad("moreGames is not two strings");
        pages.firstOtherGame = (*it)[0].get<std::string>();
        pages.secondOtherGame = (*it)[1].get<std::string>();
    }
    return pages;
}

}  // namespace game
