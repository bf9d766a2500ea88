/*
 * Fills the analysis record from the input texts and derives the figures that later calculation
 * starts from. The free stage functions only pick the cycle model; the ClassicModel versions do
 * the work. The input stage stores the model in the record, and the gas stage dispatches on that
 * stored value, so it must run later. It also relies on the unit constants and ambient temperature
 * the input stage left there.
 */
#include "engine/InputStage.h"

#include "engine/CycleModels.h"
#include "engine/EngineError.h"
#include "engine/FloatFaults.h"
#include "engine/InputCatalogue.h"
#include "engine/NumberText.h"

#include <array>
#include <cmath>

namespace {

// T0 polynomial coefficients, from the h^10 term down to the constant.
constexpr std::array<double, 11> kMetricT0 = {
    2.54198637301984e-12, -7.01120842740658e-10, 8.23724159711041e-08, -5.35995487646417e-06,
    0.000209861319040205, -0.0050112052153157,   0.0701140882714123,   -0.513549650560218,
    1.69018243334161,     -8.32004922542988,     288.298466791732};
constexpr std::array<double, 11> kBritishT0 = {
    2.6222861384700902e-17, -2.40266907735649e-14, 9.37145052990272e-12, -2.0223478308438303e-09,
    2.62143691847247e-07,   -2.06604796955933e-05, 0.000948413626919449, -0.0224697834746453,
    0.233680719436836,      -4.32569053355491,     518.808957415553};

// Unit constants: Newton's constant gc (32.147 in this model, not 32.174) and the mechanical
// equivalent of heat jeq.
constexpr double kBritishGc = 32.147;
constexpr double kBritishJeq = 778.16;
constexpr double kMetricGc = 1;
constexpr double kMetricJeq = 1000;

// The model's rules that make a station temperature absolute (see absoluteStationTemperature).
constexpr double kBritishOffset = 458.69;
constexpr double kMetricScale = 1.8;
constexpr double kMetricOffset = 273.15;

// A key without a member has no place in the record to store its number, so it is skipped.
constexpr bool isCalculatedNumber(const StudyKey& key) {
    return key.isNumber() && key.member;
}
constexpr auto kCalculatedNumbers = studyKeysWhere<isCalculatedNumber>();

constexpr bool isCalculatedTemperature(const StudyKey& key) {
    return key.station == StationQuantity::Temperature && key.member;
}
constexpr auto kCalculatedTemperatures = studyKeysWhere<isCalculatedTemperature>();

// The numbers Calculate reads at this part of its reading, each into its member, in the order of
// the input catalogue.
void readCalculateInputs(AnalysisState& s, const InputSource& source, CalculateRead part) {
    for (const StudyKey* key : kCalculatedNumbers)
        if (key->read == part)
            s.*key->member = readControlNumber(source, key->name);
}

} // namespace

double absoluteStationTemperature(double fahrenheit, bool metric) {
    return metric ? kMetricScale * fahrenheit + kMetricOffset : fahrenheit + kBritishOffset;
}

// Solves absoluteStationTemperature for a result of 0 with the same constants, so a change to them
// moves both functions together.
double absoluteZeroFahrenheit(bool metric) {
    return metric ? -kMetricOffset / kMetricScale : -kBritishOffset;
}

double readControlNumber(const InputSource& source, std::string_view control) {
    try {
        return parseFloatText(source.text(control), source.decimalSeparator());
    } catch (const EngineError& error) {
        // Rethrows with the same kind and message, adding the control's name, which the parser
        // isn't given.
        throw EngineError(error.kind(), error.what(), std::string(control));
    }
}

double ambientTemperature(double h, bool metric) {
    const auto& c = metric ? kMetricT0 : kBritishT0;
    clearFloatFaults();
    double t0 = 0;
    // Term i carries the power 10 - i. At h = 0 only the last term counts, since pow(0, 0) is 1,
    // giving about 518.81 R or 288.30 K. Checking each partial sum stops the loop at the first
    // fault.
    for (int i = 0; i <= 10; ++i)
        t0 = faultChecked(t0 + std::pow(h, static_cast<double>(10 - i)) * c[i]);
    return t0;
}

void runInputStage(AnalysisState& s, const InputSource& source) {
    withCycleModel(source.model(), [&]<class Model>(Model) { Model::runInputStage(s, source); });
}

void ClassicModel::runInputStage(AnalysisState& s, const InputSource& source) {
    s.model = kModel;
    readCalculateInputs(s, source, CalculateRead::Stations);
    // Clears the ambient temperature of an earlier run, so that a fault in the conversions below
    // leaves 0 instead of a stale value.
    s.to = 0;

    const bool metric = source.metric();
    s.metric = metric;
    s.gc = metric ? kMetricGc : kBritishGc;
    s.jeq = metric ? kMetricJeq : kBritishJeq;
    clearFloatFaults();
    // Converts in place, so it must run exactly once after the Stations read. A temperature read
    // at Constants instead would stay unconverted.
    for (const StudyKey* key : kCalculatedTemperatures)
        s.*key->member = faultChecked(absoluteStationTemperature(s.*key->member, metric));
    s.to = ambientTemperature(s.h, metric);

    readCalculateInputs(s, source, CalculateRead::Constants);
}

void runGasStage(AnalysisState& s) {
    withCycleModel(s.model, [&]<class Model>(Model) { Model::runGasStage(s); });
}

void ClassicModel::runGasStage(AnalysisState& s) {
    clearFloatFaults();
    s.rc = faultChecked(((s.gamac - 1) / s.gamac) * s.cpc);
    s.rt = faultChecked(((s.gamat - 1) / s.gamat) * s.cpt);
    // jeq turns the heat units of rc into mechanical ones and gc completes the unit conversion. In
    // British units, gamac 1.4, cpc 0.24 and T0 518.81 give rc of about 0.0686 and a speed of
    // about 1116 ft/s.
    s.ao = faultChecked(quietSqrt(s.gamac * s.rc * s.jeq * s.gc * s.to));
}
