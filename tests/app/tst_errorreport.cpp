// SPDX-License-Identifier: GPL-3.0-or-later
// The error report and the procedure convention: texts, answers, and what each answer does.
#include "core/shell/errorreport.h"
#include "core/shell/procedure.h"
#include "scriptedservices.h"

#include <QLocale>
#include <QTest>

// Each slot drives the error report or the procedure convention through a ScriptedServices object,
// fed with answers queued in advance; the checks then read back the boxes shown, the clipboard,
// the mouse pointer and whether the program was ended.
class TestErrorReport : public QObject {
    Q_OBJECT
private slots:
    void reportTextsAndClipboard();
    void cancelShowsNothing();
    void variablesListedInOrder();
    void hugeFieldsAreShownShort();
    void retryRunsTheStepAgainIgnoreGoesOn();
    void abortEndsTheProgramThroughNestedProcedures();
    void cancelEndsOnlyTheProcedureThatShowedTheDialog();
    void failureOutsideAStepIsReportedAndEndsTheProcedure_data();
    void failureOutsideAStepIsReportedAndEndsTheProcedure();
    void pointerIsBusyWhileRunningAndRestored();
    void localBoxShowsNumberAndDescription();
    void handlerBoxShowsDescriptionAndSkipsTheRest();
};

void TestErrorReport::reportTextsAndClipboard() {
    ScriptedServices ui;
    // The single queued answer is the one the box gives, and the report hands Retry back as
    // ReportAnswer::Retry.
    ui.answers << Answer::Retry;
    const ReportAnswer result =
        giDisplayError(ui, QStringLiteral("FileOpen"), 53, QStringLiteral("File not found"),
                       QStringLiteral("Tollivane"), QStringLiteral("2"), {});
    QCOMPARE(result, ReportAnswer::Retry);
    // This is the block put on the clipboard. Each line ends with a lone CR, and section headings
    // end in four colons. Each field is indented three spaces, with three more after its colon.
    // With no variables given, the Variables heading is the last line.
    const QString information = QStringLiteral("Error Information::::\r"
                                               "   Procedure:   FileOpen\r"
                                               "   Number:   53\r"
                                               "   Description:   File not found\r"
                                               "   Last DLL Error:   2\r"
                                               "\r"
                                               "Variables::::\r");
    QCOMPARE(ui.clipboard, information);
    QCOMPARE(ui.shown.size(), 1);
    const MessageRequest &box = ui.shown[0].request;
    // The box takes its title from the source argument, not from the procedure name.
    QCOMPARE(box.title, QStringLiteral("Tollivane")); // the failure's source
    QCOMPARE(box.buttons, Buttons::AbortRetryIgnore);
    QCOMPARE(box.icon, BoxIcon::None);
    QVERIFY(box.text.startsWith(QStringLiteral(
        "Oops... you should not have done that. (*grin*). \r"
        "You have found a bug (What we in the programming field like to \r"
        "call 'features'.)  Please paste (ctl + v) the information that was just put \r"
        "on your clipboard and e-mail that puppy to us.\r")));
    // After the fixed opening text, the box ends with a contact line set between blank lines. The
    // very text that went to the clipboard follows, so the user sees what they are asked to paste.
    QVERIFY(box.text.endsWith(QStringLiteral("\r\r       bugs@tollivane.example.com\r\r") +
                              information));
    // Every break in the box is a CR, so a single LF anywhere fails this check.
    QVERIFY(!box.text.contains(QLatin1Char('\n')));
    // After the report, the pointer is back at Default.
    QCOMPARE(ui.current, Pointer::Default);
}

void TestErrorReport::cancelShowsNothing() {
    ScriptedServices ui;
    ui.clipboard = QStringLiteral("kept");
    // With these arguments the report answers Cancelled without a box, and the clipboard is
    // neither written nor changed.
    QCOMPARE(giDisplayError(ui, QStringLiteral("FileOpen"), 32755, QStringLiteral("Cancel"),
                            QStringLiteral("CommonDialog"), QStringLiteral("0"), {}),
             ReportAnswer::Cancelled);
    QVERIFY(ui.shown.isEmpty());
    // clipboardWritten catches a write even of the same text, which the content check below would
    // miss.
    QVERIFY(!ui.clipboardWritten);
    QCOMPARE(ui.clipboard, QStringLiteral("kept"));
}

void TestErrorReport::variablesListedInOrder() {
    // errorInformation takes the variables as a flat list of name and value pairs. They appear in
    // the order given, one line each, and each value keeps its text as given, minus sign included.
    const QString text = errorInformation(
        QStringLiteral("LoadImage"), 5, QStringLiteral("Key not found"), QStringLiteral("0"),
        {QStringLiteral("sKey"), QStringLiteral("no such picture"), QStringLiteral("iVersion"),
         QStringLiteral("-3")});
    QVERIFY(text.endsWith(
        QStringLiteral("Variables::::\r   sKey:   no such picture\r   iVersion:   -3\r")));
}

// A field of megabytes would keep the box from ever being laid out: the box shows the start
// of each field and says how long it is; the clipboard's copy holds more.
void TestErrorReport::hugeFieldsAreShownShort() {
    // Five million characters: the box must stay under 3,000 while the clipboard keeps far more.
    const QString huge(5'000'000, QLatin1Char('x'));
    ScriptedServices ui;
    ui.answers << Answer::Ignore;
    giDisplayError(
        ui, QStringLiteral("ReadScript"), 13, QStringLiteral("Type mismatch: ") + huge,
        QStringLiteral("Tollivane"), QStringLiteral("0"),
        {QStringLiteral("sValue"), huge, QStringLiteral("iVersion"), QStringLiteral("1")});
    const QString box = ui.shown[0].request.text;
    QVERIFY2(box.size() < 3000, qPrintable(QString::number(box.size())));
    // Lengths are written with the current locale's digit grouping, so the expected note is built
    // the same way rather than as a fixed string.
    const auto inAll = [](int n) {
        return QStringLiteral("(%1 characters in all)").arg(QLocale().toString(n));
    };
    // The description is the 15 characters of "Type mismatch: " plus 5,000,000 x's, so its note
    // reads 5,000,015. The variable's value gives the 5,000,000 note, and each appears exactly
    // once.
    QCOMPARE(box.count(inAll(5'000'015)), 1);
    QCOMPARE(box.count(inAll(5'000'000)), 1);
    // Short fields after a huge one are still shown whole, down to the last variable.
    QVERIFY(box.endsWith(QStringLiteral("   iVersion:   1\r")));
    // The clipboard copy holds a run of at least 60,000 x's and more than 120,000 characters in
    // all. It still stays under 200,000, so the huge fields are cut there too, only much later.
    QVERIFY(ui.clipboard.size() > 2 * 60000 && ui.clipboard.size() < 200000);
    QVERIFY(ui.clipboard.contains(QString(60000, QLatin1Char('x'))));

    // The short box of a procedure of its own too.
    ScriptedServices local;
    local.answers << Answer::Ignore;
    // The local box shortens as well: this failure's description is the huge text, yet the box
    // stays under 1,000 characters.
    runProcedure(
        local, QStringLiteral("WriteTag"),
        [&](Procedure &p) { p.step([&] { throw Failure::make(Err::BadRecord, huge); }); },
        Report::LocalBox);
    QVERIFY(local.shown[0].request.text.size() < 1000);
}

void TestErrorReport::retryRunsTheStepAgainIgnoreGoesOn() {
    ScriptedServices ui;
    // Three answers serve three showings. The step throws each time, and each Retry runs it again.
    // The third answer, Ignore, makes step return false and lets the procedure go on.
    ui.answers << Answer::Retry << Answer::Retry << Answer::Ignore;
    QStringList done;
    int tries = 0;
    runProcedure(ui, QStringLiteral("Steps"), [&](Procedure &p) {
        // The variables callback is called at the time of each report, so the clipboard shows the
        // count then; after the third throw it reads 3.
        p.setVariables([&] {
            return QStringList{QStringLiteral("tries"), QString::number(tries)};
        });
        const bool first = p.step([&] {
            ++tries;
            throw Failure::make(Err::FileNotFound);
        });
        // step's result tells whether the step finished. Once a step is ignored, the code after it
        // still runs.
        done << (first ? QStringLiteral("first") : QStringLiteral("first skipped"));
        p.step([&] { done << QStringLiteral("second"); });
    });
    QCOMPARE(tries, 3); // shown again at each Retry
    QCOMPARE(ui.shown.size(), 3);
    QCOMPARE(done, (QStringList{QStringLiteral("first skipped"), QStringLiteral("second")}));
    QVERIFY(ui.clipboard.endsWith(QStringLiteral("   tries:   3\r")));
    // Neither Retry nor Ignore ends the program.
    QVERIFY(!ui.ended);
}

void TestErrorReport::abortEndsTheProgramThroughNestedProcedures() {
    ScriptedServices ui;
    ui.answers << Answer::Abort;
    bool outerWentOn = false;
    // The third argument is what runProcedure returns when the procedure does not finish. The
    // callback's own 1 would be returned only if it ran to its end.
    const int result = runProcedure(ui, QStringLiteral("Outer"), -1, [&](Procedure &outer) {
        outer.step([&] {
            runProcedure(ui, QStringLiteral("Inner"), [&](Procedure &inner) {
                // Abort in Inner's report ends the program and unwinds through Outer's step too.
                // Nothing after it in Outer runs, and Outer returns its default of -1.
                inner.step([] { throw Failure::make(Err::DiskFull); });
            });
        });
        outerWentOn = true;
        return 1;
    });
    QVERIFY(ui.ended);
    QVERIFY(!outerWentOn);
    QCOMPARE(result, -1);
    // The pointer is restored even when Abort unwinds both procedures.
    QCOMPARE(ui.current, Pointer::Default);
}

void TestErrorReport::cancelEndsOnlyTheProcedureThatShowedTheDialog() {
    ScriptedServices ui;
    QStringList done;
    runProcedure(ui, QStringLiteral("Outer"), [&](Procedure &outer) {
        // Inner's default is false, so a cancelled Inner yields false to its caller.
        const bool saved = runProcedure(ui, QStringLiteral("Inner"), false, [&](Procedure &inner) {
            // A cancelled failure shows no box and ends Inner at once. Outer sees only the default
            // result and goes on with its next step.
            inner.step([] { throw Failure::cancelled(); });
            done << QStringLiteral("inner went on");
            return true;
        });
        outer.step(
            [&] { done << (saved ? QStringLiteral("saved") : QStringLiteral("not saved")); });
    });
    QCOMPARE(done, QStringList{QStringLiteral("not saved")});
    QVERIFY(ui.shown.isEmpty());
}

void TestErrorReport::failureOutsideAStepIsReportedAndEndsTheProcedure_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ended");
    QTest::newRow("retry") << Answer::Retry << false;
    QTest::newRow("ignore") << Answer::Ignore << false;
    // Whatever the answer, the procedure ends with its default; only Abort also ends the program.
    QTest::newRow("abort") << Answer::Abort << true;
}

void TestErrorReport::failureOutsideAStepIsReportedAndEndsTheProcedure() {
    QFETCH(int, answer);
    QFETCH(bool, ended);
    ScriptedServices ui;
    ui.answers << answer;
    bool wentOn = false;
    // The throw comes straight from the procedure body, not from inside p.step, so nothing after
    // it runs and the result is the default -1.
    const int result = runProcedure(ui, QStringLiteral("Loose"), -1, [&](Procedure &) {
        throw Failure::make(Err::FileNotFound);
        wentOn = true;
        return 1;
    });
    QCOMPARE(result, -1);
    QVERIFY(!wentOn);
    QCOMPARE(ui.shown.size(), 1);
    // The report still names the procedure, here Loose.
    QVERIFY(ui.clipboard.contains(QStringLiteral("   Procedure:   Loose\r")));
    QCOMPARE(ui.ended, ended);
    QCOMPARE(ui.current, Pointer::Default);
}

void TestErrorReport::pointerIsBusyWhileRunningAndRestored() {
    ScriptedServices ui;
    // Arrow is set first, so the final check shows the pointer goes back to what it was rather
    // than to Default.
    ui.current = Pointer::Arrow;
    Pointer during = Pointer::Default;
    runProcedure(ui, QStringLiteral("Busy"),
                 [&](Procedure &p) { p.step([&] { during = ui.current; }); });
    QCOMPARE(during, Pointer::Busy);
    QCOMPARE(ui.current, Pointer::Arrow);
    QCOMPARE(ui.eventRuns, 2); // pending events at the start and at the end
}

void TestErrorReport::localBoxShowsNumberAndDescription() {
    ScriptedServices ui;
    ui.answers << Answer::Ignore;
    // With Report::LocalBox, the failure goes to a short box of the procedure's own instead of the
    // full report.
    runProcedure(
        ui, QStringLiteral("InsertTag"),
        [&](Procedure &p) { p.step([] { throw Failure::make(Err::KeyNotFound); }); },
        Report::LocalBox);
    QCOMPARE(ui.shown.size(), 1);
    // The local box reads number, colon and description, with the procedure's name as its title.
    // Unlike the full report, it writes nothing to the clipboard.
    QCOMPARE(ui.shown[0].request.text, QStringLiteral("5: Key not found"));
    QCOMPARE(ui.shown[0].request.title, QStringLiteral("InsertTag"));
    QCOMPARE(ui.shown[0].request.buttons, Buttons::AbortRetryIgnore);
    QVERIFY(!ui.clipboardWritten);
}

void TestErrorReport::handlerBoxShowsDescriptionAndSkipsTheRest() {
    ScriptedServices ui;
    ui.answers << Answer::OK;
    bool rest = false;
    // runHandler shows only the description, under the handler's name, with OK and Cancel, and
    // drops the rest of the handler's body.
    runHandler(ui, QStringLiteral("tabTool_Click"), [&] {
        throw Failure::make(Err::Overflow);
        rest = true;
    });
    QVERIFY(!rest);
    QCOMPARE(ui.shown.size(), 1);
    QCOMPARE(ui.shown[0].request.text, QStringLiteral("Overflow"));
    QCOMPARE(ui.shown[0].request.title, QStringLiteral("tabTool_Click"));
    QCOMPARE(ui.shown[0].request.buttons, Buttons::OKCancel);
    // The pointer is at Default after the handler too.
    QCOMPARE(ui.current, Pointer::Default);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without widgets; every dialog goes
// through the ScriptedServices object.
QTEST_GUILESS_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
