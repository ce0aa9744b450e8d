// SPDX-License-Identifier: GPL-3.0-or-later
// Checks on a worker thread: the result comes back with its revision, and a check overtaken by
// a newer one, or cancelled, is never reported.
#include "core/check/checkjob.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QString Small = QStringLiteral(
    "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY><P>Some <B>bold</P></BODY></HTML>\r\n");

// A page long enough that its check is still running when the next is asked for.
QString large() {
    return QStringLiteral("<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\r\n") +
           QStringLiteral("<P>Words, <B>words</B> and <I>more</I> words.</P>\r\n")
               .repeated(60'000) +
           QStringLiteral("</BODY></HTML>\r\n");
}
} // namespace

class TestCheckJob : public QObject {
    Q_OBJECT
private slots:
    void theResultComesBackWithItsRevision();
    void onlyTheNewestCheckIsReported();
    void aCancelledCheckIsNeverReported();
    void aCheckOutlivesItsJob();
};

void TestCheckJob::theResultComesBackWithItsRevision() {
    PageCheck check;
    QSignalSpy finished(&check, &PageCheck::finished);
    check.start(Small, QString(), 7);
    QVERIFY(check.isRunning());
    QVERIFY(finished.wait(20000));
    QVERIFY(!check.isRunning());
    const auto result = finished.at(0).at(0).value<PageCheckResult>();
    QCOMPARE(result.revision, quint64(7));
    QCOMPARE(result.problems.size(), 1);
    QCOMPARE(result.problems[0].message, QStringLiteral("missing </b> before </p>"));
    QCOMPARE(result.errors(), 0);
    QCOMPARE(result.warnings(), 1);
}

void TestCheckJob::onlyTheNewestCheckIsReported() {
    PageCheck check;
    QSignalSpy finished(&check, &PageCheck::finished);
    check.start(large(), QString(), 1);
    QTest::qWait(50); // under way
    check.start(large() + QStringLiteral("</I>"), QString(), 2);
    check.start(Small, QString(), 3);
    QVERIFY(finished.wait(60000));
    QTest::qWait(300); // time for a wrongly reported older check to arrive
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).value<PageCheckResult>().revision, quint64(3));
}

void TestCheckJob::aCancelledCheckIsNeverReported() {
    PageCheck check;
    QSignalSpy finished(&check, &PageCheck::finished);
    check.start(Small, QString(), 1);
    check.cancel();
    QVERIFY(!check.isRunning());
    QVERIFY(!finished.wait(1000));
    check.start(Small, QString(), 2); // and the next one is
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.at(0).at(0).value<PageCheckResult>().revision, quint64(2));
}

// A window closed while its page is checked: the worker finishes alone.
void TestCheckJob::aCheckOutlivesItsJob() {
    auto *check = new PageCheck;
    check->start(large(), QString(), 1);
    QTest::qWait(20);
    delete check;
    QTest::qWait(200);
}

QTEST_GUILESS_MAIN(TestCheckJob)
#include "tst_checkjob.moc"
