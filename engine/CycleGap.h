#pragma once

#include "engine/GasResult.h"

#include <limits>
#include <string_view>

// A figure without an answer.
inline constexpr double kNoAnswer = std::numeric_limits<double>::quiet_NaN();

// Why a sound cycle model has no answer for a figure: the figure is then not a number, and this
// says why in words a caller can show. Listed in the order the cycle meets them; a figure that
// depends on an earlier one has no answer wherever that one has none.
enum class CycleGap : unsigned char {
    None,
    // The engine: no point has an answer.
    ColdGas,        // gamma_c not above 1 or cp_c not above 0, or either infinite
    HotGas,         // gamma_t not above 1 or cp_t not above 0, or either infinite
    ComponentRatio, // a pressure ratio, a given exit pressure or Tt4 not above 0 or infinite
    LpCompressorEfficiency, // e_cL outside (0, 1] (from the measured stations: no ratio, or none)
    HpCompressorEfficiency, // e_cH outside (0, 1]
    FanEfficiency,          // e_f outside (0, 1]
    TurbineEfficiency,      // e_t outside (0, 1]
    BurnerEfficiency,       // eta_b outside (0, 1]
    MechanicalEfficiency,   // eta_m outside (0, 1]
    // The flight condition: no figure at this M0 and T0.
    FlightCondition,    // M0 below 0, T0 not above 0 (no atmosphere there), or either infinite
    FuelCannotReachTt4, // eta_b h_PR <= cp_t Tt4: no fuel/air ratio heats the gas to Tt4
    NoFuel,             // f <= 0: Tt4 not above Tt3
    FanCannotExhaust,   // Pt19/P0 or Pt19/P19 <= 1: the fan's stream cannot leave
    // The thermally perfect gas (tpg), at the flight condition or the point.
    AboveStoichiometric, // Tt4 needs more fuel than the air's oxygen burns
    GasTemperatureRange, // a temperature outside the property data's 200–6000 K
    GasNotConverged,     // no gas temperature settled within Newton's iterations
    // The point.
    BypassRatio,        // alpha below 0 or not finite
    TurbineCannotDrive, // tau_t <= 0 (tpg: no Tt5 above 200 K): the turbine cannot drive the
                        // compressors and the fan
    CoreCannotExhaust,  // Pt9/P0 or Pt9/P9 <= 1: the core's stream cannot leave
    NoThrust,           // F/m0 <= 0: no S, no propulsive efficiency
    NoJetPower,         // the jets gain no kinetic energy: no propulsive efficiency
};

// The reason in a sentence, for a message or a tool tip; empty for None.
std::string_view cycleGapText(CycleGap gap);

// The cycle's reason for a gas property's or temperature's fault; None for none.
CycleGap cycleGapOf(GasFault fault);
