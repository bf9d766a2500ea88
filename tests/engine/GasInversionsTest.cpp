#include "engine/GasInversions.h"
#include "engine/CombustionGas.h"
#include "engine/GasMixture.h"
#include "engine/SonicState.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const CombustionGas& gases() {
    static const CombustionGas combustion;
    return combustion;
}

// A calorically perfect gas: h = cp·T, φ = cp·ln T, R = cp·(γ − 1)/γ, over 1 K to 100,000 K.
// `slopeFactor` misstates cp as the slope to Newton's method, to show a solver that never settles.
struct ConstantCpGas {
    double cpValue;
    double gammaValue;
    double slopeFactor = 1;

    double R() const { return cpValue * (gammaValue - 1) / gammaValue; }
    double minTemperature() const { return 1; }
    double maxTemperature() const { return 1e5; }
    GasResult cp(double) const { return {slopeFactor * cpValue}; }
    GasResult dcpdT(double) const { return {0}; }
    GasResult h(double T) const { return {cpValue * T}; }
    GasResult phi(double T) const { return {cpValue * std::log(T)}; }
};
static_assert(PerfectGas<ConstantCpGas>);
static_assert(PerfectGas<GasMixture>);

// Temperatures across the data's range: both ends, both sides of the ranges' middle and between.
std::vector<double> temperaturesAcrossTheRange() {
    std::vector<double> temperatures{200, 1000, std::nextafter(1000.0, 2000.0), 6000};
    for (double T = 201.7; T < 6000; T *= 1.07) {
        temperatures.push_back(T);
    }
    return temperatures;
}

struct GasCase {
    const char* name;
    double f; // the products' fuel/air ratio; 0 for air
};

class RoundTrip : public testing::TestWithParam<GasCase> {};

// T → h → T and T → φ → T to 1e-12 relative, from the range's ends as starts (the worst a caller
// can give) and from the middle.
TEST_P(RoundTrip, TemperatureFromEnthalpyAndEntropyFunction) {
    const GasMixture gas = gases().products(GetParam().f);
    for (double T : temperaturesAcrossTheRange()) {
        for (double guess : {200.0, 1000.0, 6000.0}) {
            const GasResult fromH = temperatureFromH(gas, gas.h(T).value, guess);
            ASSERT_TRUE(fromH.ok()) << T << " K from " << guess << " K";
            EXPECT_NEAR(fromH.value, T, 1e-12 * T) << "from h, " << guess << " K start";
            const GasResult fromPhi = temperatureFromPhi(gas, gas.phi(T).value, guess);
            ASSERT_TRUE(fromPhi.ok()) << T << " K from " << guess << " K";
            EXPECT_NEAR(fromPhi.value, T, 1e-12 * T) << "from phi, " << guess << " K start";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RoundTrip,
                         testing::Values(GasCase{"air", 0}, GasCase{"products", 0.03},
                                         GasCase{"stoichiometric", 0.0676}),
                         ByCaseName());

TEST(TemperatureInversion, ExactForAConstantCpGas) {
    const ConstantCpGas gas{1004.5, 1.4};
    EXPECT_NEAR(temperatureFromH(gas, gas.h(700).value, 300).value, 700, 1e-12 * 700);
    EXPECT_NEAR(temperatureFromPhi(gas, gas.phi(700).value, 300).value, 700, 1e-12 * 700);
}

struct OutOfRangeCase {
    const char* name;
    double T; // the temperature whose h or φ is asked for, by a gas that extends beyond the data
};

class InversionOutOfRange : public testing::TestWithParam<OutOfRangeCase> {};

// An h or φ that belongs to a temperature beyond the data has no answer, whatever the start.
TEST_P(InversionOutOfRange, HasNoAnswer) {
    const GasMixture& air = gases().air();
    const double T = GetParam().T;
    const bool above = T > air.maxTemperature();
    // h and φ just past the range end, continued with the end's slope.
    const double end = above ? air.maxTemperature() : air.minTemperature();
    const double h = air.h(end).value + air.cp(end).value * (T - end);
    const double phi = air.phi(end).value + air.cp(end).value * std::log(T / end);
    for (double guess : {200.0, 1000.0, 6000.0}) {
        const GasResult fromH = temperatureFromH(air, h, guess);
        EXPECT_EQ(fromH.fault, GasFault::TemperatureOutOfRange) << guess;
        EXPECT_TRUE(std::isnan(fromH.value));
        EXPECT_EQ(temperatureFromPhi(air, phi, guess).fault, GasFault::TemperatureOutOfRange);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, InversionOutOfRange,
                         testing::Values(OutOfRangeCase{"below", 195},
                                         OutOfRangeCase{"justBelow", 199.99},
                                         OutOfRangeCase{"above", 6500},
                                         OutOfRangeCase{"justAbove", 6000.01}),
                         ByCaseName());

TEST(TemperatureInversion, GasWithoutAnAnswerGivesItsReason) {
    const GasMixture rich = gases().products(0.08);
    EXPECT_EQ(temperatureFromH(rich, 1e6, 1000).fault, GasFault::AboveStoichiometric);
    EXPECT_EQ(temperatureFromPhi(rich, 8000, 1000).fault, GasFault::AboveStoichiometric);
    EXPECT_EQ(sonicState(rich, 1000).fault, GasFault::AboveStoichiometric);
}

// A solver told a slope 1000 times too steep creeps towards the root and stops at its bound of
// iterations without an answer.
TEST(TemperatureInversion, StopsWithoutAnAnswerWhenItDoesNotSettle) {
    const ConstantCpGas misstated{1004.5, 1.4, 1000};
    const GasResult T = temperatureFromH(misstated, misstated.h(2000).value, 300);
    EXPECT_EQ(T.fault, GasFault::NotConverged);
    EXPECT_TRUE(std::isnan(T.value));
}

struct GammaCase {
    const char* name;
    double gamma;
};

class SonicStateOfAConstantCpGas : public testing::TestWithParam<GammaCase> {};

// The textbook's critical ratios: T*/Tt = 2/(γ + 1), Pt/P* = ((γ + 1)/2)^(γ/(γ − 1)).
TEST_P(SonicStateOfAConstantCpGas, GivesTheCriticalRatios) {
    const double gamma = GetParam().gamma;
    const ConstantCpGas gas{1100, gamma};
    for (double tt : {250.0, 800.0, 1900.0}) {
        const SonicState throat = sonicState(gas, tt);
        ASSERT_TRUE(throat.ok());
        const double temperatureRatio = 2 / (gamma + 1);
        const double pressureRatio = std::pow((gamma + 1) / 2, gamma / (gamma - 1));
        EXPECT_NEAR(throat.T / tt, temperatureRatio, 1e-12 * temperatureRatio) << tt;
        EXPECT_NEAR(throat.ptOverP, pressureRatio, 1e-12 * pressureRatio) << tt;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SonicStateOfAConstantCpGas,
                         testing::Values(GammaCase{"air", 1.4}, GammaCase{"hotGas", 1.33},
                                         GammaCase{"hotterGas", 1.3}),
                         ByCaseName());

class SonicStateOfTheGases : public testing::TestWithParam<GasCase> {};

// T* satisfies 2·[h(Tt) − h(T*)] = γ(T*)·R·T* to 1e-12 of γ·R·T*, and Pt/P* follows from φ; both
// lie near the constant-cp ratios at γ(Tt), the gas's γ changing little between Tt and T*.
TEST_P(SonicStateOfTheGases, SatisfiesTheChokeCondition) {
    const GasMixture gas = gases().products(GetParam().f);
    for (double tt : {260.0, 300.0, 700.0, 1000.0, 1100.0, 2000.0, 5000.0, 6000.0}) {
        const SonicState throat = sonicState(gas, tt);
        ASSERT_TRUE(throat.ok()) << tt;
        const double soundSpeedSquared = gas.gamma(throat.T).value * gas.R() * throat.T; // m²/s²
        const double kineticEnergy = 2 * (gas.h(tt).value - gas.h(throat.T).value);
        EXPECT_NEAR(kineticEnergy, soundSpeedSquared, 1e-12 * soundSpeedSquared) << tt;
        EXPECT_NEAR(throat.ptOverP,
                    std::exp((gas.phi(tt).value - gas.phi(throat.T).value) / gas.R()),
                    1e-14 * throat.ptOverP);
        const double gamma = gas.gamma(tt).value;
        EXPECT_NEAR(throat.T / tt, 2 / (gamma + 1), 0.01) << tt;
        EXPECT_NEAR(throat.ptOverP, std::pow((gamma + 1) / 2, gamma / (gamma - 1)), 0.02) << tt;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SonicStateOfTheGases,
                         testing::Values(GasCase{"air", 0}, GasCase{"products", 0.03}),
                         ByCaseName());

struct SonicFaultCase {
    const char* name;
    double tt; // K
};

class SonicStateOutOfRange : public testing::TestWithParam<SonicFaultCase> {};

TEST_P(SonicStateOutOfRange, HasNoAnswer) {
    const SonicState throat = sonicState(gases().air(), GetParam().tt);
    EXPECT_EQ(throat.fault, GasFault::TemperatureOutOfRange);
    EXPECT_TRUE(std::isnan(throat.T));
    EXPECT_TRUE(std::isnan(throat.ptOverP));
}

// 230 K: T* = 0.833·230 = 192 K, below the data.
INSTANTIATE_TEST_SUITE_P(Table, SonicStateOutOfRange,
                         testing::Values(SonicFaultCase{"throatBelowTheData", 230},
                                         SonicFaultCase{"totalBelowTheData", 150},
                                         SonicFaultCase{"totalAboveTheData", 6100}),
                         ByCaseName());

} // namespace
