// The main window's pages and controls, at the places and sizes of the original layout
// (logical pixels at 96 dpi).

#include "app/TForm1.h"
#include "app/WidgetFactory.h"
#include "app/WindowTitle.h"
#include "engine/InputCatalogue.h"
#include "present/LineChart.h"
#include "present/SurfacePlot.h"
#include "study/Study.h"
#include "widgets/ElidingLabel.h"
#include "widgets/NumberEdits.h"
#include "widgets/SvgPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// What the control of a number input opens with: its British default, in the user's form.
QString defaultText(const char* key) {
    // A control's name and its study key are one string in the callers that build edits, so
    // renaming an input means changing the key here and in the study's catalogue together.
    return numberText(studyKey(key).britishDefault);
}

// A box of a choice of the study: its texts, its default shown.
QComboBox* choiceBox(QWidget* parent, const char* key, const QRect& place) {
    // The choices and the default both come from the study's key, so the box has no list of its
    // own to keep in step.
    const StudyKey& choice = studyKey(key);
    QStringList texts;
    // The choices are string views, which need not end in a null character, so each is converted
    // with its length rather than as a plain C string.
    for (std::string_view text : choice.choices)
        texts << QString::fromUtf8(text.data(), qsizetype(text.size()));
    // The default is passed by its text and not by its position, so the choices can be reordered
    // without touching this call.
    return makeCombo(
        parent, key, texts,
        QString::fromUtf8(choice.defaultChoice.data(), qsizetype(choice.defaultChoice.size())),
        place);
}

// A station row: name, value label (the fixed figure, the measured engine's) and unit, all 14
// pixels high. `station` names the caption whose help and value the row shares; the duct's repeat
// of station 2 has no name of its own. The value takes the room up to its unit, whatever value it
// is given later: a value too long for it is elided, and its tool tip gives it whole.
QLabel* stationRow(QWidget* group, const QString& name, const char* valueName, const QString& unit,
                   int xName, int xValue, int xUnit, int y, const char* station) {
    // The name, value and unit are separate labels in fixed columns, so the figures of one group
    // line up below each other whatever the width of their texts.
    QLabel* nameLabel = makeLabel(group, name, xName, y);
    QLabel* valueLabel = new ElidingLabel(defaultText(station), group);
    // The duct's repeated rows pass null here and their value labels stay unnamed, so a search by
    // object name for lpt2 or ltt2 finds just the label in the core group.
    if (valueName)
        valueLabel->setObjectName(QLatin1String(valueName));
    // The width is the gap between the value and unit columns: the core pressures have 119 - 88 =
    // 31 pixels, and the other columns also come to 31.
    valueLabel->setGeometry(xValue, y, xUnit - xValue, 14);
    QLabel* unitLabel = makeLabel(group, unit, xUnit, y);
    // Name, value and unit all take the help of the same station, so the whole row answers alike
    // wherever the pointer rests.
    for (QLabel* label : {nameLabel, valueLabel, unitLabel}) {
        label->setFixedHeight(14);
        shareHelp(label, station);
    }
    return valueLabel;
}

// An edit of the constants group with its name label (the input's caption) on the left and unit
// label on the right.
QLineEdit* constantEdit(QWidget* group, const char* name, const QString& unit, int x, int y,
                        int width, QLabel** unitLabel = nullptr, const char* unitName = nullptr) {
    // `name` does three jobs: it names the edit, finds the default value and, on the next line,
    // finds the caption.
    QLineEdit* edit = makeEdit(group, name, defaultText(name), QRect(x, y, width, 22));
    const std::string_view caption = studyKey(name).caption;
    // Placed at x = 0 for the moment, because the final position depends on the label's width,
    // which is known once it has its text.
    QLabel* nameLabel =
        makeLabel(group, QString::fromUtf8(caption.data(), qsizetype(caption.size())), 0, y + 4);
    // Right-aligns the caption so that it ends 6 pixels before the edit: for an edit at x = 60, a
    // caption 40 pixels wide moves to 60 - 6 - 40 = 14. This relies on makeLabel having already
    // sized the label to its text.
    nameLabel->move(x - 6 - nameLabel->width(), y + 4);
    // The buddy ties the caption to its edit: a mnemonic in the caption would move the focus
    // there.
    nameLabel->setBuddy(edit);
    // The unit starts 6 pixels after the edit's right edge, so an edit at x = 60 with width 48 has
    // its unit at 114. The 4 pixels added to y bring the text towards the middle of the 22-pixel
    // edit.
    QLabel* unitText = makeLabel(group, unit, x + width + 6, y + 4, unitName);
    shareHelp(unitText, name);
    // Both trailing parameters are optional; they are given just for ecpc, ecpt and ehpr, the
    // constants that have a unit and whose unit labels are kept in members.
    if (unitLabel)
        *unitLabel = unitText;
    return edit;
}

// Makes a read-only table with four rows and as many columns as there are widths: {64, 97, 95, 88}
// gives four columns, {64, 141, 139} three. Both lists add up to 344, which leaves 25 of the
// grid's 369 pixels for its frame and a vertical scroll bar; wider columns would bring in
// horizontal scrolling.
QTableWidget* resultGrid(QWidget* page, const char* name, const QList<int>& widths) {
    auto* grid = new QTableWidget(4, int(widths.size()), page);
    grid->setObjectName(QLatin1String(name));
    grid->setGeometry(0, 0, 369, 289);
    grid->verticalHeader()->hide();
    // The hidden header still governs the row height, and as a default size it also applies to
    // rows added later.
    grid->verticalHeader()->setDefaultSectionSize(24);
    // This stops editing by the user only; code can still fill the cells.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Blank labels replace the column numbers that a QTableWidget shows in a header without texts.
    grid->setHorizontalHeaderLabels(QStringList(widths.size(), QString()));
    // Headers start at the left like the cells: a header wider than its column keeps its symbol
    // in sight, and its tool tip gives it whole.
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < widths.size(); ++c)
        grid->setColumnWidth(c, widths[c]);
    return grid;
}

// Makes a named picture at a place given in its parent's coordinates; a part that falls outside
// the parent, as with a negative x, is clipped.
SvgPicture* picture(QWidget* parent, const char* name, const char* resource, const QRect& place) {
    auto* picture = new SvgPicture(QString::fromLatin1(resource), parent);
    picture->setObjectName(QLatin1String(name));
    picture->setGeometry(place);
    return picture;
}

} // namespace

// Builds the window in order of dependence. The tab sheets and notebook pages come first, since
// the page builders use them as parents; the search for the study's controls comes after all the
// builders, since it can only find what exists; the capabilities follow, and the pages to open
// with are chosen last.
void TForm1::buildWindow() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kWindowCaption);
    setWindowIcon(QIcon(QStringLiteral(":/assets/icon.svg")));
    // Fonts go through a style sheet: an application-wide sheet (the skin) stops fonts set
    // with setFont() from reaching child widgets.
    setStyleSheet(QStringLiteral(
        "#PageControl1, #PageControl1 QWidget, #Notebook1 QWidget { font: bold 12px 'Arial'; }"
        "#TabSheet1, #TabSheet1 QWidget, #TabSheet2, #TabSheet2 QWidget "
        "{ font: bold 11px 'Arial'; }"
        "#Notebook1 #CheckBox1 { font: bold 19px 'Arial'; }"));
    // The outer frame stands at (-4, -4), so the title bar stays on the screen and the window can
    // be dragged; the client area is 1024 x 715.
    move(-4, -4);
    // Everything is placed at absolute coordinates with no layout managers, so nothing would move
    // or grow if the window could be resized.
    setFixedSize(1024, 715);

    PageControl1 = new QTabWidget(this);
    // The object names are more than labels: the style sheet above selects by #PageControl1,
    // #TabSheet1, #TabSheet2, #Notebook1 and #CheckBox1, and a renamed widget would lose its font.
    // For controls in the first two sheets the 12 and 11 pixel rules weigh the same, so the 11
    // pixel rule wins by coming later.
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 8, 385, 697);
    // The sheets are made without a parent; addTab below hands them to the tab widget, which then
    // deletes them.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Constants"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Main Inputs"));
    // A tab's index follows the order of these calls and not the sheets' names: TabSheet4 goes in
    // before TabSheet3, so Result has index 2 and Others index 3.
    PageControl1->addTab(TabSheet4, QStringLiteral("Result"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Others"));

    // The stacked widget shows one of its pages at a time in the same place, to the right of the
    // tabs.
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(392, 8, 627, 699);
    DefaultPage = new QWidget;
    DefaultPage->setObjectName(QStringLiteral("Default"));
    SurfacePage = new QWidget;
    SurfacePage->setObjectName(QStringLiteral("3D"));
    OtherPage = new QWidget;
    OtherPage->setObjectName(QStringLiteral("Other"));
    // The order of adding sets the page indexes: Default is 0, 3D is 1 and Other is 2.
    Notebook1->addWidget(DefaultPage);
    Notebook1->addWidget(SurfacePage);
    Notebook1->addWidget(OtherPage);

    buildConstantsPage();
    buildMainInputsPage();
    buildResultPage();
    buildOthersPage();
    buildChartPages();
    buildEnginePage();
    // Found once, before the capabilities that read the inputs from the start.
    studyInputs = studyControls(*this);
    buildCapabilities();

    // The window opens with the constants on the left and, beside them, the page that
    // buildEnginePage filled.
    showPage(MainPage::Constants);
    showNotebookPage(NotebookPage::Other);
}

// Fills the first tab: two groups of fixed station figures, shown as labels, and one group of
// constants that the user can edit. The rows of the core group come from a table, and the loop's
// labels are then handed to the members one by one.
void TForm1::buildConstantsPage() {
    GroupBox1 = makeGroup(TabSheet1, "GroupBox1", QStringLiteral(" CORE : "), {8, 16, 361, 193});
    const QString psia = QStringLiteral("(Psia)"), fahrenheit = QStringLiteral("(F)");
    // The rows are not evenly spaced: the pressures step by 27 pixels and then by 23 at the end,
    // and the temperatures stand up to 2 pixels lower, so each column keeps its own list.
    const int pressureRows[] = {24, 51, 78, 105, 132, 155};
    const int temperatureRows[] = {25, 52, 80, 107, 133, 155};
    // pName and tName are the texts on screen; pLabel and tLabel are the keys of the figures.
    struct Station {
        const char *pName, *pLabel, *tName, *tLabel;
    };
    const Station core[] = {
        {"Pt2     =", "lpt2", "Tt2     =", "ltt2"}, {"Pt2.5  =", "lpt25", "Tt2.5  =", "ltt25"},
        {"Pt3     =", "lpt3", "Tt3     =", "ltt3"}, {"Pt4     =", "lpt4", "Tt4     =", "ltt4"},
        {"Pt6a   =", "lpt6a", "Tt6a   =", "ltt6a"}, {"Pt7     =", "lpt7", "Tt7     =", "ltt7"},
    };
    // The arrays, both lists of y positions, the table and the loop all hold six rows; a further
    // station has to be added to each of them.
    QLabel* pressures[6];
    QLabel* temperatures[6];
    for (int row = 0; row < 6; ++row) {
        const Station& s = core[row];
        // pLabel goes in twice, first as the value label's object name and then as the key of its
        // default and help; the temperatures do the same with tLabel.
        pressures[row] = stationRow(GroupBox1, QString::fromLatin1(s.pName), s.pLabel, psia, 48, 88,
                                    119, pressureRows[row], s.pLabel);
        temperatures[row] = stationRow(GroupBox1, QString::fromLatin1(s.tName), s.tLabel,
                                       fahrenheit, 224, 264, 295, temperatureRows[row], s.tLabel);
    }
    // These assignments depend on the order of `core`: index 1 is station 2.5, and index 4 is
    // station 6a. Reordering the table alone would leave members pointing at the wrong station's
    // label.
    lpt2 = pressures[0], lpt25 = pressures[1], lpt3 = pressures[2], lpt4 = pressures[3];
    lpt6a = pressures[4], lpt7 = pressures[5];
    ltt2 = temperatures[0], ltt25 = temperatures[1], ltt3 = temperatures[2];
    ltt4 = temperatures[3], ltt6a = temperatures[4], ltt7 = temperatures[5];

    // The duct's first row repeats the station 2 figures for the eye; nothing reads them.
    GroupBox2 = makeGroup(TabSheet1, "GroupBox2", QStringLiteral(" DUCT : "), {8, 224, 361, 89});
    ductPt2 =
        stationRow(GroupBox2, QStringLiteral("Pt2     ="), nullptr, psia, 46, 86, 117, 29, "lpt2");
    ductTt2 = stationRow(GroupBox2, QStringLiteral("Tt2     ="), nullptr, fahrenheit, 222, 262, 293,
                         29, "ltt2");
    lpt13 =
        stationRow(GroupBox2, QStringLiteral("Pt13   ="), "lpt13", psia, 46, 86, 117, 56, "lpt13");
    ltt13 = stationRow(GroupBox2, QStringLiteral("Tt13   ="), "ltt13", fahrenheit, 222, 262, 293,
                       56, "ltt13");

    GroupBox3 =
        makeGroup(TabSheet1, "GroupBox3", QStringLiteral(" CONSTANTS : "), {8, 328, 361, 297});
    const QString noUnit = QStringLiteral("(no Unit)");
    // The x given is the edit's, and the caption grows to the left from it: at x = 60 a caption
    // has 54 pixels before it reaches the group's edge.
    egamac = constantEdit(GroupBox3, "egamac", noUnit, 60, 39, 48);
    egamat = constantEdit(GroupBox3, "egamat", noUnit, 235, 39, 48);
    ecpc = constantEdit(GroupBox3, "ecpc", QStringLiteral("(Btu/Lbm.R)"), 59, 76, 48, &Label61,
                        "Label61");
    ecpt = constantEdit(GroupBox3, "ecpt", QStringLiteral("(Btu/Lbm.R)"), 234, 76, 48, &Label60,
                        "Label60");
    ehpr = constantEdit(GroupBox3, "ehpr", QStringLiteral("(Btu/Lbm)"), 147, 113, 48, &Label63,
                        "Label63");
    eettam = constantEdit(GroupBox3, "eettam", noUnit, 60, 168, 48);
    eettab = constantEdit(GroupBox3, "eettab", noUnit, 235, 168, 48);
    epd = constantEdit(GroupBox3, "epd", noUnit, 60, 204, 48);
    epn = constantEdit(GroupBox3, "epn", noUnit, 236, 204, 48);
    epfn = constantEdit(GroupBox3, "epfn", noUnit, 144, 241, 51);
    // The Tab key goes row by row and from left to right within a row. All the edits must exist by
    // now, since their pointers are passed by value.
    chainTabOrder({egamac, egamat, ecpc, ecpt, ehpr, eettam, eettab, epd, epn, epfn});
}

// Fills the second tab: the design point's inputs, the ranges of the two loops, the chart choices
// and the buttons. Two local helpers each return an edit with the label to keep, and std::tie
// stores both in members in one statement.
void TForm1::buildMainInputsPage() {
    GroupBox4 = makeGroup(TabSheet2, "GroupBox4", QStringLiteral(" INPUTS : "), {8, 4, 361, 293});
    // Caption, unit and edit take separate y values because their offsets differ from row to row:
    // the Mach number has 39, 41 and 37, the altitude 71, 71 and 69.
    auto inputRow = [this](const char* name, const char* caption, int captionY,
                           const char* unitName, const char* unit, int unitX, int unitY, int y) {
        QLineEdit* edit = makeEdit(GroupBox4, name, defaultText(name), QRect(193, y, 65, 22));
        makeLabel(GroupBox4, QString::fromLatin1(caption), 55, captionY)->setBuddy(edit);
        QLabel* unitLabel = makeLabel(GroupBox4, QString::fromLatin1(unit), unitX, unitY, unitName);
        shareHelp(unitLabel, name);
        return std::pair{edit, unitLabel};
    };
    std::tie(emo, Label92) =
        inputRow("emo", "Mach Number :      (Mo)", 39, "Label92", "(no Unit)", 273, 41, 37);
    std::tie(eto, Label93) =
        inputRow("eto", "Altitude :                (h)", 71, "Label93", "(Kft)", 287, 71, 69);
    std::tie(ealpha, Label95) = inputRow("ealpha", "By-Pass Ratio :      (alpha)", 103, "Label95",
                                         "(no Unit)", 273, 105, 101);

    cmbCond = choiceBox(GroupBox4, "cmbCond", {147, 144, 145, 22});
    makeLabel(GroupBox4, QStringLiteral("Study For :"), 71, 144)->setBuddy(cmbCond);

    // Unlike inputRow this returns the caption, which is the label kept here; the range edits have
    // no unit label.
    auto rangeEdit = [this](const char* name, int x, int y, const char* labelName,
                            const char* caption, int labelX, int labelY) {
        QLineEdit* edit = makeEdit(GroupBox4, name, defaultText(name), QRect(x, y, 41, 22));
        QLabel* label =
            makeLabel(GroupBox4, QString::fromLatin1(caption), labelX, labelY, labelName);
        label->setBuddy(edit);
        return std::pair{edit, label};
    };
    // The eloop1 edits hold the bypass ratio's range and the eloop2 edits the Mach number's, each
    // as minimum, maximum and step.
    std::tie(eloop1min, Label4) = rangeEdit("eloop1min", 80, 200, "Label4", "min Alpha", 24, 202);
    std::tie(eloop1max, Label5) = rangeEdit("eloop1max", 192, 200, "Label5", "max Alpha", 133, 202);
    std::tie(eloop1step, Label23) =
        rangeEdit("eloop1step", 304, 200, "Label23", "step Alpha", 244, 202);
    std::tie(eloop2min, Label26) = rangeEdit("eloop2min", 80, 240, "Label26", "min Mo", 27, 244);
    std::tie(eloop2max, Label33) = rangeEdit("eloop2max", 192, 240, "Label33", "max Mo", 138, 242);
    std::tie(eloop2step, Label35) =
        rangeEdit("eloop2step", 304, 240, "Label35", "step Mo", 249, 242);

    // The three chart groups below are children of this one, so their positions count from its
    // corner and they move with it.
    GroupBox5 =
        makeGroup(TabSheet2, "GroupBox5", QStringLiteral(" CHARTS DETAILS : "), {8, 304, 361, 297});
    GroupBox6 =
        makeGroup(GroupBox5, "GroupBox6", QStringLiteral("  CHART 1 : "), {16, 28, 329, 69});
    makeLabel(GroupBox6, QStringLiteral("On X axis"), 19, 23);
    // The X axis texts of charts 1 and 2 are named and kept in members so that other code can
    // reach them; those of the 3D chart are fixed and get neither.
    Label37 = makeLabel(GroupBox6, QStringLiteral("Mo"), 83, 25, "Label37");
    chart1y = choiceBox(GroupBox6, "chart1y", {248, 20, 65, 22});
    makeLabel(GroupBox6, QStringLiteral("On Y axis"), 188, 23)->setBuddy(chart1y);

    GroupBox7 =
        makeGroup(GroupBox5, "GroupBox7", QStringLiteral("  CHART 2 : "), {16, 109, 329, 68});
    makeLabel(GroupBox7, QStringLiteral("On X axis"), 19, 23);
    Label43 = makeLabel(GroupBox7, QStringLiteral("Mo"), 83, 23, "Label43");
    chart2y = choiceBox(GroupBox7, "chart2y", {248, 20, 65, 22});
    makeLabel(GroupBox7, QStringLiteral("On Y axis"), 182, 23)->setBuddy(chart2y);

    GroupBox8 =
        makeGroup(GroupBox5, "GroupBox8", QStringLiteral(" Chart 3D: "), {16, 192, 329, 89});
    makeLabel(GroupBox8, QStringLiteral("On X axis"), 19, 23);
    makeLabel(GroupBox8, QStringLiteral("Mo"), 83, 25);
    makeLabel(GroupBox8, QStringLiteral("On Y axis"), 19, 55);
    makeLabel(GroupBox8, QStringLiteral("Alpha"), 83, 55);
    chart3z = choiceBox(GroupBox8, "chart3z", {248, 36, 65, 22});
    // The box shows its default but takes no input, and the Tab key passes over it, until
    // something enables it.
    chart3z->setEnabled(false);
    makeLabel(GroupBox8, QStringLiteral("On Z axis"), 188, 39)->setBuddy(chart3z);

    Button1 = makeButton(TabSheet2, "Button1", QStringLiteral("Calculat"), 8, 608, true);
    Button4 = makeButton(TabSheet2, "Button4", QStringLiteral("Draw"), 103, 608, false);
    Button2 = makeButton(TabSheet2, "Button2", QStringLiteral("Show Result"), 199, 608, false);
    Button3 = makeButton(TabSheet2, "Button3", QStringLiteral("Clear Charts"), 296, 608, false);
    units = new QCheckBox(QStringLiteral("Metric"), TabSheet2);
    units->setObjectName(QStringLiteral("units"));
    units->setGeometry(152, 639, 73, 17);

    // The chain differs from the order on screen: it starts at three of the buttons and the Metric
    // box, goes through the inputs, ranges and choices, and ends at Draw.
    chainTabOrder({Button1, Button2, Button3, units, emo, eto, ealpha, eloop1min, eloop1max,
                   eloop1step, eloop2min, eloop2max, eloop2step, cmbCond, chart1y, chart2y, chart3z,
                   Button4});
}

// Fills the third tab: three tables on small tabs of their own at the top, and below them a
// picture of the symbols with a value and a unit label laid over it for each of sixteen results.
void TForm1::buildResultPage() {
    PageControl2 = new QTabWidget(TabSheet4);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setGeometry(8, 0, 377, 321);
    // With the tabs below the tables, the tab row lies at the bottom of the control's 321 pixels.
    PageControl2->setTabPosition(QTabWidget::South);
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    TabSheet6 = new QWidget;
    TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
    TabSheet7 = new QWidget;
    TabSheet7->setObjectName(QStringLiteral("TabSheet7"));
    PageControl2->addTab(TabSheet5, QStringLiteral("F / Mo"));
    PageControl2->addTab(TabSheet6, QStringLiteral("Mach"));
    PageControl2->addTab(TabSheet7, QStringLiteral("S - f"));
    StringGrid1 = resultGrid(TabSheet5, "StringGrid1", {64, 97, 95, 88});
    StringGrid2 = resultGrid(TabSheet6, "StringGrid2", {64, 141, 139});
    StringGrid3 = resultGrid(TabSheet7, "StringGrid3", {64, 141, 139});

    // Made before the value labels because later siblings are stacked on top; made after them, the
    // picture would lie over the figures.
    Image2 = picture(TabSheet4, "Image2", ":/assets/symbols.svg", {8, 328, 361, 329});
    // In the tab row, between the tables' tabs and the glyphs of the design point's commands.
    earlierStudyMark = makeEarlierStudyMark(TabSheet4);
    // From y = 302 to 317, this falls within the tab row of PageControl2, which ends at 321. Being
    // a later sibling, the mark lies above that control.
    earlierStudyMark->setGeometry(172, 302, 90, 15);

    // `value` is the address of a member pointer, which lets the loop store each new label in its
    // member.
    struct ResultRow {
        QLabel** value;
        const char* name;
        int x, y;
    };
    const ResultRow rows[] = {
        {&lpclr, "lpclr", 80, 345},     {&ltawclr, "ltawclr", 248, 344},
        {&lpchr, "lpchr", 80, 384},     {&ltawchr, "ltawchr", 248, 384},
        {&lpbr, "lpbr", 80, 424},       {&ltawbr, "ltawbr", 248, 424},
        {&lptr, "lptr", 80, 464},       {&ltawtr, "ltawtr", 247, 464},
        {&lpfr, "lpfr", 80, 504},       {&ltawfr, "ltawfr", 246, 504},
        {&laor, "laor", 80, 544},       {&lvor, "lvor", 247, 544},
        {&ltawlmr, "ltawlmr", 80, 584}, {&ltawrr, "ltawrr", 248, 584},
        {&lpo9r, "lpo9r", 80, 624},     {&lpo19r, "lpo19r", 248, 624},
    };
    for (const ResultRow& row : rows) {
        *row.value = makeLabel(TabSheet4, QStringLiteral("0"), row.x, row.y, row.name);
        (*row.value)->setFixedSize(48, 15);
        // Any x between the columns would do as the divide: the left values stand at 80, the right
        // ones at 246 to 248.
        const bool left = row.x < 200;
        // The row at y = 544 holds laor and lvor, the two results in ft/sec. Moving that row in
        // the table without changing this test would give them the wrong unit.
        const bool speed = row.y == 544;
        // The speed units start 8 pixels further right than the others in their column: laor's is
        // at 139 and not 131, lvor's at 323 and not 315.
        const int unitX = left ? (speed ? 139 : 131) : (speed ? 323 : 315);
        QLabel* unit =
            makeLabel(TabSheet4, speed ? QStringLiteral("(ft/sec)") : QStringLiteral("(no Unit)"),
                      unitX, row.y);
        unit->setFixedHeight(15);
        // Only the two speed units get a name and a member; the other fourteen unit labels are
        // left to their parent.
        if (speed && left) {
            unit->setObjectName(QStringLiteral("Label29"));
            Label29 = unit;
        } else if (speed) {
            unit->setObjectName(QStringLiteral("Label55"));
            Label55 = unit;
        }
    }
}

void TForm1::buildOthersPage() {
    Image1 = picture(TabSheet3, "Image1", ":/assets/equations.svg", {0, 0, 377, 665});
}

// Fills two of the notebook's pages: the two line charts, one above the other, on the first, and
// the surface plot on the second.
void TForm1::buildChartPages() {
    Chart1 = new LineChart(LineChart::ValueFormat::GroupedSevenDecimals, DefaultPage);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setGeometry(8, 22, 585, 323);
    Chart2 = new LineChart(LineChart::ValueFormat::GroupedThreeDecimals, DefaultPage);
    Chart2->setObjectName(QStringLiteral("Chart2"));
    Chart2->setGeometry(8, 348, 585, 325);
    // The buttons are children of their chart, so {8, 8} counts from the chart's corner and they
    // are shown, hidden and moved with it.
    SpeedButton1 = makeGlyphButton(Chart1, "SpeedButton1", ":/assets/printer.svg", {8, 8},
                                   tr("Print the chart"));
    SpeedButton2 = makeGlyphButton(Chart1, "SpeedButton2", ":/assets/floppy.svg", {32, 8},
                                   tr("Save the chart as a picture or as its curve data"));
    SpeedButton3 = makeGlyphButton(Chart2, "SpeedButton3", ":/assets/printer.svg", {8, 8},
                                   tr("Print the chart"));
    SpeedButton4 = makeGlyphButton(Chart2, "SpeedButton4", ":/assets/floppy.svg", {32, 8},
                                   tr("Save the chart as a picture or as its curve data"));

    Plot3D1 = new SurfacePlot(SurfacePage);
    Plot3D1->setObjectName(QStringLiteral("Plot3D1"));
    Plot3D1->setGeometry(8, 8, 609, 681);
}

// Lays the engine drawing down first, then a cover over each of its sections, then the balloons.
// The positions of the covers are matched by hand to the drawing, so moving or scaling the engine
// means moving all six covers too.
void TForm1::buildEnginePage() {
    // Stacking order: the later on top.
    Engine = picture(OtherPage, "Engine", ":/assets/engine/engine.svg", {-8, 224, 609, 297});
    Fan = picture(OtherPage, "Fan", ":/assets/engine/cover-fan.svg", {71, 290, 59, 134});
    Turbine =
        picture(OtherPage, "Turbine", ":/assets/engine/cover-turbine.svg", {413, 297, 60, 134});
    Rear = picture(OtherPage, "Rear", ":/assets/engine/cover-rear.svg", {194, 298, 76, 124});
    Combusion = picture(OtherPage, "Combusion", ":/assets/engine/cover-combustion.svg",
                        {313, 295, 102, 136});
    Defuser =
        picture(OtherPage, "Defuser", ":/assets/engine/cover-diffuser.svg", {269, 296, 43, 133});
    Front = picture(OtherPage, "Front", ":/assets/engine/cover-front.svg", {128, 295, 56, 129});
    // The balloons come after the covers because they overlap them: this one reaches down to y =
    // 176 + 137 = 313, while the combustion cover starts at 295.
    CombText = picture(OtherPage, "CombText", ":/assets/engine/balloon-combustion.svg",
                       {336, 176, 209, 137});
    FanText = picture(OtherPage, "FanText", ":/assets/engine/balloon-fan.svg", {24, 168, 129, 137});
    DifText =
        picture(OtherPage, "DifText", ":/assets/engine/balloon-diffuser.svg", {216, 432, 145, 161});
    FrontText =
        picture(OtherPage, "FrontText", ":/assets/engine/balloon-front.svg", {48, 424, 169, 145});
    RearText =
        picture(OtherPage, "RearText", ":/assets/engine/balloon-rear.svg", {160, 176, 169, 137});
    TurbineText = picture(OtherPage, "TurbineText", ":/assets/engine/balloon-turbine.svg",
                          {368, 424, 185, 137});
    // An explicit hide() also keeps a child hidden when its page is shown; without it all six
    // balloons would appear with the page.
    for (SvgPicture* balloon : {CombText, FanText, DifText, FrontText, RearText, TurbineText})
        balloon->hide();
    Image3 = picture(OtherPage, "Image3", ":/assets/banner.svg", {-8, 0, 625, 129});

    CheckBox1 = new QCheckBox(QStringLiteral("Show All Sections"), OtherPage);
    // The style sheet gives the box its larger font through this name.
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(200, 640, 241, 17);
    Button5 = makeButton(OtherPage, "Button5", QStringLiteral("About"), 488, 632, true);
}
