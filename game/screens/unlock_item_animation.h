#pragma once
#include "core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"

namespace game {

// A bought item grows out of nothing past its size and settles back, with the purchase sparkle
// over it. It turns itself off when done.
class UnlockItemItemAnimation : public engine::Behaviour {
public:
    bool isIncreasing = true;

    void Awake() override;
    void Update() override;
    bool Done() const { return !Enabled(); }

private:
    core::Vec3 _size{1, 1, 1};
    engine::ObjectRef _particle;
};

}  // namespace game
