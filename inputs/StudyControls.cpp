/*
 * Copies texts between a window's widgets and a StudyTexts map, with objectNames as the keys.
 * Reading goes through the study keys, writing through the texts given, and each call builds its
 * own name table, so widgets added or removed between calls do no harm.
 */
#include "inputs/StudyControls.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

namespace {

// The window's named widgets, found in one walk over its tree: a search by name per key would
// walk the whole tree for each of them.
QHash<QString, QWidget*> namedControls(const QWidget& window) {
    QHash<QString, QWidget*> byName;
    // When two widgets share a name, the first one found is used.
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (const QString name = widget->objectName(); !name.isEmpty() && !byName.contains(name))
            byName.insert(name, widget);
    return byName;
}

QWidget* control(const QHash<QString, QWidget*>& controls, std::string_view name) {
    // An unknown name gives a null pointer, which fails every qobject_cast in the callers, so that
    // name is passed over.
    return controls.value(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

} // namespace

StudyTexts shownStudyTexts(const QWidget& window) {
    StudyTexts texts;
    const QHash<QString, QWidget*> controls = namedControls(window);
    for (const StudyKey& key : kStudyKeys) {
        QWidget* widget = control(controls, key.name);
        QString text;
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            text = edit->text();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* box = qobject_cast<QComboBox*>(widget))
            text = box->currentText();
        else
            continue; // the "Metric" box is no text
        texts.emplace(std::string(key.name), text.toStdString());
    }
    return texts;
}

void showStudyTexts(QWidget& window, const StudyTexts& texts) {
    const QHash<QString, QWidget*> controls = namedControls(window);
    // Signals are not blocked: slots tied to a widget's changes run while later texts are still
    // unwritten.
    for (const auto& [name, text] : texts) {
        QWidget* widget = control(controls, name);
        const QString shown = QString::fromStdString(text);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setText(shown);
            // setText leaves the cursor at the end, where a long text would show its tail instead
            // of its beginning.
            edit->setCursorPosition(0);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(shown);
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            // A box that is not editable keeps its choice when no entry has this text.
            box->setCurrentText(shown);
        }
    }
}
