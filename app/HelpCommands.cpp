// Help at hand: every control's tool tip, What's This text, accessible name and description from
// the help catalog in the unit system shown; F1 and the "?" glyph open the user guide at the
// section about what has the focus; Shift+F1 asks what a control is.

#include "app/TForm1.h"
#include "app/WidgetFactory.h"
#include "extras/UserGuide.h"
#include "io/ControlHelp.h"
#include "present/CarpetChart.h"
#include "present/LineChart.h"
#include "present/SurfacePlot.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QWhatsThis>

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The charts describe themselves to a screen reader: their description is the read-out.
void showHelp(QWidget* control, const ControlHelp& help, bool describe) {
    control->setToolTip(text(help.toolTip));
    control->setWhatsThis(Qt::convertFromPlainText(text(help.whatsThis)));
    control->setAccessibleName(text(help.name));
    if (describe)
        control->setAccessibleDescription(text(help.toolTip));
}

// What each page of a page control holds, in the order of its tabs, and its tab row's name.
struct PageHelp {
    QString name;
    QStringList pages;
};

PageHelp resultTableHelp() {
    return {QObject::tr("Result tables"),
            {QObject::tr("Specific thrusts F/mo, Fc/mc and Ff/mf over the sweep"),
             QObject::tr("Exit Mach numbers of the core (M9) and fan (M19) nozzles over the sweep"),
             QObject::tr("Fuel/air ratio f and fuel consumption S over the sweep")}};
}

// The tabs say what their pages hold; the page control's own help would cover its pages' blanks.
void showPageHelp(QTabWidget* pages, const PageHelp& help) {
    for (int page = 0; page < pages->count(); ++page)
        pages->setTabToolTip(page, help.pages.value(page));
    pages->tabBar()->setToolTip(help.pages.join(QLatin1Char('\n')));
    pages->tabBar()->setAccessibleName(help.name);
    pages->setToolTip(QString());
}

QStringList mainPageToolTips() {
    return {
        QObject::tr("The engine's station data, the gas constants, efficiencies and pressure "
                    "ratios"),
        QObject::tr("Flight condition, bypass ratio, the study's ranges, the charts' quantities "
                    "and the commands"),
        QObject::tr("The sweep tables and the design point's component figures"),
        QObject::tr("The model's equations and symbols, and the engine cut-away beside"),
    };
}

} // namespace

void TForm1::buildHelpCommands() {
    ShowGuide = windowAction(this, "ShowGuide", tr("User guide (F1)"), QKeySequence::HelpContents,
                             ":/assets/help.svg");
    // In the free end of the page tabs' row, clear of every page and of the drawings' edge.
    auto* corner = new QWidget(PageControl1);
    auto* place = new QHBoxLayout(corner);
    place->setContentsMargins(0, 0, 4, 0);
    GuideButton = new QToolButton(corner);
    place->addWidget(GuideButton);
    GuideButton->setObjectName(QStringLiteral("GuideButton"));
    GuideButton->setDefaultAction(ShowGuide);
    GuideButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    GuideButton->setAutoRaise(true);
    GuideButton->setIconSize(QSize(16, 16));
    GuideButton->setAccessibleName(tr("User guide"));
    // The action's tool tip is what its button shows, whenever the action changes.
    ShowGuide->setToolTip(tr("User guide (F1); Shift+F1, then a click on a control: what it is"));
    PageControl1->setCornerWidget(corner, Qt::TopRightCorner);

    QAction* whatsThis = QWhatsThis::createAction(this);
    whatsThis->setObjectName(QStringLiteral("WhatsThis"));
    addAction(whatsThis);
}

void TForm1::showControlHelp() {
    const bool metric = units->isChecked();
    const QList<const QWidget*> describedByThemselves = {Chart1, Chart2, Carpet, Plot3D1};
    for (std::string_view name : helpedControls()) {
        const ControlHelp help = *controlHelp(name, metric);
        const QString objectName = QString::fromUtf8(name.data(), qsizetype(name.size()));
        for (QWidget* control : findChildren<QWidget*>(objectName))
            showHelp(control, help, !describedByThemselves.contains(control));
    }
    // A label that names a control or gives its unit explains the same thing as the control.
    for (QLabel* label : findChildren<QLabel*>()) {
        const QString target =
            label->buddy() ? label->buddy()->objectName() : label->property(kHelpTarget).toString();
        if (!target.isEmpty())
            if (const std::optional<ControlHelp> help = controlHelp(target.toStdString(), metric))
                showHelp(label, *help, true);
    }
    for (QComboBox* quantityBox : {chart1y, chart2y, chart3z})
        for (int item = 0; item < quantityBox->count(); ++item)
            if (const auto help = quantityHelp(quantityBox->itemText(item).toStdString(), metric))
                quantityBox->setItemData(item, text(help->toolTip), Qt::ToolTipRole);
    showPageHelp(PageControl1, {PageControl1->accessibleName(), mainPageToolTips()});
    showPageHelp(PageControl2, resultTableHelp());
    // The surface's glyphs say whether they act on the surface or on the carpet plot.
    showSurfaceTools();
    // Whatever else has a tool tip (the glyphs of the commands) describes itself by it.
    for (QWidget* control : findChildren<QWidget*>())
        if (control->accessibleDescription().isEmpty() && !control->toolTip().isEmpty())
            control->setAccessibleDescription(control->toolTip());
}

QString TForm1::guideTopic() const {
    const QWidget* focus = QApplication::focusWidget();
    const auto within = [focus](const QWidget* area) {
        return focus && area && (focus == area || area->isAncestorOf(focus));
    };
    if (within(Carpet))
        return QStringLiteral("carpet");
    if (within(Chart1) || within(Chart2))
        return QStringLiteral("charts");
    if (within(Plot3D1))
        return QStringLiteral("surface");
    static const QStringList pages = {QStringLiteral("constants"), QStringLiteral("main-inputs"),
                                      QStringLiteral("result"), QStringLiteral("others")};
    return pages.value(PageControl1->currentIndex());
}

// Made on first use: start-up does not pay for a window most sessions never open.
UserGuide* TForm1::userGuide() {
    if (!guide)
        guide = new UserGuide(this);
    return guide;
}

void TForm1::ShowGuideClick() {
    userGuide()->showTopic(guideTopic());
}
