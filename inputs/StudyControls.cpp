#include "inputs/StudyControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QWidget* control(const QWidget& window, std::string_view name) {
    return window.findChild<QWidget*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

} // namespace

StudyTexts shownStudyTexts(const QWidget& window) {
    StudyTexts texts;
    for (const StudyKey& key : kStudyKeys) {
        QWidget* widget = control(window, key.name);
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
    for (const auto& [name, text] : texts) {
        QWidget* widget = control(window, name);
        const QString shown = QString::fromStdString(text);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setText(shown);
            edit->setCursorPosition(0);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(shown);
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            box->setCurrentText(shown);
        }
    }
}
