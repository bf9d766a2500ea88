/*
 * Evaluates one operating point by handing it to the cycle model that the record's s.model
 * selects, and implements the classic model's grid, sweep and design evaluations. The classic
 * evaluations bind references to the record's own members and pass them to the shared step
 * templates, which therefore write straight into the record. A fault thrown midway thus leaves the
 * earlier figures in place.
 */
#include "engine/OperatingPoint.h"

#include "engine/CycleModels.h"
#include "engine/PointSteps.h"

namespace {

// The record's scratch members, with the three figures of steps 10, 15 and 17 landing in the
// result cells of the point.
struct ScratchView {
    double &vo, &tawr, &pr, &tawlm, &po9, &po19, &pt9p9, &tt9to, &t9to, &m9f, &v9ao, &pt19p19,
        &tt19to, &t19to, &m19, &v19ao, &f;
};

ScratchView scratchInto(AnalysisState& s, double& m9f, double& m19, double& f) {
    // Initialised by position, and every member is a double&, so this order must match
    // ScratchView's; a swapped pair would still compile.
    return {s.vo, s.tawr, s.pr,      s.tawlm,  s.po9,   s.po19, s.pt9p9, s.tt9to, s.t9to,
            m9f,  s.v9ao, s.pt19p19, s.tt19to, s.t19to, m19,    s.v19ao, f};
}

// Holds just the six outputs of ramAndNozzleSteps.
struct DesignView {
    double &vo, &tawr, &pr, &tawlm, &po9, &po19;
};

struct ThrustCells {
    double &fcmc, &ffmf, &fmo, &sfc;
};

// Steps 1 to 21 of a grid or sweep point.
void exitAndThrustSteps(AnalysisState& s, double m0, double alpha, ScratchView p, ThrustCells out) {
    // Flags raised by earlier arithmetic must not be charged to this point.
    clearFloatFaults();
    ramAndNozzleSteps<CheckedSteps>(s, m0, true, p);
    // Reads po9, po19, pr, tawr and tawlm through p, so the ram steps must have run first.
    exitStateSteps<CheckedSteps>(s, p);
    out.fcmc = faultChecked(coreSpecificThrust(s, m0, alpha, p.t9to, p.v9ao));
    out.ffmf = faultChecked(fanSpecificThrust(s, m0, p.po19, p.t19to, p.v19ao));
    // Needs both stream thrusts: at alpha 5 it is fcmc/6 + 5 ffmf/6. The fuel consumption then
    // divides by this result.
    out.fmo = faultChecked(specificThrust(alpha, out.fcmc, out.ffmf));
    out.sfc = faultChecked(fuelConsumption(s, alpha, p.f, out.fmo));
}

} // namespace

void evaluateGridPoint(AnalysisState& s, double m0, double alpha, int k, int l) {
    withCycleModel(s.model,
                   [&]<class Model>(Model) { Model::evaluateGridPoint(s, m0, alpha, k, l); });
}

void evaluateSweepPoint(AnalysisState& s, double m0, double alpha, int m) {
    withCycleModel(s.model,
                   [&]<class Model>(Model) { Model::evaluateSweepPoint(s, m0, alpha, m); });
}

void evaluateDesignPoint(AnalysisState& s, double m0) {
    withCycleModel(s.model, [&]<class Model>(Model) { Model::evaluateDesignPoint(s, m0); });
}

void ClassicModel::evaluateGridPoint(AnalysisState& s, double m0, double alpha, int k, int l) {
    const ScratchView p = scratchInto(s, s.gridm9[k][l], s.gridm19[k][l], s.gridf[k][l]);
    exitAndThrustSteps(s, m0, alpha, p,
                       {s.gridfcmc[k][l], s.gridffmf[k][l], s.gridfmo[k][l], s.grids[k][l]});
    // The exit velocities are those the steps just left in the scratch members; the next point
    // overwrites them.
    s.gridettap[k][l] = faultChecked(propulsiveEfficiency(m0, alpha, p.f, s.v9ao, s.v19ao));
    s.gridettat[k][l] = faultChecked(thermalEfficiency(s, m0, alpha, p.f, s.v9ao, s.v19ao));
    s.gridettao[k][l] = faultChecked(s.gridettat[k][l] * s.gridettap[k][l]);
}

void ClassicModel::evaluateSweepPoint(AnalysisState& s, double m0, double alpha, int m) {
    exitAndThrustSteps(s, m0, alpha, scratchInto(s, s.sweepm9[m], s.sweepm19[m], s.sweepf[m]),
                       {s.sweepfcmc[m], s.sweepffmf[m], s.sweepfmo[m], s.sweeps[m]});
}

void ClassicModel::evaluateDesignPoint(AnalysisState& s, double m0) {
    // Separate members, so the scratch figures of the last grid or sweep point survive.
    DesignView design{s.vor, s.tawrr, s.prr, s.tawlmr, s.po9r, s.po19r};
    clearFloatFaults();
    ramAndNozzleSteps<CheckedSteps>(s, m0, false, design);
}
