/*
 * Ties the study's keys to the window's widgets and carries texts both ways. studyControls builds
 * the map from key to widget; shownStudyTexts reads through it and showStudyTexts writes through
 * it, choosing the setter by the widget's class. The map holds plain pointers, so it can be used
 * only as long as the widgets exist.
 */
#include "inputs/StudyControls.h"

#include "widgets/ControlText.h"
#include "widgets/QtText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

StudyControls studyControls(const QWidget& window) {
    QHash<QString, QWidget*> byName;
    // Where widgets share a name, the first one found is kept.
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (const QString name = widget->objectName(); !name.isEmpty() && !byName.contains(name))
            byName.insert(name, widget);
    StudyControls controls;
    for (const StudyKey& key : kStudyKeys)
        if (QWidget* control = byName.value(qtText(key.name)))
            controls.insert(qtText(key.name), control);
    return controls;
}

StudyTexts shownStudyTexts(const StudyControls& controls) {
    StudyTexts texts;
    for (const StudyKey& key : kStudyKeys)
        if (const std::optional<QString> text = controlText(controls.value(qtText(key.name))))
            texts.emplace(std::string(key.name), text->toStdString());
    return texts;
}

StudyTexts shownStudyTexts(const QWidget& window) {
    return shownStudyTexts(studyControls(window));
}

void showStudyTexts(const StudyControls& controls, const StudyTexts& texts) {
    for (const auto& [name, text] : texts) {
        // A name without a control gives null, which fails every cast below, so its text is
        // skipped.
        QWidget* widget = controls.value(QString::fromStdString(name));
        const QString shown = QString::fromStdString(text);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setText(shown);
            // setText leaves the cursor at the end, which would scroll a long text's start out of
            // view.
            edit->setCursorPosition(0);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(shown);
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            box->setCurrentText(shown);
        }
    }
}
