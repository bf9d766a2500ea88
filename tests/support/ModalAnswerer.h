#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers every modal dialog that opens while it lives: records the title and text of each
// message box and answers it, by pressing `button` (or rejecting it when it has no such button)
// or by the key a user would press, so that a test never blocks on a modal loop. A dialog that
// is not a message box is rejected.
class ModalAnswerer {
public:
    explicit ModalAnswerer(QMessageBox::StandardButton button = QMessageBox::Ok)
        : ModalAnswerer([button](QMessageBox* box) {
              if (QAbstractButton* pressed = box->button(button))
                  pressed->click();
              else
                  box->reject();
          }) {}

    // Answers each message box with a key press on it, as a user at the keyboard does (Escape:
    // the box's escape button).
    explicit ModalAnswerer(Qt::Key key)
        : ModalAnswerer([key](QMessageBox* box) { QTest::keyClick(box, key); }) {}

    QStringList titles;
    QStringList texts;
    QList<QMessageBox::Icon> icons;

private:
    explicit ModalAnswerer(std::function<void(QMessageBox*)> answer) : answer(std::move(answer)) {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { answerOpenDialog(); });
        timer.start();
    }

    void answerOpenDialog() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            titles << box->windowTitle();
            texts << box->text();
            icons << box->icon();
            answer(box);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    }

    std::function<void(QMessageBox*)> answer;
    QTimer timer;
};
