/*
 * Turns an engine's figures into the first reason it has no answer, or None. Each check returns at
 * its first failure, so the order of the tests decides which reason the caller gets.
 */
#include "engine/CycleChecks.h"

#include <utility>

CycleGap ratiosGap(const CpgComponents& c, std::initializer_list<double> inputRatios) {
    for (double ratio : {c.pi_cL, c.pi_cH, c.pi_f, c.pi_b, c.Tt4})
        if (!isPositiveNumber(ratio))
            return CycleGap::ComponentRatio;
    // An exit pressure the engine does not give arrives from engineRatiosGap as 1 and passes.
    for (double ratio : inputRatios)
        if (!isPositiveNumber(ratio))
            return CycleGap::ComponentRatio;
    return CycleGap::None;
}

CycleGap componentEfficienciesGap(const CpgComponents& c) {
    const std::pair<double, CycleGap> efficiencies[] = {
        {c.e_cL, CycleGap::LpCompressorEfficiency},
        {c.e_cH, CycleGap::HpCompressorEfficiency},
        {c.e_f, CycleGap::FanEfficiency},
        {c.e_t, CycleGap::TurbineEfficiency},
    };
    // Not a number fails isEfficiency too, so an undefined efficiency is named here.
    for (const auto& [e, gap] : efficiencies)
        if (!isEfficiency(e))
            return gap;
    return CycleGap::None;
}

CycleGap inputEfficienciesGap(double eta_b, double eta_m) {
    if (!isEfficiency(eta_b))
        return CycleGap::BurnerEfficiency;
    if (!isEfficiency(eta_m))
        return CycleGap::MechanicalEfficiency;
    return CycleGap::None;
}

// The gaps are all computed before the call; their order in the list is their priority.
CycleGap firstGap(std::initializer_list<CycleGap> gaps) {
    for (CycleGap gap : gaps)
        if (gap != CycleGap::None)
            return gap;
    return CycleGap::None;
}
