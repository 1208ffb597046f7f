#include "test_classes.h"

#include <QFontInfo>
#include <QRegularExpression>
#include <QString>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Function-local, so that it exists before the first registration, whatever
// order the batches' static objects are made in.
std::map<std::string, test_classes::Runner>& runners() {
    static std::map<std::string, test_classes::Runner> byName;
    return byName;
}

QtMessageHandler qtTestsHandler = nullptr;

void dropPlatformNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg &&
        text == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    qtTestsHandler(type, context, text);
}

}  // namespace

void test_classes::failOnEveryWarning() {
    // QtTest's own handler is in place from the first test function on.
    static const bool dropping = [] {
        qtTestsHandler = qInstallMessageHandler(dropPlatformNotice);
        return true;
    }();
    (void)dropping;
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

bool test_classes::add(const char* name, Runner run) {
    runners().emplace(name, run);
    return true;
}

bool test_classes::testFontMissing() {
    const QString wanted = qEnvironmentVariable("QUORVANE_TEST_FONT");
    const QString got = QFontInfo(QApplication::font()).family();
    if (wanted.isEmpty() || got == wanted) {
        return false;
    }
    std::printf("SKIP   : font %s is not installed (the font seen is %s)\n", qPrintable(wanted),
                qPrintable(got));
    return true;
}

int main(int argc, char** argv) {
    const auto found = argc > 1 ? runners().find(argv[1]) : runners().end();
    if (found == runners().end()) {
        std::fprintf(stderr,
                     "Usage: %s CLASS [QtTest's options and test functions]\nClasses:", argv[0]);
        for (const auto& [name, run] : runners()) std::fprintf(stderr, " %s", name.c_str());
        std::fputc('\n', stderr);
        return 2;
    }
    // QtTest and the application see the program's name, then what follows
    // the class's.
    argv[1] = argv[0];
    return found->second(argc - 1, argv + 1);
}
