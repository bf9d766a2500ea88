#pragma once

#include <array>
#include <cstdint>

// Normal deviates that the same seed repeats on every run, in any number of threads: the deviate
// of an input in a sample is a function of (seed, sample, input) alone, never of a generator's
// state, so that how the samples are split between threads changes nothing.
//
// The generator is Philox4x32-10 (Salmon et al., "Parallel random numbers: as easy as 1, 2, 3",
// SC 2011), keyed with the seed, its counter (sample, input); 53 bits of its output give a
// uniform in (0, 1), never 0 or 1 (uniformOfBits), which Wichura's algorithm AS 241 (Applied
// Statistics 37, 1988) turns into a standard normal deviate. Integer arithmetic up to the uniform,
// then only +, -, *, / (no fused multiply-add: see the build), sqrt and log: the same doubles
// wherever std::log gives the same double, as glibc's does on every x86-64 and arm64 machine.

using PhiloxCounter = std::array<std::uint32_t, 4>;
using PhiloxKey = std::array<std::uint32_t, 2>;

// Ten rounds of Philox4x32 on `counter` with `key`.
PhiloxCounter philox4x32(PhiloxCounter counter, PhiloxKey key);

// The uniform in (0, 1) of 53 random bits k < 2^53: (k + 0.5) / 2^53 rounded to a double, but
// for k = 2^53 - 1, whose 1 - 2^-54 rounds to 1 (where the inverse normal has no value): it gives
// the largest double below 1, 1 - 2^-53. Every other k keeps its double.
double uniformOfBits(std::uint64_t k);

// The uniform in (0, 1) of (seed, sample, input): uniformOfBits of the top 53 bits of the first
// two output words.
double counterUniform(std::uint64_t seed, std::uint64_t sample, std::uint32_t input);

// The p-quantile of the standard normal distribution for 0 < p < 1 (AS 241, PPND16: about 16
// significant digits).
double inverseNormal(double p);

// The standard normal deviate of (seed, sample, input).
double normalDeviate(std::uint64_t seed, std::uint64_t sample, std::uint32_t input);

// The factor of a standard normal's 0.975 quantile: an uncertainty given as the half-width of
// the 95 % interval is 1.959963984540054 standard deviations.
inline constexpr double kHalfWidth95 = 1.959963984540054;

// A reading disturbed by `deviate` standard deviations of an uncertainty given as that
// half-width; the reading itself, unchanged, where the uncertainty is 0.
double drawnValue(double reading, double halfWidth95, double deviate);
