/*
 * Gives each gap its sentence and translates a gas calculation's fault into a gap, so that a fault
 * met in the gas properties is reported through the same texts: cycleGapOf first, then
 * cycleGapText. Both are lookups without state. The views returned point at string literals, which
 * live as long as the program, so a caller may keep them.
 */
#include "engine/CycleGap.h"

std::string_view cycleGapText(CycleGap gap) {
    switch (gap) {
    case CycleGap::None:
        return {};
    case CycleGap::ColdGas:
        return "The cold side's gas needs a finite ratio of specific heats above 1 and a finite "
               "specific heat above 0.";
    case CycleGap::HotGas:
        return "The hot side's gas needs a finite ratio of specific heats above 1 and a finite "
               "specific heat above 0.";
    case CycleGap::ComponentRatio:
        return "A pressure ratio, an exit pressure or Tt4 of the engine is not a finite number "
               "above 0.";
    case CycleGap::LpCompressorEfficiency:
        return "The low-pressure compressor has no polytropic efficiency above 0 and at most 1.";
    case CycleGap::HpCompressorEfficiency:
        return "The high-pressure compressor has no polytropic efficiency above 0 and at most 1.";
    case CycleGap::FanEfficiency:
        return "The fan has no polytropic efficiency above 0 and at most 1.";
    case CycleGap::TurbineEfficiency:
        return "The turbine has no polytropic efficiency above 0 and at most 1.";
    case CycleGap::BurnerEfficiency:
        return "The burner efficiency must be above 0 and at most 1.";
    case CycleGap::MechanicalEfficiency:
        return "The mechanical efficiency must be above 0 and at most 1.";
    // flightGap sees M0 and T0, not the altitude; a T0 not above 0 marks an altitude without an
    // atmosphere, hence the wording.
    case CycleGap::FlightCondition:
        return "No flight condition: the Mach number is below 0 or infinite, or the altitude is "
               "outside the standard atmosphere (up to 84.852 km).";
    // The burnt fuel must itself be heated to Tt4, so at equality nothing is left to heat the air:
    // eta_b 0.5, h_PR 3000 kJ/kg and cp_t 1.2 kJ/(kg K) put the limit at 1500/1.2 = 1250 K.
    case CycleGap::FuelCannotReachTt4:
        return "The fuel cannot heat the gas to Tt4: the burner efficiency times the heating "
               "value is not above cpt Tt4.";
    case CycleGap::NoFuel:
        return "No fuel is burnt: Tt4 is not above Tt3 (f not above 0).";
    // burnerFuelAirRatio reports this both for f above stoichiometric (0.0676 for CH2) and for
    // fuel whose heat does not exceed what its own products take up at Tt4.
    case CycleGap::AboveStoichiometric:
        return "The fuel cannot heat the gas to Tt4: that needs more fuel than the air's oxygen "
               "burns (a fuel/air ratio above stoichiometric).";
    case CycleGap::GasTemperatureRange:
        return "A temperature of the gas lies outside the property data's 200–6000 K.";
    case CycleGap::GasNotConverged:
        return "A temperature of the gas did not settle within Newton's iterations.";
    case CycleGap::FanCannotExhaust:
        return "The fan's stream cannot leave its nozzle: Pt19 is not above P0 and the exit "
               "pressure.";
    case CycleGap::BypassRatio:
        return "The bypass ratio is below 0 or infinite.";
    case CycleGap::TurbineCannotDrive:
        return "The turbine cannot drive the compressors and the fan (tau t not above 0).";
    case CycleGap::CoreCannotExhaust:
        return "The core's stream cannot leave its nozzle: Pt9 is not above P0 and the exit "
               "pressure.";
    case CycleGap::NoThrust:
        return "No thrust (F/mo not above 0): no fuel consumption and no propulsive efficiency.";
    case CycleGap::NoJetPower:
        return "The jets gain no kinetic energy: no propulsive efficiency.";
    }
    // Reached only by a value that is no enumerator; it then reads like None.
    return {};
}

CycleGap cycleGapOf(GasFault fault) {
    switch (fault) {
    case GasFault::None:
        return CycleGap::None;
    case GasFault::TemperatureOutOfRange:
        return CycleGap::GasTemperatureRange;
    case GasFault::AboveStoichiometric:
        return CycleGap::AboveStoichiometric;
    case GasFault::NoFuel:
        return CycleGap::NoFuel;
    case GasFault::NotConverged:
        return CycleGap::GasNotConverged;
    }
    // A fault without a case above still becomes a gap; None here would let it pass as an answer.
    return CycleGap::GasNotConverged;
}
