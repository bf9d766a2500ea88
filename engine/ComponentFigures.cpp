#include "engine/ComponentFigures.h"

#include "engine/CycleModels.h"
#include "engine/FloatFaults.h"

#include <cmath>

void runComponentStage(AnalysisState& s) {
    withCycleModel(s.model, [&]<class Model>(Model) { Model::runComponentStage(s); });
}

void ClassicModel::runComponentStage(AnalysisState& s) {
    clearFloatFaults();
    s.pcl = faultChecked(s.pt25 / s.pt2);
    s.tawcl = faultChecked(s.tt25 / s.tt2);
    // Polytropic efficiency of a compressor: ln(pi) (gamma - 1)/gamma / ln(tau).
    s.ecl = faultChecked((std::log(s.pcl) * (s.gamac - 1) / s.gamac) / std::log(s.tawcl));
    s.pch = faultChecked(s.pt3 / s.pt25);
    s.tawch = faultChecked(s.tt3 / s.tt25);
    s.pb = faultChecked(s.pt4 / s.pt3);
    s.tawb = faultChecked(s.tt4 / s.tt3);
    s.pt = faultChecked(s.pt6a / s.pt4);
    s.tawt = faultChecked(s.tt6a / s.tt4);
    // Polytropic efficiency of a turbine: ln(tau) gamma/(gamma - 1) / ln(pi).
    s.et = faultChecked((std::log(s.tawt) * s.gamat / (s.gamat - 1)) / std::log(s.pt));
    s.pf = faultChecked(s.pt13 / s.pt2);
    // The fan is given the low-pressure compressor's polytropic efficiency, and its temperature
    // ratio follows from its pressure ratio; the station 13 temperature is not used.
    s.ef = faultChecked(s.ecl);
    s.tawf = faultChecked(std::pow(s.pf, (s.gamac - 1) / (s.gamac * s.ef)));
    // The model takes the cold-side gamma here although pn belongs to the core nozzle.
    s.tawn = faultChecked(std::pow(s.pn, (s.gamac - 1) / s.gamac));
}
