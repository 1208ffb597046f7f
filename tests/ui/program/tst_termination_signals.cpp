#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <csignal>

#include "edit_field.h"
#include "program.h"
#include "show_active.h"
#include "termination_signals.h"
#include "test_classes.h"

// The signals of a logout, of Ctrl+C and of a closed terminal close the
// wired program as "Beenden" does, also while a box is open: the box goes,
// no request runs afterwards and no result is written.
class TestTerminationSignals : public QObject {
    Q_OBJECT
  private slots:
    void init() { test_classes::failOnEveryWarning(); }
    void closesTheProgram_data();
    void closesTheProgram();
};

void TestTerminationSignals::closesTheProgram_data() {
    QTest::addColumn<int>("signal");
    // What opens a box before the signal comes; nothing for the idle window.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    const struct {
        const char* name;
        int signal;
    } signals_[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (const auto& s : signals_) {
        QTest::addRow("%s, idle", s.name) << s.signal << QString() << 0;
        QTest::addRow("%s, error box", s.name) << s.signal << QStringLiteral("X") << 0;
        QTest::addRow("%s, information box", s.name) << s.signal << QString() << int{Qt::Key_F1};
    }
}

void TestTerminationSignals::closesTheProgram() {
    QFETCH(int, signal);
    QFETCH(QString, typed);
    QFETCH(int, key);
    // A test run started in the background inherits SIGINT ignored, which
    // the program rightly keeps; here every signal starts with its default.
    std::signal(signal, SIG_DFL);
    Program program;
    TForm1& f = program.window();
    int requests = 0;
    connect(&program, &Program::requestHandled, &program, [&requests] { ++requests; });
    TerminationSignals termination;
    termination.watch();
    QVERIFY(showActive(f));
    QTest::keyClicks(f.zahl, QStringLiteral("25"));
    const QString erg = f.erg->text();
    const QString bin = f.Bin->text();
    QCOMPARE(erg, QStringLiteral("19"));
    const int before = requests;

    // The signal comes once the box is open, or at once without one.
    bool boxSeen = false;
    QTimer signalWhenReady;
    connect(&signalWhenReady, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr && (!typed.isEmpty() || key != 0)) {
            return;
        }
        boxSeen = box != nullptr && box->isVisible();
        signalWhenReady.stop();
        std::raise(signal);
    });
    signalWhenReady.start(5);
    // A box the signal leaves open would hold the test in its event loop for
    // ever; after 5 s it is closed here, and the test fails.
    bool boxLeftOpen = false;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, [&boxLeftOpen] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            boxLeftOpen = true;
            box->done(0);
        }
    });
    giveUp.start(5000);
    if (!typed.isEmpty()) {
        QTest::keyClicks(f.zahl, typed);
    } else if (key != 0) {
        QTest::keyClick(f.zahl, static_cast<Qt::Key>(key));
    }
    QVERIFY2(!boxLeftOpen, "the box stayed open after the signal and was closed after 5 s");

    QTRY_VERIFY(!f.isVisible());
    QCOMPARE(boxSeen, !typed.isEmpty() || key != 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(requests, before + (typed.isEmpty() ? 0 : 1));
    QCOMPARE(f.erg->text(), erg);
    QCOMPARE(f.Bin->text(), bin);
}

QUORVANE_TEST_CLASS(TestTerminationSignals)
#include "tst_termination_signals.moc"
