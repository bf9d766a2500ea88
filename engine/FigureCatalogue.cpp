/*
 * Joins the keys of a figure selection into one text.
 */
#include "engine/FigureCatalogue.h"

std::string keyList(std::span<const Figure* const> figures, std::string_view separator,
                    std::string_view lastSeparator) {
    std::string list;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // Two keys are joined by lastSeparator alone; one gets neither.
        if (i > 0)
            list += i + 1 == figures.size() ? lastSeparator : separator;
        list += figures[i]->key;
    }
    return list;
}
