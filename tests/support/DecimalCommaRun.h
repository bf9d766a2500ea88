#pragma once

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>
#include <QTest>

// Runs this test program again in a child process whose locale writes a decimal comma, with
// `flag` set in its environment (so that the child knows what to run) and `arguments` on its
// command line; the child must pass. Its output is left in `output`.
inline void runWithDecimalComma(const char* flag, const QStringList& arguments, QString& output) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(flag), QStringLiteral("1"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(child.waitForFinished(240'000));
    output = QString::fromUtf8(child.readAll());
    if (child.exitCode() != 0)
        qWarning().noquote() << output;
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}
