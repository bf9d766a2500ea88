#include "app/OrvanApplication.h"
#include "app/TForm1.h"
#include "extras/TZantor.h"
#include "widgets/HandlerGuard.h"

#include <QCommandLineParser>
#include <QTimer>

#include <exception>

namespace {

// `orvan [FILE]`: a study file named on the command line opens once the window is up.
QString studyOnCommandLine(const QApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Parametric cycle analysis of a two-spool separate-exhaust turbofan."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("study"),
                                 QStringLiteral("A study file (.orvan) to open."),
                                 QStringLiteral("[study]"));
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    return files.isEmpty() ? QString() : files.first();
}

} // namespace

int main(int argc, char** argv) {
    OrvanApplication application(argc, argv);
    const QString study = studyOnCommandLine(application);
    try {
        Form1 = new TForm1;
        Zantor = new TZantor(Form1);
        Form1->show();
        if (!study.isEmpty())
            QTimer::singleShot(0, Form1,
                               [study] { runHandler([&] { Form1->openStudyFile(study); }); });
        application.exec();
    } catch (const std::exception& e) {
        showException(QString::fromUtf8(e.what()));
    } catch (...) {
        showException(QString());
    }
    delete Form1;
    return 0;
}
