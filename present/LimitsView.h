#pragma once

#include <QDialog>

#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The limits drawn on the carpet and the line charts, one a line ("F/mo >= 30"), and the objective
// whose best grid point that keeps them all is marked ("min S"). OK takes them once the window
// has read them; a line that does not read is said in the message line and keeps the dialog.
class LimitsView : public QDialog {
    Q_OBJECT

public:
    // `take` reads the texts and gives the refusal to show, or an empty text when it took them;
    // `saveLines` saves the boundary lines of the limits taken as CSV.
    LimitsView(QWidget* parent, std::function<QString(const QStringList&, const QString&)> take,
               const std::function<void()>& saveLines);

    void setTexts(const QStringList& limits, const QString& objective);
    QStringList limitLines() const;
    QString objectiveText() const;

    void accept() override;

private:
    std::function<QString(const QStringList&, const QString&)> take;
    QPlainTextEdit* limits;
    QLineEdit* objective;
    QLabel* message;
};
