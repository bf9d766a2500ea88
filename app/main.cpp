#include "app/OrvanApplication.h"
#include "app/StudyFileCommands.h"
#include "app/TForm1.h"
#include "extras/TZantor.h"
#include "widgets/HandlerGuard.h"

#include <QCommandLineParser>
#include <QTimer>

#include <exception>

namespace {

// `orvan [FILE]`: a study file named on the command line opens once the window is up.
struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();

    CommandLine() {
        parser.setApplicationDescription(
            QStringLiteral("Parametric cycle analysis of a two-spool separate-exhaust turbofan."));
        parser.addPositionalArgument(QStringLiteral("study"),
                                     QStringLiteral("A study file (.orvan) to open."),
                                     QStringLiteral("[study]"));
    }
};

// --help and --version print and exit before the window's application object exists, which
// needs a display: they answer on any terminal. Everything else, Qt's own options included, is
// read once that object has taken its options.
void answerHelpOrVersion(int& argc, char** argv) {
    QCoreApplication application(argc, argv);
    nameApplication(application);
    CommandLine commandLine;
    commandLine.parser.parse(QCoreApplication::arguments());
    if (commandLine.parser.isSet(commandLine.help))
        commandLine.parser.showHelp();
    if (commandLine.parser.isSet(commandLine.version))
        commandLine.parser.showVersion();
}

QString studyOnCommandLine(const QApplication& application) {
    CommandLine commandLine;
    commandLine.parser.process(application);
    const QStringList files = commandLine.parser.positionalArguments();
    return files.isEmpty() ? QString() : files.first();
}

} // namespace

int main(int argc, char** argv) {
    answerHelpOrVersion(argc, argv);
    OrvanApplication application(argc, argv);
    const QString study = studyOnCommandLine(application);
    try {
        Form1 = new TForm1;
        Zantor = new TZantor(Form1);
        Form1->show();
        if (!study.isEmpty())
            QTimer::singleShot(0, Form1, [study] {
                runHandler([&] { Form1->studyFiles->openStudyFile(study); });
            });
        application.exec();
    } catch (const std::exception& e) {
        showException(QString::fromUtf8(e.what()));
    } catch (...) {
        showException(QString());
    }
    delete Form1;
    return 0;
}
