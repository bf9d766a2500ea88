#include "analysis/SensitivityRanking.h"

#include <algorithm>
#include <cmath>
#include <numeric>

double effectSize(const SensitivityCell& cell) {
    if (!cell.kink)
        return std::abs(cell.value);
    // A side that could not be taken is not a number: the other side's effect stands.
    return std::fmax(std::abs(cell.below), std::abs(cell.above));
}

std::vector<std::size_t> inputsByEffect(const SensitivityTable& table, std::size_t figure) {
    std::vector<std::size_t> order(table.inputs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const double sizeA = effectSize(table.at(a, figure));
        const double sizeB = effectSize(table.at(b, figure));
        if (std::isnan(sizeB))
            return !std::isnan(sizeA);
        return sizeA > sizeB;
    });
    return order;
}
