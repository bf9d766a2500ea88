// Tables made of others: stacked under the names of their parts, and differences row by row;
// their words lead each record of the CSV and of the clipboard text.

#include "results/CombinedTables.h"
#include "results/TabSeparated.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two rows of a point and one figure, the figure `first` then `first` + 1, each row labelled
// with its line.
NumberTable smallTable(double first) {
    NumberTable table;
    table.labelHeader = {"Line"};
    table.header = {"Mo", "F/mo"};
    table.rowCount = 2;
    auto names = std::make_shared<const std::vector<std::string>>(
        std::vector<std::string>{"Mo = 0.5", "Mo = 0.8"});
    table.labels = [names](std::size_t index, std::span<std::string_view> words) {
        words[0] = (*names)[index];
    };
    table.row = [first](std::size_t index, std::span<double> cells) {
        cells[0] = index == 0 ? 0.5 : 0.8;
        cells[1] = first + double(index);
    };
    return table;
}

TEST(CombinedTables, StackNamesTheRowsOfEachTable) {
    const NumberTable stack =
        stackedTable("Study", {{"current", smallTable(10)}, {"a,b", smallTable(20)}});
    EXPECT_EQ(numberTableCsv(stack), "Study,Line,Mo,F/mo\n"
                                     "current,Mo = 0.5,0.5,10\n"
                                     "current,Mo = 0.8,0.8,11\n"
                                     "\"a,b\",Mo = 0.5,0.5,20\n"
                                     "\"a,b\",Mo = 0.8,0.8,21\n");
    EXPECT_EQ(numberTableTabText(stack), "Study\tLine\tMo\tF/mo\n"
                                         "current\tMo = 0.5\t0.5\t10\n"
                                         "current\tMo = 0.8\t0.8\t11\n"
                                         "a,b\tMo = 0.5\t0.5\t20\n"
                                         "a,b\tMo = 0.8\t0.8\t21\n");
}

TEST(CombinedTables, DifferenceKeepsTheCoordinatesAndSubtractsTheFigures) {
    const NumberTable difference = differenceTable(smallTable(10), smallTable(12.5), 1);
    EXPECT_EQ(numberTableCsv(difference), "Line,Mo,F/mo\n"
                                          "Mo = 0.5,0.5,-2.5\n"
                                          "Mo = 0.8,0.8,-2.5\n");
}

} // namespace
