/*
 * Puts the catalog's texts on the window's widgets and opens the user guide at a fitting section.
 * showControlHelp() finds controls by object name, then goes on to labels, the items of the
 * quantity boxes and the page tabs; later steps build on earlier ones, so their order matters. The
 * texts are those of the unit system at the time of the call, so a switch of units needs another
 * run. The list of drawings is used both there and in guideTopic(), where focus within a drawing
 * picks its section.
 */
#include "app/HelpCommands.h"

#include "app/StudyWindow.h"
#include "app/WidgetFactory.h"
#include "extras/UserGuide.h"
#include "help/ControlHelp.h"
#include "widgets/HandlerGuard.h"
#include "widgets/QtText.h"
#include "widgets/WhatsThisText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWhatsThis>

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The charts describe themselves to a screen reader: their description is the read-out.
void showHelp(QWidget* control, const ControlHelp& help, bool describe) {
    control->setToolTip(text(help.toolTip));
    control->setWhatsThis(whatsThisRichText(help.whatsThis));
    control->setAccessibleName(text(help.name));
    // Without describe the accessible description is left as it stands, not emptied.
    if (describe)
        control->setAccessibleDescription(text(help.toolTip));
}

// What each page of a page control holds, in the order of its tabs, and its tab row's name.
struct PageHelp {
    QString name;
    QStringList pages;
};

// The texts go to the tabs by position, so a table page added or moved needs the same change here.
PageHelp resultTableHelp() {
    return {QObject::tr("Result tables"),
            {QObject::tr("Specific thrusts F/mo, Fc/mc and Ff/mf over the sweep"),
             QObject::tr("Exit Mach numbers of the core (M9) and fan (M19) nozzles over the sweep"),
             QObject::tr("Fuel/air ratio f and fuel consumption S over the sweep")}};
}

// The tabs say what their pages hold; the page control's own help would cover its pages' blanks.
void showPageHelp(QTabWidget* pages, const PageHelp& help) {
    // value() gives an empty text for a page beyond the list, so an extra tab gets no tool tip
    // instead of an index out of range.
    for (int page = 0; page < pages->count(); ++page)
        pages->setTabToolTip(page, help.pages.value(page));
    // A tab shows its own tool tip first; the joined list appears over the rest of the row.
    pages->tabBar()->setToolTip(help.pages.join(QLatin1Char('\n')));
    pages->tabBar()->setAccessibleName(help.name);
    // This has to come after the named controls got their help, since showHelp() could otherwise
    // put a tool tip back on the page control.
    pages->setToolTip(QString());
}

// Listed in the order of the main tabs, which guideTopic() also relies on for its sections.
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

HelpCommands::HelpCommands(StudyWindow& window, QList<Drawing> drawings, QObject* parent)
    : QObject(parent), window(window), drawings(std::move(drawings)) {
    QWidget* host = window.widget();
    QTabWidget* pages = window.mainPages();
    showGuideAction = windowAction(host, "ShowGuide", tr("User guide (F1)"),
                                   QKeySequence::HelpContents, ":/assets/help.svg");
    connect(showGuideAction, &QAction::triggered, this,
            [this] { runHandler([this] { showGuide(); }); });
    // In the free end of the page tabs' row, clear of every page and of the drawings' edge.
    auto* corner = new QWidget(pages);
    auto* place = new QHBoxLayout(corner);
    place->setContentsMargins(0, 0, 4, 0);
    auto* guideButton = new QToolButton(corner);
    place->addWidget(guideButton);
    guideButton->setObjectName(QStringLiteral("GuideButton"));
    guideButton->setDefaultAction(showGuideAction);
    guideButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    guideButton->setAutoRaise(true);
    guideButton->setIconSize(QSize(16, 16));
    guideButton->setAccessibleName(tr("User guide"));
    // The action's tool tip is what its button shows, whenever the action changes.
    showGuideAction->setToolTip(
        tr("User guide (F1); Shift+F1, then a click on a control: what it is"));
    pages->setCornerWidget(corner, Qt::TopRightCorner);

    QAction* whatsThis = QWhatsThis::createAction(host);
    whatsThis->setObjectName(QStringLiteral("WhatsThis"));
    // No button made here carries this action; adding it to the window's widget is what lets its
    // Shift+F1 shortcut work there.
    host->addAction(whatsThis);
}

void HelpCommands::showControlHelp() {
    QWidget* host = window.widget();
    const bool metric = window.metricUnits();
    QList<const QWidget*> describedByThemselves;
    for (const Drawing& drawing : drawings)
        describedByThemselves.append(drawing.area);
    for (std::string_view name : helpedControls()) {
        // The optional is read without a test, so each name that helpedControls() lists must have
        // a catalog entry.
        const ControlHelp help = *controlHelp(name, metric);
        const QString objectName = qtText(name);
        for (QWidget* control : host->findChildren<QWidget*>(objectName))
            showHelp(control, help, !describedByThemselves.contains(control));
    }
    // A label that names a control or gives its unit explains the same thing as the control.
    for (QLabel* label : host->findChildren<QLabel*>()) {
        // A buddy's object name wins over the kHelpTarget property. A label with neither gives an
        // empty name and is passed over.
        const QString target =
            label->buddy() ? label->buddy()->objectName() : label->property(kHelpTarget).toString();
        if (!target.isEmpty())
            if (const std::optional<ControlHelp> help = controlHelp(target.toStdString(), metric))
                showHelp(label, *help, true);
    }
    // The catalog is asked by the item's visible text, so refilled or renamed items need this run
    // again; items it does not know keep the tool tip they had.
    for (QComboBox* quantityBox : window.quantityBoxes())
        for (int item = 0; item < quantityBox->count(); ++item)
            if (const auto help = quantityHelp(quantityBox->itemText(item).toStdString(), metric))
                quantityBox->setItemData(item, text(help->toolTip), Qt::ToolTipRole);
    QTabWidget* pages = window.mainPages();
    // The tab row takes over the accessible name the page control has by now, so this follows the
    // loop over the named controls.
    showPageHelp(pages, {pages->accessibleName(), mainPageToolTips()});
    showPageHelp(window.resultTablePages(), resultTableHelp());
    // Directly connected slots have finished when emit returns, so the loop below reads the tool
    // tips they set.
    emit controlHelpShown();
    // Whatever else has a tool tip (the glyphs of the commands) describes itself by it.
    for (QWidget* control : host->findChildren<QWidget*>())
        if (control->accessibleDescription().isEmpty() && !control->toolTip().isEmpty())
            control->setAccessibleDescription(control->toolTip());
}

// Focus in a drawing, or in a child of it, decides before the page on show does. Without a focus
// widget the page decides.
QString HelpCommands::guideTopic() const {
    const QWidget* focus = QApplication::focusWidget();
    for (const Drawing& drawing : drawings)
        if (focus && drawing.area && (focus == drawing.area || drawing.area->isAncestorOf(focus)))
            return drawing.section;
    // The sections match the main tabs by position: index 2 gives "result". With no current page
    // the index is -1 and value() returns an empty topic.
    static const QStringList pages = {QStringLiteral("constants"), QStringLiteral("main-inputs"),
                                      QStringLiteral("result"), QStringLiteral("others")};
    return pages.value(window.mainPages()->currentIndex());
}

UserGuide* HelpCommands::userGuide() {
    if (!guide)
        guide = new UserGuide(window.widget());
    return guide;
}

// The topic is worked out before showTopic() runs, so it follows the focus as it stood when the
// guide was asked for.
void HelpCommands::showGuide() {
    userGuide()->showTopic(guideTopic());
}
