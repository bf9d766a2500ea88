#pragma once

#include "present/SearchHistory.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The optimum within limits as a user asks for it: lowest or highest of a figure of the design
// point, one to three free inputs each with its bounds (empty: what its check accepts), the
// limits one a line ("F/mo >= 30"); the solver's answer in lines, a plot of the objective over the
// search's every evaluation, those that break a limit marked, and Apply to write the free inputs'
// values.
class OptimiseView : public QDialog {
    Q_OBJECT

public:
    static constexpr int kFreeRows = 3;

    // `inputs` by their window captions; the first row starts at `defaultInput`, the others at
    // none (the list's first entry is "none").
    OptimiseView(QWidget* parent, const QStringList& figures, const QStringList& inputs,
                 int defaultInput);

    struct FreeRow {
        int input; // -1: none
        QString low, high;
    };
    bool highest() const;
    int objectiveFigure() const;
    std::array<FreeRow, kFreeRows> freeRows() const;
    // The limits' lines, blank ones left out.
    QStringList limitLines() const;

    void showAnswer(const QStringList& lines, bool applicable, const QString& historyTitle,
                    SearchCourse history);
    SearchHistory* history() const { return search; }

signals:
    void optimiseRequested();
    void applyRequested();

private:
    QComboBox* direction;
    QComboBox* objective;
    std::array<QComboBox*, kFreeRows> freeInputs{};
    std::array<QLineEdit*, kFreeRows> lows{};
    std::array<QLineEdit*, kFreeRows> highs{};
    QPlainTextEdit* limits;
    QPushButton* run;
    QLabel* answer;
    SearchHistory* search;
    QPushButton* apply;
};
