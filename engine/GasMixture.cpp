/*
 * Turns species polynomials into a gas's cp, h and φ coefficients per kg, so that the inline
 * property functions evaluate one polynomial per temperature range. The constructor sums the
 * species weighted by their moles, then shifts the enthalpy zero to 298.15 K. Blending works on
 * finished gases and needs no species data. A gas without an answer carries its reason through
 * blends and property calls.
 */
#include "engine/GasMixture.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace {

// One mole of a species' polynomial over one range, times Ru: the forms of GasPolynomial from
// the NASA coefficients a1..a7, b1, b2 (engine/SpeciesPolynomials.h), in J/(mol·K) and J/mol.
GasPolynomial molarPolynomial(const std::array<double, 9>& a, double ru) {
    // The h and φ rows are the integrals of cp and cp/T, hence the divisors: a cp term c·T gives
    // c·T²/2 in h and c·T in φ. a[7] and a[8] are their integration constants.
    return {{ru * a[0], ru * a[1], ru * a[2], ru * a[3], ru * a[4], ru * a[5], ru * a[6]},
            {-ru * a[0], ru * a[1], ru * a[2], ru * a[3] / 2, ru * a[4] / 3, ru * a[5] / 4,
             ru * a[6] / 5, ru * a[7]},
            {-ru * a[0] / 2, -ru * a[1], ru * a[2], ru * a[3], ru * a[4] / 2, ru * a[5] / 3,
             ru * a[6] / 4, ru * a[8]}};
}

template <std::size_t N>
void addScaled(std::array<double, N>& sum, double w, const std::array<double, N>& part) {
    for (std::size_t k = 0; k < N; ++k) {
        sum[k] += w * part[k];
    }
}

template <std::size_t N>
std::array<double, N> blended(double wa, const std::array<double, N>& a, double wb,
                              const std::array<double, N>& b) {
    std::array<double, N> sum;
    for (std::size_t k = 0; k < N; ++k) {
        sum[k] = wa * a[k] + wb * b[k];
    }
    return sum;
}

} // namespace

// The sums accumulate in place, so `ranges{}` must zero the coefficients, which the member
// declaration leaves unset.
GasMixture::GasMixture(std::span<const SpeciesAmount> amounts) : ranges{} {
    if (amounts.empty()) {
        throw std::invalid_argument("a gas mixture needs at least one species");
    }
    const std::array<double, 3>& range = amounts.front().species.rangeK;
    const double ru = nasa9Data().universalGasConstant;
    double molesPerKg = 0;
    for (const SpeciesAmount& amount : amounts) {
        if (amount.species.rangeK != range) {
            throw std::invalid_argument("the species " + std::string(amount.species.name) +
                                        " does not share the temperature ranges of " +
                                        std::string(amounts.front().species.name));
        }
        const double n = amount.molesPerKg;
        for (int r = 0; r < 2; ++r) {
            const GasPolynomial part =
                molarPolynomial(r == 0 ? amount.species.low : amount.species.high, ru);
            addScaled(ranges[r].cp, n, part.cp);
            addScaled(ranges[r].h, n, part.h);
            addScaled(ranges[r].phi, n, part.phi);
        }
        molesPerKg += n;
    }
    // The limits must be set before h() is called below, because it checks T against them and
    // picks the range by tMid.
    gasConstant = ru * molesPerKg;
    tMin = range[0];
    tMid = range[1];
    tMax = range[2];
    // Sensible enthalpy: the same constant, the gas's enthalpy at 298.15 K with its formation
    // enthalpies, comes off both ranges.
    const GasResult formation = h(enthalpyReferenceK);
    if (!formation.ok()) {
        throw std::invalid_argument("the species' temperature range leaves out 298.15 K");
    }
    // Taking one constant off both ranges leaves any step between them at tMid unchanged.
    for (GasPolynomial& polynomial : ranges) {
        polynomial.h[7] -= formation.value;
    }
}

GasMixture GasMixture::noAnswer(GasFault why) {
    GasMixture gas;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (GasPolynomial& polynomial : gas.ranges) {
        polynomial.cp.fill(nan);
        polynomial.h.fill(nan);
        polynomial.phi.fill(nan);
    }
    // With limits that are not numbers, inRange() fails for every T, so each property returns the
    // stored reason.
    gas.gasConstant = gas.tMin = gas.tMid = gas.tMax = nan;
    gas.noAnswerReason = why;
    return gas;
}

GasMixture GasMixture::blend(const GasMixture& a, double wa, const GasMixture& b, double wb) {
    // Tested before the limits: NaN limits compare unequal even to themselves and would throw
    // instead. When both gases lack an answer, a's reason is kept.
    if (a.noAnswerReason != GasFault::None || b.noAnswerReason != GasFault::None) {
        return noAnswer(a.noAnswerReason != GasFault::None ? a.noAnswerReason : b.noAnswerReason);
    }
    if (a.tMin != b.tMin || a.tMid != b.tMid || a.tMax != b.tMax) {
        throw std::invalid_argument("gases over different temperature ranges do not blend");
    }
    GasMixture gas;
    // The weights are used as given, not normalised: 0.75 and 0.25 turn cp 1000 and 1200 into
    // 1050. Both enthalpies are already zero at 298.15 K, so the blend's is too.
    for (int r = 0; r < 2; ++r) {
        gas.ranges[r].cp = blended(wa, a.ranges[r].cp, wb, b.ranges[r].cp);
        gas.ranges[r].h = blended(wa, a.ranges[r].h, wb, b.ranges[r].h);
        gas.ranges[r].phi = blended(wa, a.ranges[r].phi, wb, b.ranges[r].phi);
    }
    gas.gasConstant = wa * a.gasConstant + wb * b.gasConstant;
    gas.tMin = a.tMin;
    gas.tMid = a.tMid;
    gas.tMax = a.tMax;
    return gas;
}
