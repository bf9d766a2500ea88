/*
 * Produces normal deviates as a pure function of seed, sample and input number. The three are
 * packed into a key and counter, scrambled by Philox, reduced to a 53-bit uniform number and
 * mapped through the inverse normal distribution. Since no generator state is carried along,
 * samples can be drawn in any order, or in parallel, with the same results. drawnValue then scales
 * a deviate to a reading's uncertainty.
 */
#include "engine/NormalDeviates.h"

#include <algorithm>
#include <cmath>

namespace {

// Part of the Philox 4x32 definition, like the key increments: changing one changes the sequence
// drawn for a given seed.
constexpr std::uint32_t kMultiplier0 = 0xD2511F53;
constexpr std::uint32_t kMultiplier1 = 0xCD9E8D57;
// The key's increments between rounds: the golden ratio and sqrt(3) - 1 in 32 bits.
constexpr std::uint32_t kWeyl0 = 0x9E3779B9;
constexpr std::uint32_t kWeyl1 = 0xBB67AE85;

PhiloxCounter philoxRound(const PhiloxCounter& c, const PhiloxKey& key) {
    // Widening before the multiplication keeps the upper 32 bits, which the round needs.
    const std::uint64_t product0 = std::uint64_t{kMultiplier0} * c[0];
    const std::uint64_t product1 = std::uint64_t{kMultiplier1} * c[2];
    const auto high = [](std::uint64_t product) {
        return static_cast<std::uint32_t>(product >> 32);
    };
    const auto low = [](std::uint64_t product) { return static_cast<std::uint32_t>(product); };
    return {high(product1) ^ c[1] ^ key[0], low(product1), high(product0) ^ c[3] ^ key[1],
            low(product0)};
}

// p(r) = c[0] + c[1] r + ... + c[7] r^7 by Horner's rule.
double polynomial(const std::array<double, 8>& c, double r) {
    double value = c[7];
    for (int i = 6; i >= 0; --i)
        value = value * r + c[i];
    return value;
}

// AS 241's coefficients, lowest power first: the central region |p - 0.5| <= 0.425 (a, b), the
// tails up to sqrt(-log(min(p, 1 - p))) = 5 (c, d) and beyond (e, f).
constexpr std::array<double, 8> kA = {3.3871328727963666080e0,  1.3314166789178437745e+2,
                                      1.9715909503065514427e+3, 1.3731693765509461125e+4,
                                      4.5921953931549871457e+4, 6.7265770927008700853e+4,
                                      3.3430575583588128105e+4, 2.5090809287301226727e+3};
constexpr std::array<double, 8> kB = {1.0,
                                      4.2313330701600911252e+1,
                                      6.8718700749205790830e+2,
                                      5.3941960214247511077e+3,
                                      2.1213794301586595867e+4,
                                      3.9307895800092710610e+4,
                                      2.8729085735721942674e+4,
                                      5.2264952788528545610e+3};
constexpr std::array<double, 8> kC = {1.42343711074968357734e0,  4.63033784615654529590e0,
                                      5.76949722146069140550e0,  3.64784832476320460504e0,
                                      1.27045825245236838258e0,  2.41780725177450611770e-1,
                                      2.27238449892691845833e-2, 7.74545014278341407640e-4};
// The denominators store their constant term 1.0 explicitly, so that polynomial serves numerators
// and denominators alike.
constexpr std::array<double, 8> kD = {1.0,
                                      2.05319162663775882187e0,
                                      1.67638483018380384940e0,
                                      6.89767334985100004550e-1,
                                      1.48103976427480074590e-1,
                                      1.51986665636164571966e-2,
                                      5.47593808499534494600e-4,
                                      1.05075007164441684324e-9};
constexpr std::array<double, 8> kE = {6.65790464350110377720e0,  5.46378491116411436990e0,
                                      1.78482653991729133580e0,  2.96560571828504891230e-1,
                                      2.65321895265761230930e-2, 1.24266094738807843860e-3,
                                      2.71155556874348757815e-5, 2.01033439929228813265e-7};
constexpr std::array<double, 8> kF = {1.0,
                                      5.99832206555887937690e-1,
                                      1.36929880922735805310e-1,
                                      1.48753612908506148525e-2,
                                      7.86869131145613259100e-4,
                                      1.84631831751005468180e-5,
                                      1.42151175831644588870e-7,
                                      2.04426310338993978564e-15};

} // namespace

PhiloxCounter philox4x32(PhiloxCounter counter, PhiloxKey key) {
    for (int round = 0; round < 10; ++round) {
        // The first round uses the key as given, so ten rounds take nine increments. The unsigned
        // additions wrap modulo 2^32, as the method requires.
        if (round > 0)
            key = {key[0] + kWeyl0, key[1] + kWeyl1};
        counter = philoxRound(counter, key);
    }
    return counter;
}

double counterUniform(std::uint64_t seed, std::uint64_t sample, std::uint32_t input) {
    // The sample fills two counter words and the input a third, so under one seed different pairs
    // give different counters.
    const PhiloxCounter out = philox4x32(
        {static_cast<std::uint32_t>(sample), static_cast<std::uint32_t>(sample >> 32), input, 0},
        {static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)});
    // Joins two output words into 64 bits and drops the lowest 11, leaving the 53 bits that
    // uniformOfBits expects.
    return uniformOfBits((std::uint64_t{out[0]} << 32 | out[1]) >> 11);
}

double uniformOfBits(std::uint64_t k) {
    constexpr double kBelowOne = 1 - 0x1p-53;
    // The half step keeps k = 0 above zero, at 2^-54. For k = 2^53 - 1 the sum rounds up to 2^53
    // and the product to 1, so the cap is needed to keep the logarithm in inverseNormal finite.
    return std::min((static_cast<double>(k) + 0.5) * 0x1p-53, kBelowOne);
}

// Needs p strictly between 0 and 1.
double inverseNormal(double p) {
    const double q = p - 0.5;
    if (std::fabs(q) <= 0.425) {
        // 0.180625 is 0.425 squared, so r runs from 0 at the edge of the central region to
        // 0.180625 at p = 0.5, where the factor q makes the result 0.
        const double r = 0.180625 - q * q;
        return q * polynomial(kA, r) / polynomial(kB, r);
    }
    // Works on the smaller tail probability and restores the sign at the end: p = 0.975 gives r of
    // about 1.92 and a result near 1.96, and p = 0.025 gives the negative. The shifts by 1.6 and 5
    // belong to the coefficients.
    const double r = std::sqrt(-std::log(q < 0 ? p : 1 - p));
    const double tail = r <= 5 ? polynomial(kC, r - 1.6) / polynomial(kD, r - 1.6)
                               : polynomial(kE, r - 5) / polynomial(kF, r - 5);
    return q < 0 ? -tail : tail;
}

double normalDeviate(std::uint64_t seed, std::uint64_t sample, std::uint32_t input) {
    return inverseNormal(counterUniform(seed, sample, input));
}

double drawnValue(double reading, double halfWidth95, double deviate) {
    // A zero width returns the reading exactly, whatever the deviate; otherwise the quotient below
    // is the standard deviation.
    if (halfWidth95 == 0)
        return reading;
    return reading + halfWidth95 / kHalfWidth95 * deviate;
}
