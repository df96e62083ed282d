#pragma once
#include <string>
#include <string_view>

#include "core/result.h"

namespace game {

// The store pages the screens open: the game's own, and the two other games behind the
// more-games button. They are the game's settings (content/store_pages.json); the values here are
// the defaults, and an empty id opens nothing.
struct StorePages {
    static constexpr const char* kPrefix = "market://details?id=";
    static constexpr const char* kFileName = "store_pages.json";
    std::string appId = "brisko.mirrowfen";
    std::string firstOtherGame, secondOtherGame;

    static std::string Address(const std::string& id) { return kPrefix + id; }

    // {"appId": "...", "moreGames": ["first", "second"]}: a member left out keeps its default; a
    // document of another shape is Corrupted and changes nothing.
    static core::Result<StorePages> Read(std::string_view json);
};

}  // namespace game
