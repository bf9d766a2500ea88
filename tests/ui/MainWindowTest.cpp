// The main window as it opens: every control where it belongs, the keyboard's tab chains, the
// close confirmation, the notebook following the "Others" tab, and the error box.

#include "app/OrvanApplication.h"
#include "app/TForm1.h"
#include "support/ModalAnswerer.h"
#include "support/ShowActive.h"
#include "support/UiTestMain.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Checks a newly opened main window against tables of texts, places and states, then drives its
// focus, pages, closing and error handling. init() creates the window and cleanup() destroys it
// around each test function and each data row, so the tests share the pointer but no state.
// textOf() reduces the different control classes to one comparable string, and gives an empty one
// for classes without a text of their own, such as the pictures, plots and tables. controls() uses
// it to compare each row of controls_data() with the control it finds by name. Tests that expect a
// message box keep a ModalAnswerer alive while the box can open.
QString textOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title();
    return {};
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    TForm1* window = nullptr;

private slots:
    // The window has to be active and not just shown: the tab-order tests read
    // QApplication::focusWidget(), which is null while no window of the application has the focus.
    void init() {
        window = new TForm1;
        QVERIFY(showActive(*window));
    }

    // The test owns the window, so closing must not delete it as well; the attribute is cleared
    // before the explicit delete. Deleting does not go through close(), so the confirmation is not
    // asked here.
    void cleanup() {
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete window;
    }

    void windowFrame() {
        QCOMPARE(window->objectName(), QStringLiteral("Form1"));
        // The leading blanks belong to the title and are compared with it.
        QCOMPARE(window->windowTitle(), QStringLiteral("         Orvan Analysis"));
        // size() leaves out the frame and the title bar, while frameGeometry() below includes
        // them.
        QCOMPARE(window->size(), QSize(1024, 715));
        // The outer frame, title bar included, stands at (-4, -4): never above the screen, where
        // the window could no longer be dragged.
        QCOMPARE(window->frameGeometry().topLeft(), QPoint(-4, -4));
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->PageControl1->geometry(), QRect(8, 8, 385, 697));
        QCOMPARE(window->Notebook1->geometry(), QRect(392, 8, 627, 699));
        QCOMPARE(window->PageControl1->currentIndex(), 0);
        // Page 2 is the drawing that the "Others" tab brings up, yet the window already opens on
        // it with the "Constants" tab in front.
        QCOMPARE(window->Notebook1->currentIndex(), 2);
        // Other tests select pages by these positions: 1 is Main Inputs, 2 is Result and 3 is
        // Others. A change of order here changes what they test.
        const QStringList tabs = {"Constants", "Main Inputs", "Result", "Others"};
        for (int i = 0; i < tabs.size(); ++i)
            QCOMPARE(window->PageControl1->tabText(i), tabs[i]);
        QCOMPARE(window->PageControl2->tabText(0), QStringLiteral("F / Mo"));
        QCOMPARE(window->PageControl2->tabText(1), QStringLiteral("Mach"));
        QCOMPARE(window->PageControl2->tabText(2), QStringLiteral("S - f"));
        QCOMPARE(window->PageControl2->tabPosition(), QTabWidget::South);
    }

    // One row per control, tagged with its objectName. A suffix after an underscore makes a second
    // tag for the same control, which controls() cuts off again. Places are relative to the
    // control's parent, so equal rectangles in two rows, as for chart1y and chart2y, need not
    // overlap.
    void controls_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place"); // an empty rect: the place is not fixed
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        // The defaults describe a control that is enabled and not hidden, so only exceptions spell
        // out the last two arguments. Their order matches the columns, and the values are streamed
        // in that order.
        auto row = [](const char* name, const char* kind, const char* text, QRect place,
                      bool enabled = true, bool visible = true) {
            QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromUtf8(text) << place
                                << enabled << visible;
        };
        row("GroupBox1", "QGroupBox", " CORE : ", {8, 16, 361, 193});
        row("GroupBox2", "QGroupBox", " DUCT : ", {8, 224, 361, 89});
        row("GroupBox3", "QGroupBox", " CONSTANTS : ", {8, 328, 361, 297});
        // These labels have no place here; stationLabelsFollowTheirRows checks the position of
        // some of them.
        row("lpt2", "QLabel", "14.7", {});
        row("lpt25", "QLabel", "60", {});
        row("lpt3", "QLabel", "233", {});
        row("lpt4", "QLabel", "220", {});
        row("lpt6a", "QLabel", "29", {});
        row("lpt7", "QLabel", "29", {});
        row("lpt13", "QLabel", "28", {});
        row("ltt2", "QLabel", "59", {});
        row("ltt25", "QLabel", "355", {});
        row("ltt3", "QLabel", "800", {});
        row("ltt4", "QLabel", "1720", {});
        row("ltt6a", "QLabel", "890", {});
        row("ltt7", "QLabel", "890", {});
        row("ltt13", "QLabel", "190", {});
        row("egamac", "QLineEdit", "1.4", {60, 39, 48, 22});
        row("egamat", "QLineEdit", "1.33", {235, 39, 48, 22});
        row("ecpc", "QLineEdit", "0.24", {59, 76, 48, 22});
        row("ecpt", "QLineEdit", "0.276", {234, 76, 48, 22});
        row("ehpr", "QLineEdit", "18400", {147, 113, 48, 22});
        row("eettam", "QLineEdit", "0.99", {60, 168, 48, 22});
        row("eettab", "QLineEdit", "0.99", {235, 168, 48, 22});
        row("epd", "QLineEdit", "0.99", {60, 204, 48, 22});
        row("epn", "QLineEdit", "0.99", {236, 204, 48, 22});
        row("epfn", "QLineEdit", "0.99", {144, 241, 51, 22});
        row("Label61", "QLabel", "(Btu/Lbm.R)", {});
        row("Label60", "QLabel", "(Btu/Lbm.R)", {});
        row("Label63", "QLabel", "(Btu/Lbm)", {});
        row("GroupBox4", "QGroupBox", " INPUTS : ", {8, 4, 361, 293});
        row("emo", "QLineEdit", "0.8", {193, 37, 65, 22});
        row("eto", "QLineEdit", "30", {193, 69, 65, 22});
        row("ealpha", "QLineEdit", "1.1", {193, 101, 65, 22});
        row("Label92", "QLabel", "(no Unit)", {});
        row("Label93", "QLabel", "(Kft)", {});
        row("Label95", "QLabel", "(no Unit)", {});
        row("cmbCond", "QComboBox", "Mo", {147, 144, 145, 22});
        row("eloop1min", "QLineEdit", "0.7", {80, 200, 41, 22});
        row("eloop1max", "QLineEdit", "2.1", {192, 200, 41, 22});
        row("eloop1step", "QLineEdit", "0.2", {304, 200, 41, 22});
        row("eloop2min", "QLineEdit", "0", {80, 240, 41, 22});
        row("eloop2max", "QLineEdit", "1", {192, 240, 41, 22});
        row("eloop2step", "QLineEdit", "0.05", {304, 240, 41, 22});
        row("Label4", "QLabel", "min Alpha", {});
        row("Label5", "QLabel", "max Alpha", {});
        row("Label23", "QLabel", "step Alpha", {});
        row("Label26", "QLabel", "min Mo", {});
        row("Label33", "QLabel", "max Mo", {});
        row("Label35", "QLabel", "step Mo", {});
        row("GroupBox5", "QGroupBox", " CHARTS DETAILS : ", {8, 304, 361, 297});
        row("GroupBox6", "QGroupBox", "  CHART 1 : ", {16, 28, 329, 69});
        row("GroupBox7", "QGroupBox", "  CHART 2 : ", {16, 109, 329, 68});
        row("GroupBox8", "QGroupBox", " Chart 3D: ", {16, 192, 329, 89});
        row("Label37", "QLabel", "Mo", {});
        row("Label43", "QLabel", "Mo", {});
        row("chart1y", "QComboBox", "F/mo", {248, 20, 65, 22});
        row("chart2y", "QComboBox", "F/mo", {248, 20, 65, 22});
        // Starts disabled, unlike the other two quantity boxes, so tabOrderOfTheMainInputsPage
        // enables it before walking the chain.
        row("chart3z", "QComboBox", "F/mo", {248, 36, 65, 22}, false);
        // Of the four command buttons only this one starts enabled. A successful calculation
        // enables Button4 and Button2, as the error-box test further down checks.
        row("Button1", "QPushButton", "Calculat", {8, 608, 75, 25});
        row("Button4", "QPushButton", "Draw", {103, 608, 75, 25}, false);
        row("Button2", "QPushButton", "Show Result", {199, 608, 75, 25}, false);
        row("Button3", "QPushButton", "Clear Charts", {296, 608, 75, 25}, false);
        row("units", "QCheckBox", "Metric", {152, 639, 73, 17});
        row("PageControl2", "QTabWidget", "", {8, 0, 377, 321});
        row("StringGrid1", "QTableWidget", "", {0, 0, 369, 289});
        row("StringGrid2", "QTableWidget", "", {0, 0, 369, 289});
        row("StringGrid3", "QTableWidget", "", {0, 0, 369, 289});
        row("Image2", "SvgPicture", "", {8, 328, 361, 329});
        // The result labels read "0" until something is calculated. Their places are left open
        // here, and a few are checked by the "_place" rows below.
        for (const char* name :
             {"lpclr", "ltawclr", "lpchr", "ltawchr", "lpbr", "ltawbr", "lptr", "ltawtr", "lpfr",
              "ltawfr", "laor", "lvor", "ltawlmr", "ltawrr", "lpo9r", "lpo19r"})
            row(name, "QLabel", "0", {});
        // A size of -1 fixes the position alone: the rectangle is not null, so its corner is
        // compared, but its width is not positive, so its size is skipped.
        row("Label29", "QLabel", "(ft/sec)", {139, 544, -1, -1});
        row("Label55", "QLabel", "(ft/sec)", {323, 544, -1, -1});
        // The same control as in the loop above, under a second tag so that the two rows stay
        // apart in the test's output.
        row("lpclr_place", "QLabel", "0", {80, 345, 48, 15});
        row("ltawclr_place", "QLabel", "0", {248, 344, 48, 15});
        row("lpo19r_place", "QLabel", "0", {248, 624, 48, 15});
        row("Image1", "SvgPicture", "", {0, 0, 377, 665});
        row("Chart1", "LineChart", "", {8, 22, 585, 323});
        row("Chart2", "LineChart", "", {8, 348, 585, 325});
        row("SpeedButton1", "QToolButton", "", {8, 8, 23, 22});
        row("SpeedButton2", "QToolButton", "", {32, 8, 23, 22});
        row("SpeedButton3", "QToolButton", "", {8, 8, 23, 22});
        row("SpeedButton4", "QToolButton", "", {32, 8, 23, 22});
        row("Plot3D1", "SurfacePlot", "", {8, 8, 609, 681});
        row("Engine", "SvgPicture", "", {-8, 224, 609, 297});
        row("Fan", "SvgPicture", "", {71, 290, 59, 134});
        row("Turbine", "SvgPicture", "", {413, 297, 60, 134});
        row("Rear", "SvgPicture", "", {194, 298, 76, 124});
        row("Combusion", "SvgPicture", "", {313, 295, 102, 136});
        row("Defuser", "SvgPicture", "", {269, 296, 43, 133});
        row("Front", "SvgPicture", "", {128, 295, 56, 129});
        // The enabled argument is written out only to reach the one after it: these text pictures
        // are enabled but start hidden.
        row("CombText", "SvgPicture", "", {336, 176, 209, 137}, true, false);
        row("FanText", "SvgPicture", "", {24, 168, 129, 137}, true, false);
        row("DifText", "SvgPicture", "", {216, 432, 145, 161}, true, false);
        row("FrontText", "SvgPicture", "", {48, 424, 169, 145}, true, false);
        row("RearText", "SvgPicture", "", {160, 176, 169, 137}, true, false);
        row("TurbineText", "SvgPicture", "", {368, 424, 185, 137}, true, false);
        row("Image3", "SvgPicture", "", {-8, 0, 625, 129});
        row("CheckBox1", "QCheckBox", "Show All Sections", {});
        row("Button5", "QPushButton", "About", {488, 632, 75, 25});
    }

    // Runs once per row on a new window, so a failure in one row leaves the others unaffected.
    void controls() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        // The part of the tag before the first underscore: "lpclr_place" gives "lpclr", and a tag
        // without an underscore stays whole. An objectName that held an underscore itself could
        // not be looked up this way.
        const QString name = QString::fromLatin1(QTest::currentDataTag()).section('_', 0, 0);
        auto* control = window->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        // inherits() also accepts subclasses, so a row may name a base class. On failure the
        // message gives the control's real class.
        QVERIFY2(control->inherits(kind.toLatin1()), control->metaObject()->className());
        QCOMPARE(textOf(control), text);
        // isNull() is true only when width and height are both 0, as in the {} rows. The -1 rows
        // get past it and are compared by corner.
        if (!place.isNull()) {
            QCOMPARE(control->pos(), place.topLeft());
            if (place.width() > 0)
                QCOMPARE(control->size(), place.size());
        }
        QCOMPARE(control->isEnabled(), enabled);
        // isHidden() tells whether the control itself was hidden. isVisible() would also be false
        // for controls on a page that is not in front, and most of the rows would depend on the
        // current tab.
        QCOMPARE(!control->isHidden(), visible);
    }

    void stationLabelsFollowTheirRows() {
        // Pressure values at x 88 and temperature values at x 264, on rows of 14 pixels.
        QCOMPARE(window->lpt2->pos(), QPoint(88, 24));
        QCOMPARE(window->lpt7->pos(), QPoint(88, 155));
        QCOMPARE(window->ltt3->pos(), QPoint(264, 80));
        // This label has an x of its own, 262, where ltt3 above has 264.
        QCOMPARE(window->ltt13->pos(), QPoint(262, 56));
        QCOMPARE(window->lpt2->height(), 14);
    }

    // A label's buddy gives an edit its accessible name and, where the label has a mnemonic, its
    // shortcut. The search covers edits on hidden pages too.
    void everyEditIsNamedByItsLabel() {
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            // An editable combo box contains a line edit of its own, which has no label and is
            // skipped.
            if (qobject_cast<QComboBox*>(edit->parentWidget()))
                continue;
            bool named = false;
            for (QLabel* label : window->findChildren<QLabel*>())
                named = named || label->buddy() == edit;
            // Reports the objectName of the first edit that no label points to.
            QVERIFY2(named, qPrintable(edit->objectName()));
        }
    }

    void quantitySelectorsAndStudyModes() {
        const QStringList quantities = {"F/mo", "Ff/mf",  "Fc/mc",  "S",
                                        "f",    "Etta_p", "Etta_t", "Etta_o"};
        for (QComboBox* box : {window->chart1y, window->chart2y, window->chart3z}) {
            // The text can be typed, but NoInsert keeps typed text from being added to the list,
            // so the items stay the fixed ones compared below.
            QVERIFY(box->isEditable());
            QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            // Compares the order as well as the names.
            QCOMPARE(items, quantities);
        }
        QCOMPARE(window->cmbCond->count(), 3);
        QCOMPARE(window->cmbCond->itemText(2), QStringLiteral("Both"));
    }

    void resultGrids() {
        // Column widths per grid, in the order of the grids below. Each set adds up to 344 pixels,
        // for instance 64 + 141 + 139, within the 369 pixels that controls_data() gives the grids.
        const QList<QList<int>> widths = {{64, 97, 95, 88}, {64, 141, 139}, {64, 141, 139}};
        const QList<QTableWidget*> grids = {window->StringGrid1, window->StringGrid2,
                                            window->StringGrid3};
        for (int g = 0; g < grids.size(); ++g) {
            QCOMPARE(grids[g]->columnCount(), widths[g].size());
            for (int c = 0; c < widths[g].size(); ++c)
                QCOMPARE(grids[g]->columnWidth(c), widths[g][c]);
            // The cells show results only: no click or key opens an editor in them.
            QVERIFY(grids[g]->editTriggers() == QAbstractItemView::NoEditTriggers);
        }
    }

    void tabOrderOfTheMainInputsPage() {
        // Tab passes over controls on hidden pages, so the page has to be in front before the walk
        // starts.
        window->PageControl1->setCurrentIndex(1);
        window->Button4->setEnabled(true); // every command reachable for the walk
        window->Button2->setEnabled(true);
        window->Button3->setEnabled(true);
        window->chart3z->setEnabled(true);
        // The walk starts from a known control; where the window puts the focus on opening plays
        // no part.
        window->Button1->setFocus(Qt::TabFocusReason);
        QStringList visited;
        // One round for each of the 17 names expected. The focus is recorded before Tab is
        // pressed, so where the last Tab leads is not checked.
        for (int i = 0; i < 17; ++i) {
            QWidget* focus = QApplication::focusWidget();
            // When the focus sits in the line edit inside an editable combo box, the box is
            // recorded in its place, since the name expected is the box's.
            QWidget* named =
                qobject_cast<QComboBox*>(focus->parentWidget()) ? focus->parentWidget() : focus;
            visited << named->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        // The commands come first, then the single inputs and the two range rows, each from start
        // to end to step. cmbCond follows the range rows and does not come between ealpha and
        // eloop1min.
        const QStringList expected = {
            "Button1",    "Button2",   "Button3",   "units",      "emo",       "eto",
            "ealpha",     "eloop1min", "eloop1max", "eloop1step", "eloop2min", "eloop2max",
            "eloop2step", "cmbCond",   "chart1y",   "chart2y",    "chart3z"};
        QCOMPARE(visited, expected);
    }

    void tabOrderOfTheConstants() {
        // No page switch is needed: the window opens on the Constants page, as windowFrame checks.
        window->egamac->setFocus(Qt::TabFocusReason);
        QStringList visited;
        // Ten edits and no combo boxes, so the focused widget's own name will do. Its value is
        // read again for the key press, as the focus moves in each round.
        for (int i = 0; i < 10; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, QStringList({"egamac", "egamat", "ecpc", "ecpt", "ehpr", "eettam",
                                       "eettab", "epd", "epn", "epfn"}));
    }

    void closeAsksAndCancelKeepsEverything() {
        // Calculates first, so that there are results which a cancelled close could lose; the
        // enabled Button2 shows below that they are still there.
        window->Button1->click();
        {
            ModalAnswerer answerer(QMessageBox::Cancel);
            // close() returns false when the window refuses the close event, which is what Cancel
            // has to cause.
            QVERIFY(!window->close());
            QCOMPARE(answerer.texts, QStringList("Are you sure you want to close Orvan analysis?"));
            QCOMPARE(answerer.titles, QStringList("Orvan Analysis"));
            // value(0) on an empty list gives a default icon instead of reading out of range, so a
            // missing box fails the comparison and does not crash the test.
            QCOMPARE(answerer.icons.value(0), QMessageBox::Question);
        }
        QVERIFY(window->isVisible());
        QVERIFY(window->Button2->isEnabled()); // the results stand
        {
            // A second answerer in a block of its own: its record starts empty, so the count of 1
            // below stands for this attempt alone.
            ModalAnswerer answerer(QMessageBox::Ok);
            QVERIFY(window->close());
            QCOMPARE(answerer.texts.size(), 1);
        }
        QVERIFY(!window->isVisible());
    }

    // Answers the box by a key instead of a button; the outcome must equal that of Cancel, with
    // the close refused and the window still open.
    void escapeMeansCancel() {
        ModalAnswerer answerer(Qt::Key_Escape);
        QVERIFY(!window->close());
        QCOMPARE(answerer.texts, QStringList("Are you sure you want to close Orvan analysis?"));
        QVERIFY(window->isVisible());
    }

    void notebookFollowsTheOthersTabOnly() {
        // Moved away from 2, the page the window opens on, so that an unwanted switch to it would
        // show in the comparisons below.
        window->Notebook1->setCurrentIndex(1);
        window->PageControl1->setCurrentIndex(2);
        QCOMPARE(window->Notebook1->currentIndex(), 1);
        window->PageControl1->setCurrentIndex(1);
        QCOMPARE(window->Notebook1->currentIndex(), 1);
        // Only on entering "Others" does the notebook jump, and it goes to page 2 whatever drawing
        // was in front.
        window->PageControl1->setCurrentIndex(3);
        QCOMPARE(window->Notebook1->currentIndex(), 2);
    }

    void anExceptionInAHandlerShowsTheErrorBoxAndTheWindowGoesOn() {
        window->PageControl1->setCurrentIndex(1);
        // Set while the Constants page is hidden and the edit has no focus, so no exit check sees
        // it. The bad number is first met when Button1 reads the inputs.
        window->egamac->setText(QStringLiteral("1.4x"));
        {
            ModalAnswerer answerer;
            QTest::mouseClick(window->Button1, Qt::LeftButton);
            QCOMPARE(answerer.titles, QStringList("Orvan Analysis"));
            QCOMPARE(answerer.texts, QStringList("'1.4x' is not a valid floating point value."));
            QCOMPARE(answerer.icons.value(0), QMessageBox::Critical);
        }
        // The failed calculation must not unlock drawing; the exception ended the handler before
        // that.
        QVERIFY(!window->Button4->isEnabled());
        window->egamac->setText(QStringLiteral("1.4"));
        // The same window calculates normally after the error, so the exception left nothing
        // behind that blocks the command.
        QTest::mouseClick(window->Button1, Qt::LeftButton);
        QVERIFY(window->Button4->isEnabled());
        QVERIFY(window->Button2->isEnabled());
        // As many rows as the lower range has points when the window opens: 0 to 1 by 0.05 is 20
        // steps, and 21 points with both ends.
        QCOMPARE(window->StringGrid1->rowCount(), 21);
    }

    // The last character decides: "overflow" ends in a letter and "7" in a digit, so both get a
    // full stop, while a text ending in a full stop, an exclamation mark or a quote stays as it
    // is.
    void errorBoxAddsAFullStopOnlyAfterLettersAndDigits() {
        QCOMPARE(exceptionBoxText("Floating point overflow"),
                 QStringLiteral("Floating point overflow."));
        QCOMPARE(exceptionBoxText("Choose a larger step."),
                 QStringLiteral("Choose a larger step."));
        QCOMPARE(exceptionBoxText("value!"), QStringLiteral("value!"));
        QCOMPARE(exceptionBoxText("'x'"), QStringLiteral("'x'"));
        QCOMPARE(exceptionBoxText("7"), QStringLiteral("7."));
        // An empty text has no last character to look at and stays empty, with no lone full stop.
        // QCOMPARE treats null and empty strings as equal here.
        QCOMPARE(exceptionBoxText(""), QString());
    }
};

ORVAN_UI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
