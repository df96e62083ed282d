/*
 * Models the mix as a stack of overlapping layers that Pour raises until its height passes the
 * limit and it is judged.
 */
#include "game/lab/laboratory_bottle.h"

namespace game {

std::optional<LaboratoryBottle::Result> LaboratoryBottle::Pour(FormulaFeature feature, float deltaTime,
                                                               const std::vector<FormulaFeature>& recipe) {
    // At most two passes: a new layer is followed by either the verdict or its first growth, in
    // the same call.
    for (;;) {
        if (CalculateTotalBottleFill() > maxFillHeight)
            return Matches(Fills(), recipe) ? Result::Success : Result::Failure;
        if (!_layers.empty() && _layers.back().feature == feature) {
            _layers.back().scaleY += fullBottleScale * fillSpeed * deltaTime;
            return std::nullopt;
        }
        Layer layer{feature, 0, fluidMinHeight};
        if (!_layers.empty()) {
            Layer& previous = _layers.back();
            // The new layer starts halfway up the one below: over a fresh layer 0.725 high it
            // reaches from 0.3625 to 1.0875.
            layer.bottom = previous.Top() - previous.scaleY / 2 * worldUnitsPerFillScale;
            previous.scaleY += kLayerOverlapScale;
        }
        _layers.push_back(layer);
    }
}

float LaboratoryBottle::CalculateTotalBottleFill() const {
    return _layers.empty() ? 0 : _layers.back().Top() - _layers.front().bottom;
}

bool LaboratoryBottle::Matches(const std::vector<FormulaFeature>& fills, const std::vector<FormulaFeature>& recipe) {
    // Order and repeats count: going back to an earlier feature adds a layer, so A, B, A does not
    // match A, B.
    return fills == recipe;
}

std::vector<FormulaFeature> LaboratoryBottle::Fills() const {
    std::vector<FormulaFeature> out;
    for (const auto& l : _layers) out.push_back(l.feature);
    return out;
}

}  // namespace game
