#pragma once
#include <string>

#include "engine/scene/behaviour.h"

namespace game {

// Authored content that saved games refer to by id ("Clear when duplicating!": a copied object
// must get a new id). The running game never creates, changes or validates ids; the content
// test does. Ids compare ordinally and case-sensitively.
struct UniqueIdAsset {
    std::string UniqueId;
};

class UniqueIdComponent : public engine::Behaviour {
public:
    std::string UniqueId;
};

}  // namespace game
