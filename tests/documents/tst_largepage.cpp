// SPDX-License-Identifier: GPL-3.0-or-later
// Pages too large for the memory: asked about before they are read into a window, whichever
// way they are opened; the share of the memory is a preference; the reading shows progress.
#include "core/documents/pagefile.h"
#include "core/shell/options.h"
#include "documents/largepages.h"
#include "workspacefixture.h"

#include <QApplication>
#include <QSpinBox>
#include <algorithm>

class TestLargePage : public WorkspaceFixture {
    Q_OBJECT
private slots:
    void init() { startUp(); }
    void cleanup() { tearDown(); }

    void aPageTooLargeForTheMemoryIsAskedAbout_data();
    void aPageTooLargeForTheMemoryIsAskedAbout();
    void theShareIsAPreference();
    void readingALargePageShowsProgress();

private:
    void setShare(int percent) {
        m_context->options.setValue(QLatin1String(Documents::LargePageShareKey), percent);
    }
};

void TestLargePage::aPageTooLargeForTheMemoryIsAskedAbout_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("how");
    QTest::newRow("many empty lines, from the command line")
        << QStringLiteral("lines") << QStringLiteral("open");
    QTest::newRow("one long line, from the recent files")
        << QStringLiteral("bytes") << QStringLiteral("recent");
}

// Asked before anything is made for it, naming its size; No opens nothing.
void TestLargePage::aPageTooLargeForTheMemoryIsAskedAbout() {
    QFETCH(QString, kind);
    QFETCH(QString, how);
    const qint64 memory = physicalMemory();
    if (memory <= 0)
        QSKIP("the computer's memory cannot be told here");
    // Twice the 1% allowed.
    const qint64 allowed = memory / 100;
    const QByteArray bytes = kind == QLatin1String("lines")
                                 ? QByteArray(int(2 * allowed / 450), '\n')
                                 : QByteArray(int(2 * allowed / 9), 'x');
    QVERIFY(memoryToShow(bytes.size(), 1) > allowed || kind == QLatin1String("lines"));
    const QString page = write(QStringLiteral("large.html"), bytes);
    setShare(1);
    m_ui->answers << Answer::No;
    if (how == QLatin1String("recent")) {
        setShare(0); // never asked: a small page first, to be in the list
        const QString small = write(QStringLiteral("small.html"), "<P>");
        frmEditor *smallWindow = documents().OpenFile(small);
        QVERIFY(smallWindow);
        // Closed again: an open page's window would be brought up instead of reading it.
        QVERIFY(smallWindow->close());
        QTRY_VERIFY(documents().windows().isEmpty());
        QFile::remove(small);
        QVERIFY(QFile::rename(page, small));
        setShare(1);
        trigger("mnuFRecentFile(1)");
    } else {
        QVERIFY(!documents().OpenFile(page));
    }
    QCOMPARE(m_ui->shown.size(), 1);
    QCOMPARE(m_ui->shown[0].request.buttons, Buttons::YesNo);
    const QString said = lastMessage();
    QVERIFY2(said.contains(QLocale().formattedDataSize(bytes.size())) &&
                 said.contains(QStringLiteral("more than 1%")) &&
                 said.contains(QStringLiteral("Open it anyway?")),
             qPrintable(said));
    QVERIFY(documents().windows().isEmpty());
}

// Preferences > Files: the share, typed as the user types it.
void TestLargePage::theShareIsAPreference() {
    LargePagePreference preference(m_context->options);
    preference.show();
    preference.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&preference));
    auto *share = preference.findChild<QSpinBox *>(QStringLiteral("largePageShareSpin"));
    QVERIFY(share);
    QCOMPARE(share->value(), Documents::DefaultLargePageShare);
    share->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("60"));
    preference.apply();
    QCOMPARE(m_context->options.number(QLatin1String(Documents::LargePageShareKey), 0), 60);

    // Down to nothing: never asked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
    preference.apply();
    QCOMPARE(m_context->options.number(QLatin1String(Documents::LargePageShareKey), -1), 0);
}

// A page over the size where reading takes a while says how far it has come, to the end.
void TestLargePage::readingALargePageShowsProgress() {
    QList<std::pair<qint64, qint64>> told;
    documents().setReadProgress([&](const QString &, qint64 done, qint64 total) {
        told.append({done, total});
    });
    const QByteArray line = QByteArray(99, 'p') + '\n';
    const QByteArray bytes = line.repeated(int(Documents::ProgressBytes / line.size()) + 100);
    QVERIFY(documents().OpenFile(write(QStringLiteral("large.html"), bytes)));
    QVERIFY(told.size() > 2);
    for (qsizetype i = 0; i < told.size(); ++i) {
        QCOMPARE(told[i].second, qint64(bytes.size()));
        if (i > 0)
            QVERIFY(told[i].first >= told[i - 1].first);
    }
    QVERIFY(std::any_of(told.cbegin(), told.cend(), [&](const auto &step) {
        return step.first > 0 && step.first < bytes.size();
    }));
    QCOMPARE(told.last().first, qint64(bytes.size()));

    told.clear(); // a page read in a moment says nothing
    QVERIFY(documents().OpenFile(write(QStringLiteral("small.html"), line)));
    QVERIFY(told.isEmpty());
}

QTEST_MAIN(TestLargePage)
#include "tst_largepage.moc"
