#pragma once

#include "engine/CycleGap.h"
#include "engine/CycleUnits.h"

#include <optional>

// The textbook parametric cycle of a two-spool separate-exhaust turbofan with component losses,
// a calorically perfect gas on each side (Mattingly, Elements of Gas Turbine Propulsion, 1996,
// chapter 7: its steps, order and names). Each (M0, alpha) is an engine of its own with the held
// component technology and Tt4: a design-point analysis, not one engine off design.
//
// Units: British (Btu, lbm, lbf, ft, s, R) or metric (kJ, kg, N, m, s, K) by CycleUnits; ratios
// and efficiencies carry none. A figure without an answer is not a number, and a CycleGap says
// why: each step checks before it computes, so that none divides by 0 or takes the root or power
// of a negative number, and no floating-point flag is raised (inputs of an engine's magnitudes).
//
// For a grid: holdCpg once per engine, cpgFlight once per flight condition (M0, T0), cpgPoint per
// bypass ratio.

// One side's calorically perfect gas: gamma ratio of specific heats; cp specific heat,
// Btu/(lbm R) or kJ/(kg K).
struct CpgGas {
    double gamma;
    double cp;
};

// What the cycle takes as given besides the components. cold: the air of the inlet, compressors
// and fan; hot: the burner's products from station 4 on. eta_b burner, eta_m mechanical
// efficiency; pi_d_max inlet total-pressure ratio without shock losses; pi_n, pi_fn core and fan
// nozzle total-pressure ratios; h_PR fuel heating value, Btu/lbm or kJ/kg.
struct CpgInputs {
    CpgGas cold, hot;
    double eta_b, eta_m;
    double pi_d_max, pi_n, pi_fn;
    double h_PR;
    CycleUnits units;
};

// The component technology held at every point: pi total-pressure ratios and e polytropic
// efficiencies of cL the low-pressure compressor, cH the high-pressure compressor, f the fan,
// b the burner, t the one turbine for both spools; Tt4 burner-exit total temperature, R or K.
struct CpgComponents {
    double pi_cL, pi_cH, pi_f, pi_b;
    double e_cL, e_cH, e_f, e_t;
    double Tt4;
};

// The engine. Exit pressures P0/P9, P0/P19 given replace the convergent nozzles (for the
// published examples' nozzles); unset, a nozzle is convergent: choked, P0/P = critical/(Pt/P0),
// or expanded to P0.
struct CpgEngine {
    CpgInputs inputs;
    CpgComponents components;
    std::optional<double> P0_P9, P0_P19;
};

// What depends on the engine alone. R_c, R_t gas constants, cp's unit; k_c, k_t = (gamma - 1)/
// gamma; tau_cL, tau_cH, tau_f total-temperature ratios along the polytropic paths; tau_c, pi_c
// both compressors; critical_c, critical_t the total-to-static pressure ratio of a stream at
// M = 1. gap: None, or why no point of the engine has an answer (the figures then not a number).
struct CpgHeld {
    CpgEngine engine;
    CycleGap gap = CycleGap::None;
    double R_c = kNoAnswer, R_t = kNoAnswer;
    double k_c = kNoAnswer, k_t = kNoAnswer;
    double tau_cL = kNoAnswer, tau_cH = kNoAnswer, tau_c = kNoAnswer, pi_c = kNoAnswer,
           tau_f = kNoAnswer;
    double critical_c = kNoAnswer, critical_t = kNoAnswer;
};

CpgHeld holdCpg(const CpgEngine& engine);

// Steps 1 to 3 and the fan's stream (step 6 and its specific thrust): all that depends on the
// flight condition and not on the bypass ratio.
// M0 flight Mach number; T0 ambient static temperature, R or K; a0 speed of sound and V0 flight
// speed, ft/s or m/s; tau_r, pi_r ram ratios; pi_d inlet; tau_lambda = cpt Tt4/(cpc T0);
// f fuel/air ratio; Pt19_P0, P0_P19, Pt19_P19 fan-exit pressure ratios; T19_T0 exit static
// temperature over T0; M19 exit Mach number; V19_a0 exit velocity over a0, V19i_a0 the same
// expanded isentropically to P0; V19 ft/s or m/s; Ff_mf fan specific thrust, lbf s/lbm or N s/kg.
// coreGap says why f is not a number; fanGap why the fan's figures from Pt19_P0 on are not.
struct CpgFlight {
    double M0 = kNoAnswer, T0 = kNoAnswer;
    double a0 = kNoAnswer, V0 = kNoAnswer;
    double tau_r = kNoAnswer, pi_r = kNoAnswer, pi_d = kNoAnswer;
    double tau_lambda = kNoAnswer, f = kNoAnswer;
    double Pt19_P0 = kNoAnswer, P0_P19 = kNoAnswer, Pt19_P19 = kNoAnswer, T19_T0 = kNoAnswer,
           M19 = kNoAnswer, V19_a0 = kNoAnswer, V19i_a0 = kNoAnswer, V19 = kNoAnswer,
           Ff_mf = kNoAnswer;
    CycleGap coreGap = CycleGap::None, fanGap = CycleGap::None;
};

CpgFlight cpgFlight(const CpgHeld& held, double M0, double T0);

// Steps 4, 5 and 7 to 9 at a bypass ratio alpha, after the flight condition's steps (cpgFlight
// of the same held engine).
// tau_t, pi_t turbine; Pt9_P0, P0_P9, Pt9_P9 core-exit pressure ratios; Tt9_T0, T9_T0 exit
// temperatures over T0; M9, V9_a0, V9i_a0, V9 as for the fan; Fc_mc core and F_m0 engine
// specific thrust, lbf s/lbm or N s/kg; S fuel consumption, lbm/(lbf h) or mg/(N s);
// eta_O overall efficiency (thrust power over fuel power); eta_T thermal efficiency, the jets'
// power with each stream expanded isentropically to P0 over the fuel power; eta_P = eta_O/eta_T
// (0 at M0 = 0); eta_T_exit, eta_P_exit the textbook's forms with the jets' kinetic energy at the
// exit pressures, which leave out the energy of a choked nozzle's pressure thrust.
// coreGap says why tau_t to Fc_mc are not a number (the flight's coreGap, BypassRatio,
// TurbineCannotDrive, CoreCannotExhaust); engineGap why F_m0, S or the efficiencies are not: the
// core's or (alpha above 0) the fan's reason; NoThrust (S, eta_P, eta_P_exit); NoJetPower (eta_P
// where eta_T is not above 0, eta_P_exit where eta_T_exit is not).
struct CpgPoint {
    CpgFlight flight;
    double alpha = kNoAnswer;
    double tau_t = kNoAnswer, pi_t = kNoAnswer;
    double Pt9_P0 = kNoAnswer, P0_P9 = kNoAnswer, Pt9_P9 = kNoAnswer, Tt9_T0 = kNoAnswer,
           T9_T0 = kNoAnswer, M9 = kNoAnswer, V9_a0 = kNoAnswer, V9i_a0 = kNoAnswer, V9 = kNoAnswer,
           Fc_mc = kNoAnswer;
    double F_m0 = kNoAnswer, S = kNoAnswer;
    double eta_O = kNoAnswer, eta_T = kNoAnswer, eta_P = kNoAnswer, eta_T_exit = kNoAnswer,
           eta_P_exit = kNoAnswer;
    CycleGap coreGap = CycleGap::None, engineGap = CycleGap::None;
};

CpgPoint cpgPoint(const CpgHeld& held, const CpgFlight& flight, double alpha);

// The same from the flight condition, for a single point.
CpgPoint cpgPoint(const CpgHeld& held, double M0, double T0, double alpha);
