#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Goal seek as a user asks for it: a figure of the design point, its target, the input to vary and
// the range's two ends (empty: what its check accepts), the solver's answer in lines, and Apply
// to write the value found into the input.
class GoalSeekView : public QDialog {
    Q_OBJECT

public:
    // `inputs` by their window captions ("alpha (ealpha)"), `defaultInput` picked first.
    GoalSeekView(QWidget* parent, const QStringList& figures, const QStringList& inputs,
                 int defaultInput);

    int figure() const;
    int input() const;
    QString targetText() const;
    // The range's ends as typed; empty: the end of the values the input's check accepts.
    QString lowText() const;
    QString highText() const;
    // The solver's report; `applicable` offers Apply.
    void showAnswer(const QStringList& lines, bool applicable);

signals:
    void seekRequested();
    void applyRequested();

private:
    QComboBox* figureChoice;
    QLineEdit* target;
    QComboBox* inputChoice;
    QLineEdit* low;
    QLineEdit* high;
    QPushButton* seek;
    QLabel* answer;
    QPushButton* apply;
};
