// NORVALE_TEST_MAIN(TestClass): like QTEST_MAIN, but with the program's own
// application object, so exceptions thrown by event handlers reach the
// exception handler the way they do in the program.
#pragma once

#include "platform/Application.h"

#include <QTest>

#define NORVALE_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        norvale::Application app(argc, argv);                                                      \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
