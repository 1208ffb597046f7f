#pragma once

// The window's test classes share one program, so that Qt's headers, the bulk
// of every compile, are compiled once for a batch of classes instead of once
// for each. Its first argument names the class to run; the arguments after it
// are QtTest's, as for a program of one class.

#include <QApplication>
#include <QTest>

namespace test_classes {

using Runner = int (*)(int argc, char** argv);

// Makes `run` the runner of the class `name`; returns true. Called before
// main, by QUORVANE_TEST_CLASS.
bool add(const char* name, Runner run);

// Fails the test function about to run, row by row, for every warning Qt
// reports meanwhile but those it expects (QTest::ignoreMessage): a warning
// is Qt saying that something went wrong. Each class calls it in its init().
// One warning is the test platform's own and no fault, and is dropped before
// QtTest sees it: offscreen has no window manager to tell a window's size
// limits to, and says so each time a window with limits (a box) is shown.
void failOnEveryWarning();

// Whether the application's font is another than the one named in the
// variable QUORVANE_TEST_FONT, where that is set: fontconfig falls back on
// another where the family named is not installed. Says so as QtTest says
// that it skips.
bool testFontMissing();

// Runs `TestClass` as QTEST_MAIN would: in a widgets application that assumes
// 96 dots per inch, with QtTest's arguments `argv[1..argc)`. A run under a
// font that is not installed skips the class.
template <class TestClass>
int run(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    if (testFontMissing()) {
        return 0;
    }
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace test_classes

// In place of QTEST_MAIN(TestClass).
#define QUORVANE_TEST_CLASS(TestClass)                           \
    [[maybe_unused]] static const bool TestClass##IsRegistered = \
        test_classes::add(#TestClass, &test_classes::run<TestClass>);
