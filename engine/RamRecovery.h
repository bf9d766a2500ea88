#pragma once

#include <cmath>

// Inlet total-pressure recovery of the shock system, eta_r of MIL-E-5008B: 1 up to M0 = 1,
// 1 - 0.075 (M0 - 1)^1.35 above; the inlet's pi_d = pi_d,max eta_r.
inline double ramRecovery(double m0) {
    return m0 <= 1 ? 1 : 1 - 0.075 * std::pow(m0 - 1, 1.35);
}
