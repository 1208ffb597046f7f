/*
 * Feeds argument lists to CommandLine::read and checks which of three outcomes comes back: a
 * refusal with status 2, an answer to --help or --version with status 0, or no answer, which
 * leaves the arguments to Qt. Each test is a pair of slots: the one ending in _data fills a table,
 * and QTest runs its partner once for each row. The partner fetches the columns by name, so the
 * names in both must agree, and passes the row's arguments through the local read().
 */
#include <QTest>

#include <string>
#include <vector>

#include "command_line.h"
#include "test_classes.h"
#include "version.h"

namespace {

// The arguments as main() gets them, the program's name first.
std::optional<CommandLine::Answer> read(const QStringList& arguments) {
    std::vector<std::string> strings{"quorvane"};
    for (const QString& argument : arguments) {
        strings.push_back(argument.toStdString());
    }
    // Pointers are taken only once `strings` is complete: a vector that grows moves its strings,
    // and c_str() of a short one such as "-v" may point into the string object itself.
    std::vector<const char*> argv;
    for (const std::string& string : strings) {
        argv.push_back(string.c_str());
    }
    // As in main(), a null pointer ends the array but is not counted: for {"--foo"} argc is 2 and
    // argv has three entries.
    argv.push_back(nullptr);
    return CommandLine::read(static_cast<int>(strings.size()), argv.data());
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
  private slots:
    // QTest calls this before each row, not once for the class.
    void init() { test_classes::failOnEveryWarning(); }
    void refusesWhatItDoesNotTake_data();
    void refusesWhatItDoesNotTake();
    void answersHelpAndVersion_data();
    void answersHelpAndVersion();
    void leavesQtsOptionsToQt_data();
    void leavesQtsOptionsToQt();
};

void TestCommandLine::refusesWhatItDoesNotTake_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    const auto unknown = [](const char* option) {
        return QStringLiteral("quorvane: unbekannte Option „%1“; Aufruf: quorvane [--help | --version]\n")
            .arg(QLatin1String(option));
    };
    // arg() returns a new string and leaves `stray` with its %1, so the rows below can each fill
    // it in anew.
    const QString stray = QStringLiteral(
        "quorvane: überzähliges Argument „%1“; Aufruf: quorvane [--help | --version]\n");
    QTest::newRow("an unknown option") << QStringList{"--foo"} << unknown("--foo");
    QTest::newRow("a short one") << QStringList{"-v"} << unknown("-v");
    QTest::newRow("--version cut short") << QStringList{"--vers"} << unknown("--vers");
    QTest::newRow("a lone --") << QStringList{"--"} << unknown("--");
    QTest::newRow("an argument") << QStringList{"42"} << stray.arg("42");
    QTest::newRow("an empty argument") << QStringList{""} << stray.arg("");
    // "fusion" belongs to -style, so the first argument left over is "42".
    QTest::newRow("after Qt's option and its value")
        << QStringList{"-style", "fusion", "42"} << stray.arg("42");
    QTest::newRow("Qt's option without its value")
        << QStringList{"-style"}
        << QStringLiteral("quorvane: Wert fehlt nach „-style“; Aufruf: quorvane [--help | --version]\n");
    // Beside the two questions, wherever it stands.
    QTest::newRow("after --version") << QStringList{"--version", "x"} << stray.arg("x");
    QTest::newRow("before --version") << QStringList{"--foo", "--version"} << unknown("--foo");
    QTest::newRow("before --help") << QStringList{"abc", "--help"} << stray.arg("abc");
    QTest::newRow("after --help") << QStringList{"--help", "--bogus"} << unknown("--bogus");
    QTest::newRow("between the two")
        << QStringList{"--help", "-x", "--version"} << unknown("-x");
}

// One line on standard error, nothing on standard output, status 2.
void TestCommandLine::refusesWhatItDoesNotTake() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    const std::optional<CommandLine::Answer> answer = read(arguments);
    // QVERIFY leaves the function when it fails, so an empty optional is not dereferenced below.
    QVERIFY(answer);
    QCOMPARE(answer->status, 2);
    QCOMPARE(QString::fromStdString(answer->error), line);
    QCOMPARE(answer->output, std::string());
}

void TestCommandLine::answersHelpAndVersion_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help");
    QTest::newRow("--help") << QStringList{"--help"} << true;
    QTest::newRow("--version") << QStringList{"--version"} << false;
    QTest::newRow("--version among Qt's options")
        << QStringList{"-style", "fusion", "--version", "-reverse"} << false;
    // With both questions present, the first one decides the answer.
    QTest::newRow("both, --help first") << QStringList{"--help", "--version"} << true;
    QTest::newRow("both, --version first") << QStringList{"--version", "--help"} << false;
}

void TestCommandLine::answersHelpAndVersion() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, help);
    const std::optional<CommandLine::Answer> answer = read(arguments);
    QVERIFY(answer);
    QCOMPARE(answer->status, 0);
    QCOMPARE(answer->error, std::string());
    const QString output = QString::fromStdString(answer->output);
    if (help) {
        QVERIFY2(output.startsWith(u"Aufruf: quorvane [--help | --version]\n"), qPrintable(output));
        QVERIFY(output.contains(u"man quorvane"));
        // The usage line once.
        QCOMPARE(output.count(u"Aufruf:"), 1);
    } else {
        // The version is compared whole, so any further output fails; the help text above is only
        // checked in part.
        QCOMPARE(output, QStringLiteral("Quorvane %1\n").arg(QLatin1String(kProgramVersion)));
    }
}

void TestCommandLine::leavesQtsOptionsToQt_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList{};
    QTest::newRow("with their values")
        << QStringList{"-style", "fusion", "--platform", "xcb", "-display", ":1"};
    QTest::newRow("a value after =") << QStringList{"--style=fusion", "-stylesheet=a.qss"};
    QTest::newRow("flags") << QStringList{"-reverse", "--widgetcount"};
    // Here --help is the window title that -qwindowtitle takes, so it must not be answered as a
    // question.
    QTest::newRow("a value that looks like an option") << QStringList{"-qwindowtitle", "--help"};
}

void TestCommandLine::leavesQtsOptionsToQt() {
    QFETCH(QStringList, arguments);
    // An empty optional is expected, not an Answer with status 0 and empty texts.
    QVERIFY(!read(arguments));
}

QUORVANE_TEST_CLASS(TestCommandLine)
#include "tst_command_line.moc"
