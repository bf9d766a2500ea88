#include "engine/CombustionGas.h"
#include "engine/GasMixture.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const CombustionGas& gases() {
    static const CombustionGas combustion;
    return combustion;
}

// Jet-A's lower heating value, J/kg, and a burner efficiency.
constexpr double hpr = 43.0e6;
constexpr double etab = 0.99;

// 0.0676 for (CH2)n in dry air: 0.209476/M_air mol of O2 per kg, 1.5 mol O2 per mol of carbon.
TEST(CombustionGas, StoichiometricFuelAirRatioFromTheComposition) {
    EXPECT_NEAR(gases().stoichiometricFuelAirRatio(), 0.0676, 0.00005);
    // Methane-like CH4 takes more oxygen per kg of fuel: 0.0581 (0.209476·16.043/(2·28.965)).
    EXPECT_NEAR(CombustionGas(4).stoichiometricFuelAirRatio(), 0.0581, 0.0001);
}

TEST(CombustionGas, ProductsAtNoFuelAreAir) {
    const GasMixture products = gases().products(0);
    EXPECT_EQ(products.R(), gases().air().R());
    EXPECT_EQ(products.cp(1200).value, gases().air().cp(1200).value);
    EXPECT_EQ(products.phi(700).value, gases().air().phi(700).value);
}

// Burning adds moles (y/4 mol per mol of carbon) and water: R and cp rise with f.
TEST(CombustionGas, ProductsGainGasConstantAndSpecificHeatWithFuel) {
    const GasMixture lean = gases().products(0.02), richer = gases().products(0.04);
    EXPECT_GT(lean.R(), gases().air().R());
    EXPECT_GT(richer.R(), lean.R());
    EXPECT_GT(richer.cp(1500).value, lean.cp(1500).value);
}

struct FuelCase {
    const char* name;
    double f;
    GasFault fault;
};

class ProductsWithoutAnswer : public testing::TestWithParam<FuelCase> {};

TEST_P(ProductsWithoutAnswer, EveryPropertyGivesTheReason) {
    const FuelCase& c = GetParam();
    const GasMixture products = gases().products(c.f);
    EXPECT_EQ(products.fault(), c.fault);
    EXPECT_TRUE(std::isnan(products.R()));
    for (const GasResult& property :
         {products.cp(1000), products.h(1000), products.phi(1000), products.gamma(1000)}) {
        EXPECT_TRUE(std::isnan(property.value));
        EXPECT_EQ(property.fault, c.fault);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ProductsWithoutAnswer,
                         testing::Values(FuelCase{"aboveStoichiometric", 0.0677,
                                                  GasFault::AboveStoichiometric},
                                         FuelCase{"negative", -0.01, GasFault::NoFuel},
                                         FuelCase{"notANumber", std::nan(""), GasFault::NoFuel}),
                         ByCaseName());

TEST(CombustionGas, ProductsAtStoichiometricHaveAnAnswer) {
    EXPECT_TRUE(gases().products(gases().stoichiometricFuelAirRatio()).cp(1000).ok());
}

struct BurnerCase {
    const char* name;
    double tt3, tt4; // K
};

class BurnerBalance : public testing::TestWithParam<BurnerCase> {};

// The closed form's f balances h_air(Tt3) + f·ηb·hPR = (1 + f)·h_products(Tt4) to rounding.
TEST_P(BurnerBalance, Closes) {
    const BurnerCase& c = GetParam();
    const GasResult f = gases().burnerFuelAirRatio(c.tt3, c.tt4, etab, hpr);
    ASSERT_TRUE(f.ok());
    EXPECT_GT(f.value, 0);
    const double in = gases().air().h(c.tt3).value + f.value * etab * hpr;
    const double out = (1 + f.value) * gases().products(f.value).h(c.tt4).value;
    EXPECT_NEAR(in, out, 1e-12 * f.value * etab * hpr);
}

INSTANTIATE_TEST_SUITE_P(Table, BurnerBalance,
                         testing::Values(BurnerCase{"cruise", 800, 1600},
                                         BurnerCase{"takeOff", 900, 1850},
                                         BurnerCase{"acrossTheRangeMiddle", 700, 1000.5},
                                         BurnerCase{"lowRise", 300, 310}),
                         ByCaseName());

// An ideal burner from 298.15 K to 1600 K, worked by hand from tables apart from the NASA
// polynomials: air's rise 1757.57 − 298.18 kJ/kg (Çengel & Boles, Table A-17); per kg of fuel
// the products gain 71.293 mol CO2 and H2O and lose 106.940 mol O2, whose H − H(298.15 K) at
// 1600 K are 67.579, 52.907 and 44.267 kJ/mol (JANAF Thermochemical Tables), 3855.9 kJ in all:
// f = 1459.39/(43000 − 3855.9) = 0.037283; to 0.2 %, the tables' air rise agreeing with the
// polynomials' to 0.15 %.
TEST(BurnerBalance, MatchesTheBalanceWorkedFromTables) {
    const GasResult f = gases().burnerFuelAirRatio(enthalpyReferenceK, 1600, 1.0, hpr);
    ASSERT_TRUE(f.ok());
    EXPECT_NEAR(f.value, 0.037283, 0.037283 * 0.002);
}

struct BurnerFaultCase {
    const char* name;
    double tt3, tt4, hpr;
    GasFault fault;
};

class BurnerWithoutAnswer : public testing::TestWithParam<BurnerFaultCase> {};

TEST_P(BurnerWithoutAnswer, GivesTheReason) {
    const BurnerFaultCase& c = GetParam();
    const GasResult f = gases().burnerFuelAirRatio(c.tt3, c.tt4, etab, c.hpr);
    EXPECT_TRUE(std::isnan(f.value));
    EXPECT_EQ(f.fault, c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BurnerWithoutAnswer,
    testing::Values(
        BurnerFaultCase{"noRise", 900, 900, hpr, GasFault::NoFuel},
        BurnerFaultCase{"cooling", 900, 800, hpr, GasFault::NoFuel},
        // f = 0.0676 heats air to about 2350 K from 800 K; 3000 K needs more.
        BurnerFaultCase{"aboveStoichiometric", 800, 3000, hpr, GasFault::AboveStoichiometric},
        // A heating value below what the products of a kg of fuel take at Tt4.
        BurnerFaultCase{"fuelOutOfReach", 800, 1600, 1.0e3, GasFault::AboveStoichiometric},
        BurnerFaultCase{"exitAboveTheData", 800, 6500, hpr, GasFault::TemperatureOutOfRange},
        BurnerFaultCase{"entryBelowTheData", 150, 1600, hpr, GasFault::TemperatureOutOfRange}),
    ByCaseName());

} // namespace
