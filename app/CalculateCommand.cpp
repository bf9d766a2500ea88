#include "app/TForm1.h"
#include "app/WindowInputSource.h"
#include "engine/Calculate.h"
#include "engine/EngineError.h"
#include "engine/StudyAxes.h"
#include "present/ChartWarmUp.h"
#include "present/LineChart.h"
#include "widgets/ErrorBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

void TForm1::Button1Click() {
    ::calculate(state(), WindowInputSource(inputControls, units->isChecked()));
    calculatedTexts = shownStudy();
    sizeResultTables(resultPage(), pointCount(state().loop2count));
    setCommands({.showResult = true, .draw = true});
    if (cmbCond->currentText() != QLatin1String("Both"))
        warmUpLineCharts(2 * pointCount(state().loop1count), pointCount(state().loop2count),
                         Chart1->size());
}

// Calculate as the user runs it. A text that is no number stops it with the parser's message, as
// any fault does; once the message is read, the edit that holds the text is put before the user,
// its page shown and its text selected, ready to be typed over.
void TForm1::CalculateClick() {
    try {
        Button1Click();
    } catch (const EngineError& error) {
        auto* edit =
            qobject_cast<QLineEdit*>(inputControls.value(QString::fromStdString(error.control())));
        if (!edit)
            throw;
        showException(QString::fromUtf8(error.what()));
        for (int page = 0; page < PageControl1->count(); ++page)
            if (PageControl1->widget(page)->isAncestorOf(edit))
                showPage(MainPage(page));
        // The message box handed the activation back where a window manager runs; elsewhere
        // the window must take it, or the edit's focus would wait for a click.
        activateWindow();
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}
