#pragma once
#include <optional>
#include <vector>

#include "game/world/grow_formula.h"

namespace game {

// The mixing bottle's layers without their pictures. A layer's height is its fill's vertical
// scale times `worldUnitsPerFillScale`, so the judgement never depends on the screen's layout.
class LaboratoryBottle {
public:
    static constexpr float fullBottleScale = 650, fillSpeed = 0.1f, fluidMinHeight = 145, maxFillHeight = 2.6f;
    static constexpr float worldUnitsPerFillScale = 0.005f;
    static constexpr float kLayerOverlapScale = 25;

    struct Layer {
        FormulaFeature feature = FormulaFeature::Agile;
        float bottom = 0;  // world height of the layer's rectangle
        float scaleY = fluidMinHeight;
        float Top() const { return bottom + scaleY * worldUnitsPerFillScale; }
    };
    enum class Result { Success, Failure };

    // One frame of pouring `feature`: the top layer grows, or a new one starts. Once the bottle
    // holds more than `maxFillHeight` the mix is judged against `recipe` and the bottle stays as it
    // is until cleared.
    std::optional<Result> Pour(FormulaFeature feature, float deltaTime, const std::vector<FormulaFeature>& recipe);

    // The distance from the first layer's bottom to the last layer's top; 0 when empty.
    float CalculateTotalBottleFill() const;
    static bool Matches(const std::vector<FormulaFeature>& fills, const std::vector<FormulaFeature>& recipe);

    void Clear() { _layers.clear(); }
    const std::vector<Layer>& Layers() const { return _layers; }
    std::vector<FormulaFeature> Fills() const;

private:
    std::vector<Layer> _layers;
};

}  // namespace game
