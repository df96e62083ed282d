#pragma once
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"

namespace game {

class DevelopedStage;

// A screen view that follows one animal (egg timer, need bubble, upgrade button, tap hint). The
// overlay work gives each kind its behaviour; for now each is bound to its animal and lives and
// dies with it.
class AnimalOverlay : public engine::Behaviour {
public:
    AnimalOverlay(std::string kind, engine::Ref<DevelopedStage> animal)
        : Kind(std::move(kind)), Animal(std::move(animal)) {}
    std::string Kind;
    engine::Ref<DevelopedStage> Animal;
};

}  // namespace game
