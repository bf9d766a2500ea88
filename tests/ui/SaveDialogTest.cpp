// The save dialog itself, as a user types into it: it adds the chosen filter's extension to a
// name typed without one, following the filter the user picks, and so asks before it replaces a
// file of the completed name.

#include "present/ChartDialogs.h"
#include "present/ChartPictures.h"
#include "support/UiTestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Plays the user at the dialog: in `folder`, moves down the filter list `filterSteps` times with
// the keyboard, types `name` and presses Enter; a replace question that follows is answered
// with `replace` and its text kept. A dialog still open two seconds later is cancelled.
class DialogUser : public QObject {
public:
    DialogUser(QString folder, int filterSteps, QString name, QMessageBox::StandardButton replace)
        : folder(std::move(folder)), filterSteps(filterSteps), name(std::move(name)),
          replace(replace) {
        connect(&poll, &QTimer::timeout, this, &DialogUser::act);
        poll.start(20);
    }

    QStringList questions;

private:
    void act() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            questions << box->text();
            box->button(replace)->click();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog && !typed) {
            typed = true;
            dialog->setDirectory(folder);
            auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            for (int step = 0; step < filterSteps; ++step)
                QTest::keyClick(filters, Qt::Key_Down);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Set as a whole: typed key by key, the name would open the folder's completion
            // list, which takes the Enter for itself.
            edit->setFocus();
            edit->setText(name);
            // Pressed once this poll has returned: the replace question opens a modal loop of
            // its own, and the poll must be free to run in it and answer.
            QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); });
        } else if (dialog && ++pollsSinceTyping > 100) {
            dialog->reject(); // never hang the suite on a dialog that did not take the name
        }
    }

    QString folder;
    int filterSteps;
    QString name;
    QMessageBox::StandardButton replace;
    bool typed = false;
    int pollsSinceTyping = 0;
    QTimer poll;
};

} // namespace

class SaveDialogTest : public QObject {
    Q_OBJECT

private slots:
    void completesTheNameBeforeAskingToReplace_data() {
        QTest::addColumn<int>("filterSteps");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("filter");
        // The chart's filters: bitmap, PNG, SVG, PDF, curve data, all files.
        QTest::newRow("default filter, file there") << 0 << "chart1"
                                                    << "chart1.bmp"
                                                    << "chart1.bmp"
                                                    << "Bitmaps (*.bmp)";
        QTest::newRow("curve data picked, file there") << 4 << "results"
                                                       << "results.csv"
                                                       << "results.csv"
                                                       << "Curve data (*.csv)";
        QTest::newRow("SVG picked, no such file") << 2 << "chart1"
                                                  << "chart1.bmp"
                                                  << "chart1.svg"
                                                  << "SVG drawing (*.svg)";
        QTest::newRow("extension typed") << 1 << "chart1.pdf" << QString() << "chart1.pdf"
                                         << "PNG image (*.png)";
        QTest::newRow("all files") << 5 << "chart1" << QString() << "chart1"
                                   << "All files (*)";
    }

    void completesTheNameBeforeAskingToReplace() {
        QFETCH(int, filterSteps);
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(QString, saved);
        QFETCH(QString, filter);
        QTemporaryDir folder;
        if (!existing.isEmpty()) {
            QFile file(folder.filePath(existing));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        DialogUser user(folder.path(), filterSteps, typed, QMessageBox::Yes);
        const SaveChoice choice = chartDialogs().askSaveFile(nullptr, chartFileFilters(true));

        QCOMPARE(QFileInfo(choice.fileName).fileName(), saved);
        QCOMPARE(choice.filter, filter);
        QCOMPARE(user.questions.size(), saved == existing ? 1 : 0);
        if (!user.questions.isEmpty())
            QVERIFY(user.questions.first().contains(saved));
    }

    // Declining to replace keeps the dialog open: nothing is chosen until the user says what
    // (here, after a while, Cancel).
    void decliningToReplaceKeepsTheDialog() {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("study.orvan")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        DialogUser user(folder.path(), 0, QStringLiteral("study"), QMessageBox::No);
        const SaveChoice choice = chartDialogs().askSaveFile(
            nullptr, {QStringLiteral("Orvan study (*.orvan)"), QStringLiteral("All files (*)")});
        QCOMPARE(choice.fileName, QString());
        QCOMPARE(user.questions.size(), 1);
        QVERIFY(user.questions.first().contains(QLatin1String("study.orvan")));
    }
};

ORVAN_UI_TEST_MAIN(SaveDialogTest)
#include "SaveDialogTest.moc"
