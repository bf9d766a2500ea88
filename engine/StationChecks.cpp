/*
 * Decides whether a set of station values can be calculated, and words the refusal or the
 * warnings. Texts are first turned into numbers, then the model named in the constants is chosen,
 * and its check runs three tests from the plainest to the most general: bounds, equal pairs, and a
 * trial run of the classic component stage on a scratch record. The first test that fails ends the
 * check. When none fails, the efficiencies left in the scratch record are looked at for warnings,
 * so that step depends on the trial run before it.
 */
#include "engine/StationChecks.h"

#include "engine/AnalysisState.h"
#include "engine/CycleModels.h"
#include "engine/EngineError.h"
#include "engine/InputStage.h"
#include "engine/NumberText.h"
#include "engine/VisibleText.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace {

// Two stations whose equal values leave a component's polytropic efficiency without a value: the
// logarithm of a ratio of 1 is 0, the denominator of the turbine's efficiency and, through the
// fan's exponent, of the compressor's.
struct EqualStations {
    // The refusal is filed under key, the station the user is pointed to; otherKey appears just in
    // the message.
    std::string_view key, otherKey;
    std::string_view problem;
};

constexpr EqualStations kEqualStations[] = {
    {"ltt25", "ltt2", "equal temperatures give the low-pressure compressor no efficiency"},
    {"lpt25", "lpt2", "equal pressures give the low-pressure compressor no efficiency"},
    {"lpt6a", "lpt4", "equal pressures give the turbine no efficiency"},
};

// The figures of the component stage with what each describes.
struct ComponentFigure {
    double AnalysisState::*member;
    std::string_view description;
};

// The order matters: figuresRefusal names the first entry without a finite value, so an earlier
// figure is blamed before those derived from it. The low-pressure compressor's ratios, for
// instance, stand before its efficiency.
constexpr ComponentFigure kFigures[] = {
    {&AnalysisState::pcl, "low-pressure compressor pressure ratio (Pt2.5 / Pt2)"},
    {&AnalysisState::tawcl, "low-pressure compressor temperature ratio (Tt2.5 / Tt2)"},
    {&AnalysisState::ecl, "low-pressure compressor polytropic efficiency"},
    {&AnalysisState::pch, "high-pressure compressor pressure ratio (Pt3 / Pt2.5)"},
    {&AnalysisState::tawch, "high-pressure compressor temperature ratio (Tt3 / Tt2.5)"},
    {&AnalysisState::pb, "burner pressure ratio (Pt4 / Pt3)"},
    {&AnalysisState::tawb, "burner temperature ratio (Tt4 / Tt3)"},
    {&AnalysisState::pt, "turbine pressure ratio (Pt6a / Pt4)"},
    {&AnalysisState::tawt, "turbine temperature ratio (Tt6a / Tt4)"},
    {&AnalysisState::et, "turbine polytropic efficiency"},
    {&AnalysisState::pf, "fan pressure ratio (Pt13 / Pt2)"},
    {&AnalysisState::tawf, "fan temperature ratio"},
    {&AnalysisState::tawn, "core-nozzle temperature figure"},
};

struct Efficiency {
    double AnalysisState::*member;
    std::string_view owner;
};

constexpr Efficiency kEfficiencies[] = {
    {&AnalysisState::ecl, "low-pressure compressor"},
    {&AnalysisState::et, "turbine"},
};

// The key must be one of kStations: the loop ends on a match alone. The index also serves for
// StationValues, which has one value per station in the same order.
std::size_t indexOf(std::string_view key) {
    std::size_t index = 0;
    while (kStations[index].key != key)
        ++index;
    return index;
}

std::string_view captionOf(std::string_view key) {
    return kStations[indexOf(key)].caption;
}

std::string shown(double value) {
    return formatGeneral(value, ".");
}

StationVerdict boundsRefusal(const StationValues& values, bool metric) {
    for (std::size_t i = 0; i < kStations.size(); ++i) {
        const Station& station = kStations[i];
        const std::string caption(station.caption);
        // The negated comparison refuses a value that is not a number along with zero and negative
        // pressures.
        if (station.quantity == StationQuantity::Pressure && !(values[i] > 0))
            return {
                caption + " must be above 0 psia, not " + shown(values[i]) + ".", {}, station.key};
        // The limit is tested on the converted temperature, because the unit system decides how a
        // measured F value is made absolute. The message gives the limit back in F, the unit the
        // user typed.
        if (station.quantity == StationQuantity::Temperature &&
            !(absoluteStationTemperature(values[i], metric) > 0))
            return {caption + " must be above absolute zero, " +
                        shown(absoluteZeroFahrenheit(metric)) + " F as the model counts it in " +
                        (metric ? "metric" : "British") + " units, not " + shown(values[i]) + ".",
                    {},
                    station.key};
    }
    return {};
}

StationVerdict equalStationsRefusal(const StationValues& values) {
    // The comparison is exact: values that differ by the smallest amount pass here and are left to
    // the finite-value test of the component stage.
    for (const EqualStations& pair : kEqualStations)
        if (values[indexOf(pair.key)] == values[indexOf(pair.otherKey)])
            return {std::string(captionOf(pair.key)) + " must differ from " +
                        std::string(captionOf(pair.otherKey)) + ": " + std::string(pair.problem) +
                        ".",
                    {},
                    pair.key};
    return {};
}

// The record of the component stage run on these values; the refusal where a figure is none.
std::string figuresRefusal(AnalysisState& s, const StationValues& values,
                           const ComponentConstants& constants) {
    // Stations without a record member are skipped. Temperatures go in already absolute, since the
    // component stage is run directly, without the input stage before it; pressures go in as
    // given.
    for (std::size_t i = 0; i < kStations.size(); ++i)
        if (const Station& station = kStations[i]; station.member)
            s.*station.member = station.quantity == StationQuantity::Temperature
                                    ? absoluteStationTemperature(values[i], constants.metric)
                                    : values[i];
    s.gamac = constants.gamac;
    s.gamat = constants.gamat;
    s.pn = constants.pn;
    // The stage stops at a fault: a figure it never stored stays not-a-number, so the first figure
    // that is none is where it stopped or what it could not give.
    for (const ComponentFigure& figure : kFigures)
        s.*figure.member = std::numeric_limits<double>::quiet_NaN();
    std::string fault;
    // A fault is not a refusal in itself: its text is kept and added in brackets once the loop
    // below has found which figure has no value.
    try {
        ClassicModel::runComponentStage(s);
    } catch (const EngineError& e) {
        fault = std::string(" (") + e.what() + ")";
    }
    // Infinities are refused as well as figures that were never stored, so whoever reads the
    // record after an empty result finds finite numbers in all of these members.
    for (const ComponentFigure& figure : kFigures)
        if (!std::isfinite(s.*figure.member))
            return "These station values give the " + std::string(figure.description) +
                   " no finite value" + fault + ".";
    return {};
}

std::vector<std::string> efficiencyWarnings(const AnalysisState& s) {
    std::vector<std::string> warnings;
    for (const Efficiency& efficiency : kEfficiencies) {
        const double value = s.*efficiency.member;
        // The accepted range leaves out 0 and includes 1. Both efficiencies are finite here,
        // because figuresRefusal has passed, so a value outside the range is either above 1 or not
        // above 0 and the two wordings cover it.
        if (value > 0 && value <= 1)
            continue;
        warnings.push_back("The " + std::string(efficiency.owner) + "'s polytropic efficiency is " +
                           formatFixed(value, 4, ".") +
                           (value > 1 ? ", above 1." : ", not above 0."));
    }
    return warnings;
}

} // namespace

StationVerdict checkStations(const StationValues& values, const ComponentConstants& constants) {
    // The stage reads only what figuresRefusal writes first, so one record serves every check of
    // a thread: one made for each would be 0.8 MB mapped and zeroed to hold thirty figures.
    thread_local const std::unique_ptr<AnalysisState> scratch(new AnalysisState());
    // Reusing the record between calls works because the verdict holds its own strings and no
    // reference into the record.
    return checkStations(values, constants, *scratch);
}

StationVerdict checkStations(const StationValues& values, const ComponentConstants& constants,
                             AnalysisState& scratch) {
    // The model comes from the constants, not from the scratch record, whose own model member
    // plays no part in the choice. The lambda's argument is just a tag that carries the model's
    // type.
    return withCycleModel(constants.model, [&]<class Model>(Model) {
        return Model::checkStations(values, constants, scratch);
    });
}

StationVerdict ClassicModel::checkStations(const StationValues& values,
                                           const ComponentConstants& constants,
                                           AnalysisState& scratch) {
    // Bounds come first, since the later steps form ratios and logarithms that need positive
    // absolute values. The equal pairs come next, so that the user reads which two stations clash
    // rather than that some efficiency has no finite value.
    if (StationVerdict refused = boundsRefusal(values, constants.metric); !refused.accepted())
        return refused;
    if (StationVerdict refused = equalStationsRefusal(values); !refused.accepted())
        return refused;
    // No station key is given here: the figure comes from several stations, and none of them alone
    // is at fault.
    if (std::string refusal = figuresRefusal(scratch, values, constants); !refusal.empty())
        return {std::move(refusal), {}};
    // Reads the efficiencies that figuresRefusal has just left in scratch.
    return {{}, efficiencyWarnings(scratch)};
}

StationVerdict checkStationTexts(const std::map<std::string, std::string, std::less<>>& texts,
                                 std::string_view separator, const ComponentConstants& constants) {
    StationValues values{};
    // All texts are read before any value is judged, so an unreadable text at the last station is
    // reported ahead of a negative pressure at the first.
    for (std::size_t i = 0; i < kStations.size(); ++i) {
        const auto text = texts.find(kStations[i].key);
        // A station missing from the map is handled as an empty text, so it takes the same path as
        // one the user left blank.
        const std::string typed = text == texts.end() ? std::string() : text->second;
        const std::optional<double> value = tryParseFloatText(typed, separator);
        if (!value)
            return {std::string(kStations[i].caption) + " must be a number, not " +
                        quotedTyped(typed) + ".",
                    {},
                    kStations[i].key};
        values[i] = *value;
    }
    return checkStations(values, constants);
}
