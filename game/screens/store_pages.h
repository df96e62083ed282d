#pragma once
#include <string>

namespace game {

// The store pages the screens open: the game's own, and the two other games behind the
// more-games button (settings; an empty id opens nothing).
struct StorePages {
    static constexpr const char* kPrefix = "market://details?id=";
    std::string appId = "brisko.mirrowfen";
    std::string firstOtherGame, secondOtherGame;

    static std::string Address(const std::string& id) { return kPrefix + id; }
};

}  // namespace game
