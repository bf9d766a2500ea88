#pragma once

#include "app/StudyWindow.h"
#include "app/WindowPages.h"
#include "engine/AnalysisState.h"
#include "engine/EngineStations.h"
#include "engine/StudyAxes.h"
#include "extras/EngineIllustration.h"
#include "inputs/ExitChecks.h"
#include "inputs/StudyControls.h"
#include "inputs/StudyModeSelector.h"
#include "inputs/UnitSwitch.h"
#include "present/ChartTools.h"
#include "present/Drawing.h"
#include "present/ResultTables.h"
#include "study/Study.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;
class LineChart;
class SurfacePlot;
class SvgPicture;
class CarpetCommands;
class EngineDataCommands;
class ExportCommands;
class GoalSeekCommands;
class HelpCommands;
class LimitsCommands;
class OptimiseCommands;
class ReferenceCommands;
class SensitivityCommands;
class StudyFileCommands;
class UncertaintyCommands;
class WhatIfCommands;
class WindowEvents;

// The main window: every input, command and result of the analysis; it owns the analysis record
// and the curve references of the two line charts. Controls keep their objectNames; handlers are
// named after their control and event, hand the work to the folder that owns it, set the command
// states and say what happened (WindowEvents), calling no capability. The capabilities (study
// files, reference, What if, carpet, engine data, exports, help, sensitivity, uncertainty, goal
// seek, optimum, limits) see the window through StudyWindow and subscribe to its events
// (buildCapabilities).
//   TForm1.cpp          start-up, close, page change, event binding
//   WindowCapabilities  the capabilities made, subscribed, and what the window serves of theirs
//   StudyWindowAccess   what the capabilities ask of the window
//   CalculateCommand    Calculate
//   ResultHandlers      Show Result, Draw, Clear Charts, quantity change, print and save
//   InputHandlers       study mode, exit checks, unit switch and the withdrawal of results
//   EngineHandlers      engine illustration page, About
class TForm1 : public QWidget, public StudyWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    AnalysisState& state() { return *analysis; }
    const QHash<QString, QWidget*>& controlsByName() const { return inputControls; }

    void setCommands(const CommandStates& states) override;

    // The capabilities beyond the analysis, each owning its actions, dialogs and state.
    HelpCommands* help = nullptr;
    CarpetCommands* carpet = nullptr;
    EngineDataCommands* engineData = nullptr;
    ExportCommands* exports = nullptr;
    StudyFileCommands* studyFiles = nullptr;
    ReferenceCommands* reference = nullptr;
    WhatIfCommands* whatIf = nullptr;
    SensitivityCommands* sensitivity = nullptr;
    UncertaintyCommands* uncertainty = nullptr;
    GoalSeekCommands* goalSeek = nullptr;
    OptimiseCommands* optimum = nullptr;
    LimitsCommands* limits = nullptr;

    void showPage(MainPage page);
    void showNotebookPage(NotebookPage page);

    // --- Start-up and life of the window ---
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void PageControl1Change();
    void Button1Click(); // Calculate
    // Calculate from its button: a text that is no number is brought before the user to mend.
    void CalculateClick();

    // --- Results ---
    void Button2Click(); // Show Result
    void Button4Click(); // Draw
    void Button3Click(); // Clear Charts
    void chart1yChange();
    void SpeedButton1Click(); // print Chart1
    void SpeedButton2Click(); // save Chart1
    void SpeedButton3Click(); // print Chart2
    void SpeedButton4Click(); // save Chart2

    // --- Input handling ---
    void cmbCondChange();
    void emoExit();
    void etoExit();
    void ealphaExit();
    void eettamExit();
    void eettabExit();
    void epdExit();
    void epnExit();
    void epfnExit();
    void eloop1minExit();
    void eloop1maxExit();
    void eloop1stepExit();
    void eloop2minExit();
    void eloop2maxExit();
    void eloop2stepExit();
    void eloop1minChange();
    void unitsClick();
    void ResetOnInputChange();

    // --- Illustration and About ---
    void FanMouseMove();
    void FrontMouseMove();
    void RearMouseMove();
    void DefuserMouseMove();
    void CombusionMouseMove();
    void TurbineMouseMove();
    void Notebook1MouseMove();
    void CheckBox1Click();
    void Button5Click();

    // Curve references of the last Draw, null where no curve exists.
    CurveSlots series1{};
    CurveSlots series2{};

    // Containers.
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QWidget *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QWidget *DefaultPage = nullptr, *SurfacePage = nullptr, *OtherPage = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr,
              *GroupBox4 = nullptr, *GroupBox5 = nullptr, *GroupBox6 = nullptr,
              *GroupBox7 = nullptr, *GroupBox8 = nullptr;

    // Page "Constants": station data (fixed captions) and the constants.
    QLabel *lpt2 = nullptr, *lpt25 = nullptr, *lpt3 = nullptr, *lpt4 = nullptr, *lpt6a = nullptr,
           *lpt7 = nullptr, *lpt13 = nullptr;
    QLabel *ltt2 = nullptr, *ltt25 = nullptr, *ltt3 = nullptr, *ltt4 = nullptr, *ltt6a = nullptr,
           *ltt7 = nullptr, *ltt13 = nullptr;
    QLineEdit *egamac = nullptr, *egamat = nullptr, *ecpc = nullptr, *ecpt = nullptr,
              *ehpr = nullptr, *eettam = nullptr, *eettab = nullptr, *epd = nullptr, *epn = nullptr,
              *epfn = nullptr;
    QLabel *Label61 = nullptr, *Label60 = nullptr, *Label63 = nullptr;
    // The duct's repeat of the station 2 captions.
    QLabel *ductPt2 = nullptr, *ductTt2 = nullptr;

    // Page "Main Inputs".
    QLineEdit *emo = nullptr, *eto = nullptr, *ealpha = nullptr;
    QLabel *Label92 = nullptr, *Label93 = nullptr, *Label95 = nullptr;
    QComboBox* cmbCond = nullptr;
    QLineEdit *eloop1min = nullptr, *eloop1max = nullptr, *eloop1step = nullptr;
    QLineEdit *eloop2min = nullptr, *eloop2max = nullptr, *eloop2step = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label23 = nullptr;
    QLabel *Label26 = nullptr, *Label33 = nullptr, *Label35 = nullptr;
    QLabel *Label37 = nullptr, *Label43 = nullptr;
    QComboBox *chart1y = nullptr, *chart2y = nullptr, *chart3z = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    QCheckBox* units = nullptr;

    // Page "Result".
    QTableWidget *StringGrid1 = nullptr, *StringGrid2 = nullptr, *StringGrid3 = nullptr;
    SvgPicture* Image2 = nullptr;
    QLabel *lpclr = nullptr, *ltawclr = nullptr, *lpchr = nullptr, *ltawchr = nullptr,
           *lpbr = nullptr, *ltawbr = nullptr, *lptr = nullptr, *ltawtr = nullptr, *lpfr = nullptr,
           *ltawfr = nullptr, *laor = nullptr, *lvor = nullptr, *ltawlmr = nullptr,
           *ltawrr = nullptr, *lpo9r = nullptr, *lpo19r = nullptr;
    QLabel *Label29 = nullptr, *Label55 = nullptr;
    // Beside the tables' tabs while they are of an earlier study than the inputs.
    QLabel* earlierStudyMark = nullptr;

    // Page "Others".
    SvgPicture* Image1 = nullptr;

    // Notebook page "Default": the two line charts and their print and save buttons.
    LineChart *Chart1 = nullptr, *Chart2 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton4 = nullptr;

    // Notebook page "3D".
    SurfacePlot* Plot3D1 = nullptr;

    // Notebook page "Other": the engine, its covers and balloons.
    SvgPicture *Engine = nullptr, *Fan = nullptr, *Turbine = nullptr, *Rear = nullptr,
               *Combusion = nullptr, *Defuser = nullptr, *Front = nullptr;
    SvgPicture *CombText = nullptr, *FanText = nullptr, *DifText = nullptr, *FrontText = nullptr,
               *RearText = nullptr, *TurbineText = nullptr;
    SvgPicture* Image3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button5 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // --- What the capabilities ask of the window (StudyWindowAccess.cpp) ---
    QWidget* widget() override { return this; }
    WindowEvents& events() override { return *windowEvents; }
    bool metricUnits() const override;
    // The study mode of the results shown: any change of the mode withdraws them.
    StudyMode studyMode() const override;
    QString inputText(const QString& key) const override;
    StudyTexts shownStudy() const override;
    void writeInput(const QString& key, const QString& text, bool quietly) override;
    void checkInput(const QString& key) override;
    void showStudy(const Study& study) override;
    QString engineName() const override;
    std::map<std::string, double, std::less<>> uncertainties() const override;
    const AnalysisState& results() override { return *analysis; }
    const StudyTexts& calculatedInputs() const override { return calculatedTexts; }
    Study calculatedStudy() const override;
    StudyReferences references() const override;
    void calculate() override { Button1Click(); }
    void draw() override { Button4Click(); }
    void clearCharts() override { Button3Click(); }
    CommandStates commands() const override;
    bool drawn() const override;
    void withdrawResults() override { ResetOnInputChange(); }
    QTabWidget* mainPages() override { return PageControl1; }
    QTabWidget* resultTablePages() override { return PageControl2; }
    QWidget* constantsPage() override { return TabSheet1; }
    QWidget* mainInputsGroup() override;
    QWidget* resultsPage() override { return TabSheet4; }
    ResultPage resultControls() const override { return resultPage(); }
    QWidget* designPointSheet() override;
    QList<QComboBox*> quantityBoxes() override { return {chart1y, chart2y, chart3z}; }
    QWidget* chartsPage() override { return DefaultPage; }
    QList<LineChart*> lineCharts() override { return {Chart1, Chart2}; }
    SurfacePlot* surface() override { return Plot3D1; }
    NotebookPage drawingPage() const override;
    QList<const QWidget*> drawingAreas() const override;

    void buildWindow();
    void buildConstantsPage();
    void buildMainInputsPage();
    void buildResultPage();
    void buildOthersPage();
    void buildChartPages();
    void buildEnginePage();
    void bindEvents();
    // Creates the capabilities after the controls they work on, and connects them.
    void buildCapabilities();
    // The duct repeats the station 2 captions for the eye; the engine is part of the study.
    void showEngine();
    // The title and the reference caption follow every change of the study's inputs.
    void watchStudyChanges();
    // Makes the 3D view and the line charts ready ahead of their first Draw.
    void prepareAhead();

    // The controls each folder works on, gathered from the members above.
    ResultPage resultPage() const;
    StudyModeControls studyModeControls() const;
    UnitControls unitControls() const;
    RangeRowEdits upperRangeRow() const;
    RangeRowEdits lowerRangeRow() const;
    EngineSections engineSections() const;

    // The controls Calculate reads, by name.
    QHash<QString, QWidget*> inputControls;
    // The control of every input a study holds, by its key.
    StudyControls studyInputs;
    // The handler of each edit's exit and of each cover's mouse movement.
    QHash<QObject*, void (TForm1::*)()> exitHandlers;
    QHash<QObject*, void (TForm1::*)()> mouseMoveHandlers;

    WindowEvents* windowEvents = nullptr;
    std::unique_ptr<AnalysisState> analysis;
    // The inputs the last Calculate read, beside the figures it stored.
    StudyTexts calculatedTexts;
    bool shownBefore = false;
};

extern TForm1* Form1;
