#pragma once

#include "app/OrvanApplication.h"

#include <QTest>

// main() of a window test: the program's own application object (skin, error box), then the
// QtTest runner.
#define ORVAN_UI_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv) {                                                              \
        OrvanApplication application(argc, argv);                                                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
