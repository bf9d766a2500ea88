#pragma once

#include "app/StudyWindow.h"
#include "app/WindowPages.h"
#include "engine/AnalysisState.h"
#include "engine/EngineStations.h"
#include "engine/StudyAxes.h"
#include "extras/EngineIllustration.h"
#include "inputs/ExitChecks.h"
#include "inputs/StudyModeSelector.h"
#include "inputs/UnitSwitch.h"
#include "inputs/WhatIfPanel.h"
#include "io/NumberTable.h"
#include "io/ReferenceStudy.h"
#include "io/Study.h"
#include "present/ChartTools.h"
#include "present/Drawing.h"
#include "present/ResultTables.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QDragEnterEvent;
class QDropEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QAction;
class ComparisonTable;
class LineChart;
class QMenu;
class SurfacePlot;
class SvgPicture;
class CarpetCommands;
class EngineDataCommands;
class HelpCommands;

// The main window: every input, command and result of the analysis. It owns the one analysis
// record and the curve references of the two line charts. Controls keep the names the rest of
// the program and the tests know them by (objectName); handlers are named after their control
// and event. Each handler is a short body that hands the work to the folder that owns it
// (present/, inputs/, extras/, the engine) and sets the command states:
//   TForm1.cpp          start-up, close, page change, event binding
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

    // The enabled states of the four command buttons, which record where the user stands; a
    // command left empty keeps its state.
    struct CommandStates {
        std::optional<bool> calculate{};   // Button1
        std::optional<bool> showResult{};  // Button2
        std::optional<bool> clearCharts{}; // Button3
        std::optional<bool> draw{};        // Button4
    };
    void setCommands(const CommandStates& states);

    // --- What the window's capabilities ask of it ---
    QWidget* widget() override { return this; }
    bool metricUnits() const override;
    // The study mode of the results shown: any change of the mode withdraws them.
    StudyMode studyMode() const override;
    QString inputText(const QString& key) const override;
    const AnalysisState& results() override { return *analysis; }
    bool drawn() const override;
    void withdrawResults() override { ResetOnInputChange(); }
    QTabWidget* mainPages() override { return PageControl1; }
    QTabWidget* resultTablePages() override { return PageControl2; }
    QWidget* constantsPage() override { return TabSheet1; }
    QList<QComboBox*> quantityBoxes() override { return {chart1y, chart2y, chart3z}; }
    SurfacePlot* surface() override { return Plot3D1; }

    // The capabilities beyond the analysis, each owning its actions, dialogs and state.
    HelpCommands* help = nullptr;
    CarpetCommands* carpet = nullptr;
    EngineDataCommands* engineData = nullptr;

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

    // --- Results out: copy and save beside the chart tools ---
    void CopyChart1Click();
    void CopyChart2Click();
    void PrintSurfaceClick();
    void SaveSurfaceClick();
    void CopySurfaceClick();
    void SaveResultsCsvClick();
    void CopyDesignPointClick();
    void CompareDesignPointClick();

    // --- Study files ---
    void OpenStudyClick();
    void SaveStudyClick();
    void SaveStudyAsClick();
    // Opens a study file into the inputs, all or nothing, after asking whether a modified study
    // may be replaced; calculates nothing. Throws StudyFileError naming the file and the key.
    void openStudyFile(const QString& path);
    bool studyModified() const;
    // The studies last opened or saved, the latest first, as the open glyph's menu offers them.
    QStringList recentStudies() const;
    void openRecentStudy(const QString& path);

    // --- Comparing designs: a reference study drawn beneath the study on screen ---
    void KeepReferenceClick();
    void OpenReferenceClick();
    void RemoveReferenceClick();
    const ReferenceStudy* referenceStudy() const { return reference.get(); }

    // --- What if: an input dragged, the study recalculated and redrawn as it moves ---
    void WhatIfClick();
    void whatIfPreview(const QString& key, double value);
    void whatIfCommitted(const QString& key, double value);
    void whatIfCancelled(const QString& key, double valueBefore);
    WhatIfPanel* whatIfPanel() const { return whatIf; }
    // The calculations the panel asked for: positions dropped while one ran are not among them.
    int whatIfCalculations = 0;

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

    // Page "Others".
    SvgPicture* Image1 = nullptr;

    // Notebook page "Default": the two line charts and their print and save buttons.
    LineChart *Chart1 = nullptr, *Chart2 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton4 = nullptr;

    // Copy glyphs beside the print and save glyphs of the charts.
    QToolButton *CopyChart1 = nullptr, *CopyChart2 = nullptr;

    // Notebook page "3D", with its print, save and copy glyphs in the upper left corner.
    SurfacePlot* Plot3D1 = nullptr;
    QToolButton *PrintSurface = nullptr, *SaveSurface = nullptr, *CopySurface = nullptr;

    // The result tables' "Save as CSV..." and the design point's copy (Ctrl+C on the "Result"
    // page outside the tables); offered while results of the inputs shown exist.
    QAction *SaveResultsCsv = nullptr, *CopyDesignPoint = nullptr;
    // The "Result" page's context menu: the design point beside the reference's.
    QAction* CompareDesignPoint = nullptr;
    QToolButton* CompareDesignPointButton = nullptr;
    ComparisonTable* designComparison = nullptr;

    // The reference: Ctrl+K, Ctrl+Shift+O, Ctrl+Shift+K, three glyphs beside the study file
    // glyphs, and a caption above the charts.
    QAction *KeepReference = nullptr, *OpenReference = nullptr, *RemoveReference = nullptr;
    QLabel *ReferenceCaption = nullptr, *SurfaceReferenceCaption = nullptr;
    // What if: a glyph on the upper chart and on the surface opens the panel.
    QAction* WhatIf = nullptr;

    // Study files: Ctrl+O, Ctrl+S, Ctrl+Shift+S, and two glyphs on the "Main Inputs" page.
    QAction *OpenStudy = nullptr, *SaveStudy = nullptr, *SaveStudyAs = nullptr;
    QToolButton *OpenStudyButton = nullptr, *SaveStudyButton = nullptr;
    // The recent studies, on the open glyph's menu (press and hold, or its context menu).
    QMenu* RecentStudies = nullptr;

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
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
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
    void buildExportCommands();
    void buildStudyCommands();
    void buildReferenceCommands();
    void buildWhatIfCommands();
    void rememberRecentStudy(const QString& path);
    void showRecentStudies();
    // The duct repeats the station 2 captions for the eye; the engine is part of the study.
    void showEngine();
    // Makes the 3D view and the line charts ready ahead of their first Draw.
    void prepareAhead();
    QList<WhatIfPanel::Input> whatIfInputs() const;
    static QString valueText(double value);
    void writeInput(const QString& key, const QString& text, bool quietly);
    void calculateAndDraw();
    // The surface's glyphs say whether they act on the surface or on the carpet plot.
    void showSurfaceTools();
    // The carpet's lines as data, the reference's beneath while one is drawn.
    NumberTable shownCarpet();
    bool showsChartMenu(QObject* watched, QEvent* event);
    void setReference(std::shared_ptr<const ReferenceStudy> kept);
    void showReferenceCaption();
    void updateReferenceCommands();
    void rememberSavedStudy();
    // The title and the reference caption follow every change of the study's inputs.
    void watchStudyChanges();
    void showStudyTitle();
    bool mayReplaceStudy();
    bool saveStudy(QString path);
    // The curve data of the chart that shows the quantity of `quantityBox`, while a drawing of
    // curves is shown; otherwise no data.
    DataText curveCsv(const QComboBox* quantityBox);
    NumberTable shownCurves(const QComboBox* quantityBox);
    // Whether a reference is kept and drawn with the study on screen.
    bool referenceShown() const;
    bool curvesShown() const;
    // The copy and save commands follow the command states: results to export exist while
    // Show Result is offered, a drawing while Clear Charts is.
    void updateExportCommands();

    // The controls each folder works on, gathered from the members above.
    ResultPage resultPage() const;
    StudyModeControls studyModeControls() const;
    UnitControls unitControls() const;
    RangeRowEdits upperRangeRow() const;
    RangeRowEdits lowerRangeRow() const;
    EngineSections engineSections() const;

    // The controls Calculate reads, by name.
    QHash<QString, QWidget*> inputControls;
    // The handler of each edit's exit and of each cover's mouse movement.
    QHash<QObject*, void (TForm1::*)()> exitHandlers;
    QHash<QObject*, void (TForm1::*)()> mouseMoveHandlers;

    std::unique_ptr<AnalysisState> analysis;
    // The inputs the last Calculate read, which a kept reference holds.
    StudyTexts calculatedTexts;
    std::shared_ptr<const ReferenceStudy> reference;
    // What the window was before a what-if drag, for Escape to go back to and release to restore
    // the reference of.
    struct WhatIfDrag {
        std::shared_ptr<const ReferenceStudy> reference;
        bool calculated;
        bool drawn;
        bool calculateOffered;
        bool drawOffered;
        QString text;     // the input's text
        QString lastGood; // the text of the last value the model calculated
    };
    std::optional<WhatIfDrag> whatIfDrag;
    WhatIfPanel* whatIf = nullptr;
    // The study file shown and the inputs as it was last opened or saved.
    QString studyPath;
    StudyTexts savedStudyTexts;
    bool savedStudyMetric = false;
    QString savedEngineName;
    bool shownBefore = false;
};

extern TForm1* Form1;
