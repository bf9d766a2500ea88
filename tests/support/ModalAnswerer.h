#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Answers every modal dialog that opens while it lives: records the title and text of each
// message box and presses `button` (or rejects a dialog that is not a message box), so that a
// test never blocks on a modal loop.
class ModalAnswerer {
public:
    explicit ModalAnswerer(QMessageBox::StandardButton button = QMessageBox::Ok) : answer(button) {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { answerOpenDialog(); });
        timer.start();
    }

    QStringList titles;
    QStringList texts;
    QList<QMessageBox::Icon> icons;

private:
    void answerOpenDialog() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            titles << box->windowTitle();
            texts << box->text();
            icons << box->icon();
            if (QAbstractButton* button = box->button(answer))
                button->click();
            else
                box->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    }

    QMessageBox::StandardButton answer;
    QTimer timer;
};
