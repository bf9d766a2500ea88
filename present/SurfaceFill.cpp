#include "present/SurfaceFill.h"

#include "present/SurfaceData.h"

#include <cmath>

namespace {

// Keeps the Z range of a new surface from being empty when every value equals the first.
constexpr double kLeastZSpan = 0.00001;

} // namespace

void fillSurface(SurfaceData& surface, const AnalysisState& state, const GridMatrix* matrix,
                 int bypassRatioCount, int machCount) {
    surface.resize(machCount, bypassRatioCount);
    surface.rangeXLow = state.momin;
    surface.rangeXHigh = state.momax;
    surface.rangeYLow = state.alphamin;
    surface.rangeYHigh = state.alphamax;
    for (int l = 0; l < machCount; ++l)
        surface.columnValues[l] = state.moaxis[l];
    for (int k = 0; k < bypassRatioCount; ++k)
        surface.rowValues[k] = state.alphaaxis[k];
    if (bypassRatioCount == 0 || machCount == 0)
        return;

    auto valueAt = [matrix](int k, int l) { return matrix ? (*matrix)[k][l] : 0.0; };
    // The ranges start from the first finite value and take in the finite ones only: a point
    // without a value has no place on an axis.
    bool started = false;
    for (int k = 0; k < bypassRatioCount; ++k) {
        for (int l = 0; l < machCount; ++l) {
            const double value = valueAt(k, l);
            surface.setValue(l + 1, k + 1, value);
            if (!std::isfinite(value))
                continue;
            if (!started) {
                started = true;
                surface.rangeZLow = surface.colorScaleLow = value;
                surface.rangeZHigh = surface.colorScaleHigh = value + kLeastZSpan;
            }
            if (surface.rangeZLow > value) {
                surface.rangeZLow = value;
                surface.colorScaleLow = value;
            }
            if (surface.rangeZHigh < value) {
                surface.rangeZHigh = value;
                surface.colorScaleHigh = value;
            }
        }
    }
}
