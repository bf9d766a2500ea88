#pragma once

#include "app/OrvanApplication.h"

#include <QTemporaryDir>
#include <QTest>

// main() of a window test: the program's own application object (skin, error box), then the
// QtTest runner. Settings (the recent studies) go to a folder of the test's own, never the user's.
#define ORVAN_UI_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv) {                                                              \
        const QTemporaryDir settings;                                                              \
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());                                 \
        OrvanApplication application(argc, argv);                                                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
