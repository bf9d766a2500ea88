#include "engine/CombustionGas.h"
#include "engine/GasMixture.h"
#include "engine/SpeciesPolynomials.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

const CombustionGas& gases() {
    static const CombustionGas combustion;
    return combustion;
}

// Çengel & Boles, Thermodynamics: An Engineering Approach, ideal-gas properties of air:
// Table A-2 cp, kJ/(kg·K); Table A-17 h, kJ/kg, and s°, kJ/(kg·K). The tables' h and s° start
// from other references than the program's, so h and φ are compared as differences from 300 K.
struct AirTableRow {
    const char* name;
    double T;     // K
    double cp;    // kJ/(kg·K)
    double h;     // kJ/kg
    double sZero; // kJ/(kg·K)
};
constexpr AirTableRow airAt300K{"T300K", 300, 1.005, 300.19, 1.70203};

class AirAgainstTables : public testing::TestWithParam<AirTableRow> {};

TEST_P(AirAgainstTables, SpecificHeatWithinFourTenthsOfAPercent) {
    const AirTableRow& row = GetParam();
    EXPECT_NEAR(gases().air().cp(row.T).value / 1000, row.cp, 0.004 * row.cp);
}

TEST_P(AirAgainstTables, EnthalpyAndEntropyRisesWithinFifteenHundredthsOfAPercent) {
    const AirTableRow& row = GetParam();
    const GasMixture& air = gases().air();
    const double rise = (air.h(row.T).value - air.h(airAt300K.T).value) / 1000;
    const double tableRise = row.h - airAt300K.h;
    EXPECT_NEAR(rise, tableRise, 0.0015 * std::fabs(tableRise));
    const double entropyRise = (air.phi(row.T).value - air.phi(airAt300K.T).value) / 1000;
    const double tableEntropyRise = row.sZero - airAt300K.sZero;
    EXPECT_NEAR(entropyRise, tableEntropyRise, 0.0015 * std::fabs(tableEntropyRise));
}

INSTANTIATE_TEST_SUITE_P(CengelBoles, AirAgainstTables,
                         testing::Values(AirTableRow{"T250K", 250, 1.003, 250.05, 1.51917},
                                         airAt300K,
                                         AirTableRow{"T500K", 500, 1.029, 503.02, 2.21952},
                                         AirTableRow{"T800K", 800, 1.099, 821.95, 2.71787},
                                         AirTableRow{"T1000K", 1000, 1.142, 1046.04, 2.96770}),
                         ByCaseName());

// N2's cp against the NIST Chemistry WebBook's Shomate fit for 500–2000 K:
// cp = A + B·t + C·t² + D·t³ + E/t², t = T/1000, J/(mol·K).
TEST(NitrogenAgainstShomateFit, WithinFiveHundredthsOfAPercentFrom600To2000K) {
    const double A = 19.50583, B = 19.88705, C = -8.598535, D = 1.369784, E = 0.527601;
    const SpeciesPolynomials& nitrogen = speciesPolynomials("N2");
    const SpeciesAmount oneMole[] = {{nitrogen, 1.0}};
    const GasMixture gas(oneMole); // per mol: "per kg" of one mole
    for (double T = 600; T <= 2000; T += 50) {
        const double t = T / 1000;
        const double shomate = A + B * t + C * t * t + D * t * t * t + E / (t * t);
        EXPECT_NEAR(gas.cp(T).value, shomate, 5e-4 * shomate) << T << " K";
    }
}

// The species' NASA forms (engine/SpeciesPolynomials.h) written out term by term, apart from the
// combined polynomial: cp/R, H/R (K) and S°/R at T.
struct SpeciesValues {
    double cpOverR, hOverR, sOverR;
};
SpeciesValues speciesValues(const SpeciesPolynomials& species, double T) {
    const auto& a = T <= species.rangeK[1] ? species.low : species.high;
    return {a[0] / (T * T) + a[1] / T + a[2] + a[3] * T + a[4] * T * T + a[5] * std::pow(T, 3) +
                a[6] * std::pow(T, 4),
            -a[0] / T + a[1] * std::log(T) + a[2] * T + a[3] * T * T / 2 +
                a[4] * std::pow(T, 3) / 3 + a[5] * std::pow(T, 4) / 4 + a[6] * std::pow(T, 5) / 5 +
                a[7],
            -a[0] / (2 * T * T) - a[1] / T + a[2] * std::log(T) + a[3] * T + a[4] * T * T / 2 +
                a[5] * std::pow(T, 3) / 3 + a[6] * std::pow(T, 4) / 4 + a[8]};
}

// The products' moles per kg from their definition: dry air plus, per kg of fuel CH2, CO2 +n_C,
// H2O +n_C, O2 −1.5·n_C, all over 1 + f.
std::map<std::string, double> productMoles(double f) {
    const Nasa9Data& data = nasa9Data();
    double airMolarMass = 0;
    for (const MoleFraction& x : data.dryAir) {
        airMolarMass += x.x * speciesPolynomials(x.species).molarMass;
    }
    std::map<std::string, double> moles;
    for (const MoleFraction& x : data.dryAir) {
        moles[std::string(x.species)] = x.x / airMolarMass;
    }
    const double carbon = 1 / (data.carbonMolarMass + 2 * data.hydrogenMolarMass);
    moles["CO2"] += f * carbon;
    moles["H2O"] += f * carbon;
    moles["O2"] -= f * 1.5 * carbon;
    for (auto& [name, n] : moles) {
        n /= 1 + f;
    }
    return moles;
}

struct SumCase {
    const char* name;
    double f;
};

class CombinedPolynomial : public testing::TestWithParam<SumCase> {};

// cp, h and φ of the products' one polynomial against Σ nᵢ·(species' own forms), h taken from
// each species' enthalpy at 298.15 K; to 1e-13 of the scale of each (cp·T for h, which is near 0
// at 298.15 K).
TEST_P(CombinedPolynomial, EqualsTheSumOverSpecies) {
    const double f = GetParam().f;
    const GasMixture gas = gases().products(f);
    const auto moles = productMoles(f);
    const double ru = nasa9Data().universalGasConstant;
    for (double T : {200.0, 250.0, 298.15, 500.0, 999.0, 1000.0, 1001.0, 2500.0, 4000.0, 6000.0}) {
        double cp = 0, h = 0, phi = 0, molesPerKg = 0;
        for (const auto& [name, n] : moles) {
            const SpeciesPolynomials& species = speciesPolynomials(name);
            const SpeciesValues at = speciesValues(species, T);
            const SpeciesValues atReference = speciesValues(species, 298.15);
            cp += n * ru * at.cpOverR;
            h += n * ru * (at.hOverR - atReference.hOverR);
            phi += n * ru * at.sOverR;
            molesPerKg += n;
        }
        EXPECT_NEAR(gas.cp(T).value, cp, 1e-13 * cp) << T << " K";
        EXPECT_NEAR(gas.h(T).value, h, 1e-13 * cp * T) << T << " K";
        EXPECT_NEAR(gas.phi(T).value, phi, 1e-13 * phi) << T << " K";
        EXPECT_NEAR(gas.R(), ru * molesPerKg, 1e-13 * ru * molesPerKg);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CombinedPolynomial,
                         testing::Values(SumCase{"air", 0}, SumCase{"lean", 0.02},
                                         SumCase{"rich", 0.05}, SumCase{"stoichiometric", 0.0676}),
                         ByCaseName());

// Across 1000 K the two ranges' polynomials meet as closely as the data's own do: each
// property's step is Σ nᵢ·(species' step), and small.
TEST(CombinedPolynomial, ContinuousAt1000KWithinTheDataStep) {
    const GasMixture gas = gases().products(0.03);
    const auto moles = productMoles(0.03);
    const double ru = nasa9Data().universalGasConstant;
    const double below = 1000.0, above = std::nextafter(1000.0, 2000.0);
    double cpStep = 0, hStep = 0, phiStep = 0;
    for (const auto& [name, n] : moles) {
        const SpeciesPolynomials& species = speciesPolynomials(name);
        const SpeciesValues lo = speciesValues(species, below), hi = speciesValues(species, above);
        cpStep += std::fabs(n * ru * (hi.cpOverR - lo.cpOverR));
        hStep += std::fabs(n * ru * (hi.hOverR - lo.hOverR));
        phiStep += std::fabs(n * ru * (hi.sOverR - lo.sOverR));
    }
    const double cp = gas.cp(below).value, h = gas.h(below).value, phi = gas.phi(below).value;
    EXPECT_LE(std::fabs(gas.cp(above).value - cp), cpStep + 1e-13 * cp);
    EXPECT_LE(std::fabs(gas.h(above).value - h), hStep + 1e-13 * cp * below);
    EXPECT_LE(std::fabs(gas.phi(above).value - phi), phiStep + 1e-13 * phi);
    // The data's steps themselves: below a millionth of the property.
    EXPECT_LT(cpStep, 1e-6 * cp);
    EXPECT_LT(hStep, 1e-6 * h);
    EXPECT_LT(phiStep, 1e-6 * phi);
}

TEST(GasMixture, SensibleEnthalpyIsZeroAt298K) {
    EXPECT_NEAR(gases().air().h(enthalpyReferenceK).value, 0, 1e-9);
    EXPECT_NEAR(gases().products(0.04).h(enthalpyReferenceK).value, 0, 1e-9);
}

TEST(GasMixture, GammaAndSpeedOfSoundFollowFromCpAndR) {
    const GasMixture& air = gases().air();
    EXPECT_NEAR(air.R(), 287.05, 0.01); // J/(kg·K), dry air
    const double cp = air.cp(288.15).value;
    EXPECT_DOUBLE_EQ(air.gamma(288.15).value, cp / (cp - air.R()));
    EXPECT_NEAR(air.gamma(288.15).value, 1.4, 0.001);
    // 340.3 m/s: the standard atmosphere's speed of sound at sea level.
    EXPECT_NEAR(air.soundSpeed(288.15).value, 340.3, 0.1);
}

// dcp/dT, which Newton's method at a nozzle's throat needs, against a central difference of cp.
TEST(GasMixture, SlopeOfCpMatchesItsDifference) {
    const GasMixture gas = gases().products(0.03);
    for (double T : {250.0, 700.0, 1500.0, 5000.0}) {
        const double dT = 1e-4 * T;
        const double difference = (gas.cp(T + dT).value - gas.cp(T - dT).value) / (2 * dT);
        EXPECT_NEAR(gas.dcpdT(T).value, difference, 1e-7 * std::fabs(difference)) << T;
    }
}

struct RangeCase {
    const char* name;
    double T;
};

class OutsideTheData : public testing::TestWithParam<RangeCase> {};

TEST_P(OutsideTheData, EveryPropertyHasNoAnswer) {
    const GasMixture& air = gases().air();
    const double T = GetParam().T;
    for (const GasResult& property :
         {air.cp(T), air.dcpdT(T), air.h(T), air.phi(T), air.gamma(T), air.soundSpeed(T)}) {
        EXPECT_TRUE(std::isnan(property.value));
        EXPECT_EQ(property.fault, GasFault::TemperatureOutOfRange);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OutsideTheData,
                         testing::Values(RangeCase{"below", 199.999}, RangeCase{"above", 6000.001},
                                         RangeCase{"zero", 0}, RangeCase{"negative", -300},
                                         RangeCase{"notANumber", std::nan("")}),
                         ByCaseName());

TEST(OutsideTheData, RangeEndsHaveAnAnswer) {
    EXPECT_TRUE(gases().air().h(200).ok());
    EXPECT_TRUE(gases().air().h(6000).ok());
}

// The reason shown names the data's own range.
TEST(OutsideTheData, ReasonNamesTheDataRange) {
    const auto& range = speciesPolynomials("N2").rangeK;
    const std::string expected = std::to_string(static_cast<int>(range[0])) + "–" +
                                 std::to_string(static_cast<int>(range[2])) + " K";
    EXPECT_NE(std::string(gasFaultText(GasFault::TemperatureOutOfRange)).find(expected),
              std::string::npos);
}

TEST(GasMixture, RefusesSpeciesOfOtherTemperatureRanges) {
    SpeciesPolynomials otherRanges = speciesPolynomials("O2");
    otherRanges.rangeK = {300, 1000, 5000};
    const SpeciesAmount amounts[] = {{speciesPolynomials("N2"), 27}, {otherRanges, 7}};
    EXPECT_THROW(GasMixture{amounts}, std::invalid_argument);
    EXPECT_THROW(GasMixture(std::span<const SpeciesAmount>{}), std::invalid_argument);
}

// Every species the gases need, over one set of ranges, as the file lists them.
TEST(Nasa9Data, HoldsTheFiveSpeciesOverOneRange) {
    for (const char* name : {"N2", "O2", "Ar", "CO2", "H2O"}) {
        const SpeciesPolynomials& species = speciesPolynomials(name);
        EXPECT_EQ(species.rangeK, (std::array<double, 3>{200, 1000, 6000})) << name;
    }
    EXPECT_THROW(speciesPolynomials("CH4"), std::out_of_range);
    // Spot values of the file, engine/data/species-polynomials.json.
    EXPECT_EQ(speciesPolynomials("N2").low[0], 22103.71497);
    EXPECT_EQ(speciesPolynomials("H2O").high[8], -7.97814851);
    EXPECT_EQ(nasa9Data().universalGasConstant, 8.314462618);
    EXPECT_EQ(nasa9Data().dryAir.size(), 4u);
}

} // namespace
