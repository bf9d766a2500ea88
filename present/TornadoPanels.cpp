/*
 * Sorts the ranked effects of one figure into two panels by the measure of their input, and drops
 * whichever panel stays empty.
 */
#include "present/TornadoPanels.h"

#include "analysis/SensitivityRanking.h"
#include "study/NumberInputs.h"

#include <QCoreApplication>

#include <cmath>

QList<TornadoChart::Panel> tornadoPanels(const SensitivityTable& table, std::size_t figure) {
    TornadoChart::Panel elasticities{QCoreApplication::translate("TornadoChart", "% per %"), {}};
    TornadoChart::Panel perUnit{QCoreApplication::translate("TornadoChart", "% per unit"), {}};
    // One ranking covers both measures; appending in its order leaves each panel ranked too.
    for (std::size_t input : inputsByEffect(table, figure)) {
        const SensitivityCell& effect = table.at(input, figure);
        if (std::isnan(effectSize(effect)))
            continue;
        const SensitivityInput& row = table.inputs[input];
        TornadoChart::Panel& panel =
            row.measure == SensitivityMeasure::PerUnit ? perUnit : elasticities;
        // Without a kink the one value fills both sides, as TornadoChart::Bar expects.
        panel.bars.push_back({QString::fromStdString(captionedKey(row.key)),
                              effect.kink ? effect.below : effect.value,
                              effect.kink ? effect.above : effect.value, effect.kink});
    }
    QList<TornadoChart::Panel> panels;
    // The elasticities come first whenever both panels have bars.
    for (TornadoChart::Panel* panel : {&elasticities, &perUnit})
        if (!panel->bars.isEmpty())
            panels.push_back(std::move(*panel));
    return panels;
}
