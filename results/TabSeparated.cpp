/*
 * Builds a table's tab-separated text in one string: the captions first, then each row's words
 * followed by its figures. Header and rows share one TabLine, which puts in the tabs and line
 * ends.
 */
#include "results/TabSeparated.h"

#include "results/CsvWriter.h"

#include <vector>

namespace {

// Fields of a line: a tab between two, a line end after the last.
class TabLine {
public:
    explicit TabLine(std::string& text) : text(text) {}
    void field(std::string_view value) {
        if (started)
            text += '\t';
        text += value;
        // A flag rather than a look at the text, so that an empty first field still counts: "" and
        // "5" give a tab, then 5.
        started = true;
    }
    void end() {
        text += '\n';
        started = false;
    }

private:
    std::string& text;
    bool started = false;
};

} // namespace

std::string numberTableTabText(const NumberTable& table) {
    std::string text;
    TabLine line(text);
    for (const std::string& caption : columnCaptions(table))
        line.field(caption);
    line.end();
    forEachRow(table,
               [&line](std::span<const std::string_view> words, std::span<const double> cells) {
                   for (std::string_view word : words)
                       line.field(word);
                   for (double value : cells)
                       line.field(csvNumber(value));
                   line.end();
               });
    return text;
}
