#pragma once

#include "engine/CycleModel.h"

// The one record of a cycle analysis: inputs as Calculate read them, unit constants, ambient and
// component figures, the scratch figures of one operating point, the design point, the study axes,
// the grid matrices, the sweep arrays, the point counts and the cycle model.
//
// Units follow the unit system of the last Calculate: British (kft, R, psia, Btu/(lbm R), ft/s,
// lbf s/lbm) or metric (km, K, kJ/(kg K), m/s, N s/kg). Ratios and efficiencies carry no unit.
// The record is about 0.8 MB: create it once on the heap, all zero (value-initialised).

inline constexpr int kAxisCapacity = 100;

using GridMatrix = double[kAxisCapacity][kAxisCapacity]; // [loop-1 point k][loop-2 point l]
using AxisArray = double[kAxisCapacity];

struct AnalysisState {
    // Inputs as read; station pressures in psia (only ratios are formed), temperatures absolute
    // in the classic model and as measured (F) in the sound models, whose held engine makes them
    // absolute by its own rule (engine/TextbookComponents.h).
    double h; // altitude, kft / km
    double pt2, pt25, pt3, pt13, pt4, pt6a;
    double pch;
    double ao; // ambient speed of sound a0, ft/s / m/s
    double tt2, tt25, tt3, tt4, tt6a;
    double to; // ambient static temperature T0, R / K
    double alpha, mo;
    double gamac, gamat; // ratios of specific heats, cold and hot side
    double cpc, cpt;     // specific heats, Btu/(lbm R) / kJ/(kg K)
    double hpr;          // fuel heating value, Btu/lbm / kJ/kg
    double pd, pn;       // diffuser and core-nozzle pressure ratios
    double tawn;         // core-nozzle temperature figure
    double pfn;          // fan-nozzle pressure ratio
    double ef;           // fan polytropic efficiency
    double ettab;        // burner efficiency
    // Read by the sound models alone: mechanical efficiency; fan-exit temperature (F).
    double ettam, tt13;
    // Component figures: p = total-pressure ratio, taw = total-temperature ratio,
    // e = polytropic efficiency; cl/ch low/high-pressure compressor, b burner, t turbine, f fan.
    double pcl, tawcl, ecl, tawch, pb, tawb, pt, tawt, et, pf, tawf;
    double rc, rt; // gas constants, same unit as cpc

    // Scratch figures of the operating point evaluated last.
    double vo, tawr, pr, tawlm, po9, po19, pt9p9, tt9to, t9to, v9ao, pt19p19, tt19to, t19to;
    double jeq; // mechanical equivalent of heat, ft lbf/Btu / J/kJ
    double v19ao;
    double gc; // Newton's constant, lbm ft/(lbf s^2) / 1

    double alphamin, alphamax, alphastep, momin, momax, mostep;

    // Design point (flight Mach number mo), shown on the result page.
    double vor, tawrr, prr, tawlmr, po9r, po19r;

    AxisArray alphaaxis, moaxis;

    GridMatrix gridm9, gridm19, gridf, gridfcmc, gridffmf, gridfmo, grids, gridettap, gridettat,
        gridettao;

    AxisArray sweepm9, sweepm19, sweepf, sweepfcmc, sweepffmf, sweepfmo, sweeps;

    double loop1count, loop2count; // point counts as computed, not yet truncated
    double loop1max, loop1min, loop1step, loop2max, loop2min, loop2step;

    // Unit system of the last Calculate; chooses the factor of the fuel consumption.
    bool metric;
    // Cycle model of the last Calculate; chooses the equations of every later point evaluation
    // (engine/CycleModels.h). Value-initialised: the classic model.
    CycleModel model;
};
