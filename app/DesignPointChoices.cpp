/*
 * Turns the sensitivity's lists of figures and inputs into texts to choose from, and builds a
 * command with its button for a page. The texts keep the order of kSensitivityFigures and
 * kSensitivityInputs, so the place of a choice is also its index in those arrays.
 * bypassRatioInputIndex counts in that same order.
 */
#include "app/DesignPointChoices.h"

#include "analysis/Sensitivity.h"
#include "app/WidgetFactory.h"
#include "study/NumberInputs.h"
#include "widgets/QtText.h"

#include <QAction>
#include <QIcon>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

QStringList designPointFigureNames() {
    QStringList figures;
    for (std::string_view figure : kSensitivityFigures)
        figures << qtText(figure);
    return figures;
}

QStringList designPointInputCaptions() {
    QStringList inputs;
    for (std::string_view key : kSensitivityInputs)
        inputs << QString::fromStdString(captionedKey(key));
    return inputs;
}

// The first key has place 0; were the key not in the list, the result would be the list's size,
// one past the last choice.
int bypassRatioInputIndex() {
    return int(std::find(kSensitivityInputs.begin(), kSensitivityInputs.end(), "ealpha") -
               kSensitivityInputs.begin());
}

QAction* resultPageCommand(QWidget* page, const char* name, const char* glyph, const QString& text,
                           const QPoint& place, const QString& spokenName) {
    auto* action = new QAction(QIcon(QString::fromLatin1(glyph)), text, page);
    action->setObjectName(QLatin1String(name));
    // An action added to a widget shows in a context menu only under Qt::ActionsContextMenu, which
    // ExportCommands sets on the results page.
    page->addAction(action);
    const QByteArray buttonName = QByteArray(name) + "Button";
    makeActionButton(page, buttonName.constData(), action, place)->setAccessibleName(spokenName);
    return action;
}
