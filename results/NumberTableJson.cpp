/*
 * Collects the rows forEachRow produces into JSON arrays and returns them beside the captions.
 */
#include "results/NumberTableJson.h"

nlohmann::ordered_json numberTableJson(const NumberTable& table) {
    using Json = nlohmann::ordered_json;
    // Made an array from the start, so a table without rows gives [] and not null.
    Json rows = Json::array();
    forEachRow(table,
               [&rows](std::span<const std::string_view> words, std::span<const double> cells) {
                   Json row = Json::array();
                   // Each word is copied into a JSON string, as the view's buffer is reused.
                   for (std::string_view word : words)
                       row.push_back(word);
                   for (double value : cells)
                       row.push_back(value);
                   rows.push_back(std::move(row));
               });
    return {{"columns", columnCaptions(table)}, {"rows", std::move(rows)}};
}
