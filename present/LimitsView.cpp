/*
 * Lets the user edit limits and an objective as plain text and leaves their reading to the `take`
 * callback. The owner fills the fields with setTexts; OK runs accept, which passes the tidied
 * texts to `take` and closes the dialog only if no refusal comes back. Saving calls `saveLines`
 * directly, without `take`, so edits not yet confirmed with OK are not handed over.
 */
#include "present/LimitsView.h"

#include "widgets/ControlDescription.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The parameter `take` hides the member of that name: the initialiser moves from the parameter,
// and within this body the name still means the moved-from parameter, not the member.
LimitsView::LimitsView(QWidget* parent,
                       std::function<QString(const QStringList&, const QString&)> take,
                       const std::function<void()>& saveLines)
    : QDialog(parent), take(std::move(take)), limits(new QPlainTextEdit(this)),
      objective(new QLineEdit(this)), message(new QLabel(this)) {
    setObjectName(QStringLiteral("LimitsView"));
    setWindowTitle(tr("Limits"));
    auto* note =
        new QLabel(tr("Each limit on a grid figure is drawn on the carpet as the line where "
                      "the figure equals it, the side that breaks it hatched, and on a "
                      "line chart of that figure as a level line."),
                   this);
    note->setWordWrap(true);
    limits->setObjectName(QStringLiteral("LimitLines"));
    limits->setAccessibleName(tr("Limits"));
    limits->setPlaceholderText(tr("F/mo >= 30\nM19 <= 1"));
    limits->setToolTip(tr("One limit a line: a figure, >= or <=, and its bound"));
    // Tab would otherwise type a tab character, and the keyboard could not move on to the
    // objective with it.
    limits->setTabChangesFocus(true);
    objective->setObjectName(QStringLiteral("LimitObjective"));
    objective->setAccessibleName(tr("Best point for"));
    objective->setPlaceholderText(QStringLiteral("min S"));
    objective->setToolTip(tr("The grid point that keeps every limit and is best for this is "
                             "marked on the carpet: min or max and a figure"));
    message->setObjectName(QStringLiteral("LimitMessage"));
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("color: #b00020;"));
    auto* form = new QFormLayout;
    form->addRow(tr("&Limits:"), limits);
    form->addRow(tr("&Best point for:"), objective);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The action role neither accepts nor rejects, so the dialog stays open after saving.
    QPushButton* save =
        buttons->addButton(tr("&Save lines as CSV..."), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("SaveLimitLines"));
    save->setAccessibleName(tr("Save lines as CSV"));
    save->setToolTip(tr("The boundary lines of the limits taken, point by point: Mo, alpha, F/mo "
                        "and S"));
    // The connection stores its own copy of the function, so the caller's need not outlive the
    // constructor; `this` as context ends the connection with the dialog.
    connect(save, &QPushButton::clicked, this, saveLines);
    describeControl(buttons->button(QDialogButtonBox::Ok), "LimitsOk", tr("OK"),
                    tr("Takes the limits and draws them"));
    describeControl(buttons->button(QDialogButtonBox::Cancel), "LimitsCancel", tr("Cancel"),
                    tr("Leaves the limits as they were"));
    // OK goes to this class's accept, which can still refuse; Cancel goes straight to reject and
    // never calls `take`.
    connect(buttons, &QDialogButtonBox::accepted, this, &LimitsView::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(form);
    layout->addWidget(message);
    layout->addWidget(buttons);
    resize(400, 300);
}

void LimitsView::setTexts(const QStringList& limitTexts, const QString& objectiveText) {
    limits->setPlainText(limitTexts.join(QLatin1Char('\n')));
    objective->setText(objectiveText);
    // A refusal from an earlier opening says nothing about the texts just set.
    message->clear();
}

// Blank lines are dropped and the others trimmed, so an entry's position can differ from its line
// in the field: "F/mo >= 30", an empty line and " M19 <= 1 " give two entries, the second "M19 <=
// 1".
QStringList LimitsView::limitLines() const {
    QStringList lines;
    for (const QString& line : limits->toPlainText().split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

QString LimitsView::objectiveText() const {
    return objective->text().trimmed();
}

void LimitsView::accept() {
    const QString refusal = take(limitLines(), objectiveText());
    // Set in either case: an empty refusal also wipes the message of a previous try.
    message->setText(refusal);
    // The base class's accept is what closes the dialog; skipping it keeps the texts on screen to
    // be corrected.
    if (refusal.isEmpty())
        QDialog::accept();
}
