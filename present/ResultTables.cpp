#include "app/LocaleText.h"
#include "app/TForm1.h"
#include "engine/NumberText.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include <initializer_list>
#include <string>

namespace {

constexpr int kResultPage = 2;

// One column of a result table: its header in British and in metric units, the array it shows
// and the decimals of its texts.
struct ResultColumn {
    const char* britishHeader;
    const char* metricHeader;
    const AxisArray& values;
    int decimals;
};

class ResultWriter {
public:
    explicit ResultWriter(bool metric) : metric(metric), separator(decimalSeparator()) {}

    QString number(double value, int decimals) const {
        return QString::fromStdString(formatFixed(value, decimals, separator));
    }

    // Header row and body; the body has the rows Calculate gave the table, at most the capacity
    // of the arrays.
    void fillTable(QTableWidget* table, std::initializer_list<ResultColumn> columns) const {
        const int rows = std::min(table->rowCount(), kAxisCapacity);
        int c = 0;
        for (const ResultColumn& column : columns) {
            table->horizontalHeaderItem(c)->setText(
                QLatin1String(metric ? column.metricHeader : column.britishHeader));
            for (int r = 0; r < rows; ++r)
                setCell(table, r, c, number(column.values[r], column.decimals));
            ++c;
        }
    }

private:
    // Items are reused from one Show Result to the next: only their texts change.
    static void setCell(QTableWidget* table, int row, int column, const QString& text) {
        if (QTableWidgetItem* item = table->item(row, column)) {
            item->setText(text);
            return;
        }
        auto* item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row, column, item);
    }

    bool metric;
    std::string separator;
};

} // namespace

void TForm1::Button2Click() {
    const AnalysisState& s = state();
    const ResultWriter writer(units->isChecked());

    for (QTableWidget* table : {StringGrid1, StringGrid2, StringGrid3})
        table->setUpdatesEnabled(false);
    writer.fillTable(StringGrid1, {
                                      {"Mo", "Mo", s.moaxis, 4},
                                      {"F/mo (lbf/lbm.s)", "F/mo (N/kg.s)", s.sweepfmo, 4},
                                      {"Fc/mc (lbf/lbm.s)", "Fc/mc (N/kg.s)", s.sweepfcmc, 4},
                                      {"Ff/mf (lbf/lbm.s)", "Ff/mf (N/kg.s)", s.sweepffmf, 4},
                                  });
    writer.fillTable(StringGrid2, {
                                      {"Mo", "Mo", s.moaxis, 4},
                                      {"M9", "M9", s.sweepm9, 4},
                                      {"M19", "M19", s.sweepm19, 4},
                                  });
    writer.fillTable(StringGrid3, {
                                      {"Mo", "Mo", s.moaxis, 4},
                                      {"f", "f", s.sweepf, 4},
                                      {"S   (lbm/lbf.hr)", "S   (mg/N.s)", s.sweeps, 6},
                                  });
    for (QTableWidget* table : {StringGrid1, StringGrid2, StringGrid3})
        table->setUpdatesEnabled(true);

    PageControl1->setCurrentIndex(kResultPage);

    // The component figures, the speed of sound and the design point, in this order.
    const struct {
        QLabel* label;
        double value;
        int decimals;
    } labels[] = {
        {lpclr, s.pcl, 4},      {ltawclr, s.tawcl, 4}, {lpchr, s.pch, 4},  {ltawchr, s.tawch, 4},
        {lpbr, s.pb, 4},        {ltawbr, s.tawb, 4},   {lptr, s.pt, 4},    {ltawtr, s.tawt, 4},
        {lpfr, s.pf, 4},        {ltawfr, s.tawf, 4},   {laor, s.ao, 1},    {lvor, s.vor, 1},
        {ltawlmr, s.tawlmr, 4}, {ltawrr, s.tawrr, 4},  {lpo9r, s.po9r, 4}, {lpo19r, s.po19r, 4},
    };
    for (const auto& [label, value, decimals] : labels)
        label->setText(writer.number(value, decimals));
}
