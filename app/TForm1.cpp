#include "app/TForm1.h"

#include "app/WindowEvents.h"
#include "present/LineChart.h"
#include "present/SurfacePlot.h"

#include "widgets/ErrorBox.h"
#include "widgets/HandlerGuard.h"
#include "widgets/SvgPicture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <optional>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), windowEvents(new WindowEvents(this)),
      analysis(std::make_unique<AnalysisState>()) {
    buildWindow();
    bindEvents();
    FormCreate();
}

TForm1::~TForm1() {
    // Another window may have become Form1 meanwhile; its pointer must survive the end of this
    // one.
    if (Form1 == this)
        Form1 = nullptr;
}

// Typed, picked or written by a command alike. The engine's name and its station captions change
// only through the engine data and study commands, which say so themselves.
void TForm1::watchStudyChanges() {
    const auto changed = [this] { runHandler([this] { emit windowEvents->studyTextsChanged(); }); };
    for (QWidget* control : std::as_const(studyInputs)) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            connect(edit, &QLineEdit::textChanged, this, changed);
        else if (auto* box = qobject_cast<QComboBox*>(control))
            connect(box, &QComboBox::currentTextChanged, this, changed);
    }
    connect(units, &QCheckBox::toggled, this, changed);
}

void TForm1::bindEvents() {
    auto bind = [this](auto* sender, auto signal, void (TForm1::*handler)()) {
        connect(sender, signal, this, [this, handler] { runHandler([&] { (this->*handler)(); }); });
    };
    bind(PageControl1, &QTabWidget::currentChanged, &TForm1::PageControl1Change);
    bind(Button1, &QPushButton::clicked, &TForm1::CalculateClick);
    bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    bind(Button3, &QPushButton::clicked, &TForm1::Button3Click);
    bind(Button4, &QPushButton::clicked, &TForm1::Button4Click);
    bind(Button5, &QPushButton::clicked, &TForm1::Button5Click);
    bind(SpeedButton1, &QToolButton::clicked, &TForm1::SpeedButton1Click);
    bind(SpeedButton2, &QToolButton::clicked, &TForm1::SpeedButton2Click);
    bind(SpeedButton3, &QToolButton::clicked, &TForm1::SpeedButton3Click);
    bind(SpeedButton4, &QToolButton::clicked, &TForm1::SpeedButton4Click);
    bind(units, &QCheckBox::toggled, &TForm1::unitsClick);
    bind(CheckBox1, &QCheckBox::toggled, &TForm1::CheckBox1Click);

    // A combo box changes when the user picks an item or types; not when the program sets it.
    for (QComboBox* quantity : {chart1y, chart2y, chart3z}) {
        bind(quantity, &QComboBox::textActivated, &TForm1::chart1yChange);
        bind(quantity->lineEdit(), &QLineEdit::textEdited, &TForm1::chart1yChange);
    }
    bind(cmbCond, &QComboBox::textActivated, &TForm1::cmbCondChange);
    bind(cmbCond->lineEdit(), &QLineEdit::textEdited, &TForm1::cmbCondChange);

    for (QLineEdit* mainInput :
         {emo, eto, ealpha, eloop1min, eloop1max, eloop1step, eloop2min, eloop2max, eloop2step})
        bind(mainInput, &QLineEdit::textChanged, &TForm1::eloop1minChange);
    // The constants Calculate reads withdraw the results as the main inputs do; the mechanical
    // efficiency (eettam) is shown only and enters no figure.
    for (QLineEdit* constant : {egamac, egamat, ecpc, ecpt, ehpr, eettab, epd, epn, epfn})
        bind(constant, &QLineEdit::textChanged, &TForm1::eloop1minChange);

    exitHandlers = {
        {emo, &TForm1::emoExit},
        {eto, &TForm1::etoExit},
        {ealpha, &TForm1::ealphaExit},
        {eettam, &TForm1::eettamExit},
        {eettab, &TForm1::eettabExit},
        {epd, &TForm1::epdExit},
        {epn, &TForm1::epnExit},
        {epfn, &TForm1::epfnExit},
        {eloop1min, &TForm1::eloop1minExit},
        {eloop1max, &TForm1::eloop1maxExit},
        {eloop1step, &TForm1::eloop1stepExit},
        {eloop2min, &TForm1::eloop2minExit},
        {eloop2max, &TForm1::eloop2maxExit},
        {eloop2step, &TForm1::eloop2stepExit},
    };
    for (QObject* edit : exitHandlers.keys())
        edit->installEventFilter(this);

    mouseMoveHandlers = {
        {Fan, &TForm1::FanMouseMove},
        {Front, &TForm1::FrontMouseMove},
        {Rear, &TForm1::RearMouseMove},
        {Defuser, &TForm1::DefuserMouseMove},
        {Combusion, &TForm1::CombusionMouseMove},
        {Turbine, &TForm1::TurbineMouseMove},
        {OtherPage, &TForm1::Notebook1MouseMove},
    };
    for (QObject* target : mouseMoveHandlers.keys()) {
        static_cast<QWidget*>(target)->setMouseTracking(true);
        target->installEventFilter(this);
    }
    keepPictureMovesOffPageBackground(OtherPage);

    // The controls whose texts Calculate reads, found in one walk over the window; it reads the
    // "Metric" box as the unit system.
    QSet<QString> readByCalculate;
    for (const StudyKey& key : kStudyKeys)
        if (key.read != CalculateRead::No && key.kind != StudyValueKind::Switch)
            readByCalculate.insert(QString::fromUtf8(key.name.data(), qsizetype(key.name.size())));
    for (QWidget* control : findChildren<QWidget*>())
        if (readByCalculate.contains(control->objectName()) &&
            !inputControls.contains(control->objectName()))
            inputControls.insert(control->objectName(), control);
    watchStudyChanges();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && exitHandlers.contains(watched)) {
        // An exit is a move of the focus to another control of this window: not a switch to
        // another window or a popup.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* next = QApplication::focusWidget();
        const bool withinWindow = next && next != watched && next->window() == this;
        if (withinWindow && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            runHandler([&] { (this->*exitHandlers.value(watched))(); });
    } else if (event->type() == QEvent::MouseMove && mouseMoveHandlers.contains(watched)) {
        runHandler([&] { (this->*mouseMoveHandlers.value(watched))(); });
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::FormCreate() {}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownBefore) {
        // Set before FormShow, so that a show event arriving while it runs does not start it
        // again.
        shownBefore = true;
        runHandler([this] { FormShow(); });
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Stays false when the query ends in an exception, such as a failed save, so the close is not
    // accepted.
    bool accepted = false;
    runHandler([&] { accepted = FormCloseQuery(); });
    if (!accepted) {
        event->ignore();
        return;
    }
    runHandler([this] { FormClose(); });
    event->accept();
}

bool TForm1::FormCloseQuery() {
    // Changes not saved: the question whether to save them takes the place of the confirmation.
    std::optional<bool> mayClose;
    emit windowEvents->closeRequested(mayClose);
    if (mayClose)
        return *mayClose;
    QMessageBox box(QMessageBox::Question, kApplicationTitle,
                    QStringLiteral("Are you sure you want to close Orvan analysis?"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setEscapeButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

// The "Others" tab shows the engine beside it; leaving it shows again the drawing on show, which
// Clear Charts and the commands beside the drawing still act on.
void TForm1::PageControl1Change() {
    // The notebook changes back only if the engine is on show, so moving between the other tabs
    // leaves the drawing alone. With nothing drawn, the engine stays.
    if (PageControl1->currentIndex() == int(MainPage::Others))
        showNotebookPage(NotebookPage::Other);
    else if (Notebook1->currentIndex() == int(NotebookPage::Other) && Button3->isEnabled())
        showNotebookPage(studyMode() == StudyMode::Both ? NotebookPage::Surface
                                                        : NotebookPage::Default);
}

void TForm1::setCommands(const CommandStates& states) {
    const std::pair<const std::optional<bool>&, QPushButton*> commands[] = {
        {states.calculate, Button1},
        {states.showResult, Button2},
        {states.clearCharts, Button3},
        {states.draw, Button4},
    };
    for (const auto& [enabled, button] : commands)
        if (enabled)
            button->setEnabled(*enabled);
    emit windowEvents->commandsChanged();
}

void TForm1::showPage(MainPage page) {
    // A real change of index emits currentChanged, so PageControl1Change runs from here too. The
    // values of MainPage must match the order of the tabs.
    PageControl1->setCurrentIndex(int(page));
}

void TForm1::showEngine() {
    ductPt2->setText(lpt2->text());
    ductTt2->setText(ltt2->text());
}

void TForm1::showNotebookPage(NotebookPage page) {
    Notebook1->setCurrentIndex(int(page));
}
