// Calculate with a sound cycle model stores in every cell of the study the very double the
// model's cycle gives the window's engine at that Mach number and bypass ratio (T0 of the
// standard atmosphere at the study's altitude), in the matrix and the sweep array of each figure.

#include "engine/Calculate.h"
#include "engine/RealGasEngines.h"
#include "engine/RealGasFigures.h"
#include "engine/TextbookEngines.h"
#include "engine/TextbookFigures.h"
#include "support/CaseNames.h"
#include "support/DefaultInputs.h"
#include "support/SameDouble.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

struct FigureCells {
    CpgFigure figure;
    GridMatrix AnalysisState::*grid;
    AxisArray AnalysisState::*sweep; // none for an efficiency
};

// The study's figures as the result page names them: F/mo, Fc/mc, Ff/mf, M9 (the exit Mach
// number), M19, f, S and the three efficiencies.
constexpr std::array<FigureCells, 10> kFigureCells{{
    {CpgFigure::F_m0, &AnalysisState::gridfmo, &AnalysisState::sweepfmo},
    {CpgFigure::Fc_mc, &AnalysisState::gridfcmc, &AnalysisState::sweepfcmc},
    {CpgFigure::Ff_mf, &AnalysisState::gridffmf, &AnalysisState::sweepffmf},
    {CpgFigure::M9, &AnalysisState::gridm9, &AnalysisState::sweepm9},
    {CpgFigure::M19, &AnalysisState::gridm19, &AnalysisState::sweepm19},
    {CpgFigure::f, &AnalysisState::gridf, &AnalysisState::sweepf},
    {CpgFigure::S, &AnalysisState::grids, &AnalysisState::sweeps},
    {CpgFigure::eta_P, &AnalysisState::gridettap, nullptr},
    {CpgFigure::eta_T, &AnalysisState::gridettat, nullptr},
    {CpgFigure::eta_O, &AnalysisState::gridettao, nullptr},
}};

// The figure of the cycle at (M0, alpha), the window's engine at 30 kft, British.
using CycleFigure = std::function<double(double m0, double alpha, CpgFigure figure)>;

struct SoundCase {
    const char* name;
    CycleModel model;
    CycleFigure figureAt;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundModelCalculate : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundModelCalculate, StoresTheCyclesFigureInEveryCell) {
    const SoundCase& c = GetParam();
    TableInputSource source = defaultInputs();
    source.cycleModel = c.model;
    auto s = std::make_unique<AnalysisState>();
    calculate(*s, source);
    // Mode "Mo": rows of bypass ratios 0.7 to 2.1, columns of Mach numbers 0 to 1; the sweep over
    // the Mach numbers at alpha 1.1.
    constexpr int kRows = 8, kColumns = 21;
    for (const FigureCells& cells : kFigureCells)
        for (int l = 0; l < kColumns; ++l) {
            for (int k = 0; k < kRows; ++k)
                ASSERT_TRUE(sameDouble(c.figureAt(s->moaxis[l], s->alphaaxis[k], cells.figure),
                                       ((*s).*cells.grid)[k][l]))
                    << cpgFigureName(cells.figure) << " [" << k << "][" << l << "]";
            if (cells.sweep)
                ASSERT_TRUE(
                    sameDouble(c.figureAt(s->moaxis[l], 1.1, cells.figure), ((*s).*cells.sweep)[l]))
                    << cpgFigureName(cells.figure) << " sweep [" << l << "]";
        }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SoundModelCalculate,
    testing::Values(SoundCase{"cpg", CycleModel::Cpg,
                              [](double m0, double alpha, CpgFigure figure) {
                                  static const CpgHeld held = windowEngine(false);
                                  return cpgFigure(cpgPoint(held, m0, standardT0(30, false), alpha),
                                                   figure);
                              }},
                    SoundCase{"tpg", CycleModel::Tpg,
                              [](double m0, double alpha, CpgFigure figure) {
                                  static const TpgHeld held = windowTpgEngine(false);
                                  return tpgFigure(tpgPoint(held, m0, standardT0(30, false), alpha),
                                                   figure);
                              }}),
    ByCaseName());

} // namespace
