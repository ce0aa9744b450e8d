// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes: the error report's buttons and what each key or click answers.
#include "app/qtservices.h"
#include "keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

class TestQtServices : public QObject {
    Q_OBJECT
private slots:
    void errorReportButtons();
    void errorReportAnswers_data();
    void errorReportAnswers();
};

namespace {
// Runs body on the message box as soon as it is up.
void whenBoxShows(const std::function<void(QMessageBox *)> &body) {
    // A zero timeout fires once messageBox runs its modal loop, so it must be set up before the
    // call that shows the box.
    QTimer::singleShot(0, [body] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        body(box);
    });
}

QList<QAbstractButton *> buttonsLeftToRight(QMessageBox *box) {
    // Sorting by x puts the list in the order the user sees, whatever order buttons() returns.
    QList<QAbstractButton *> buttons = box->buttons();
    std::sort(buttons.begin(), buttons.end(),
              [](QAbstractButton *a, QAbstractButton *b) { return a->x() < b->x(); });
    return buttons;
}

// An Abort/Retry/Ignore report with no icon, shared by both tests.
const MessageRequest Report{QStringLiteral("Oops"), QStringLiteral("Tollivane"),
                            Buttons::AbortRetryIgnore, BoxIcon::None};
} // namespace

void TestQtServices::errorReportButtons() {
    QtServices services;
    QStringList captions;
    QString byDefault;
    whenBoxShows([&](QMessageBox *box) {
        for (QAbstractButton *button : buttonsLeftToRight(box))
            captions << button->text();
        byDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
        // Escape is clicked to close the box, so messageBox returns and the test goes on.
        box->escapeButton()->click();
    });
    services.messageBox(Report);
    QCOMPARE(captions, (QStringList{QStringLiteral("&Abort"), QStringLiteral("&Retry"),
                                    QStringLiteral("&Ignore")}));
    // Retry is the default button, the one Enter presses.
    QCOMPARE(byDefault, QStringLiteral("&Retry"));
}

void TestQtServices::errorReportAnswers_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answer");
    QTest::newRow("Enter retries") << QStringLiteral("enter") << Answer::Retry;
    QTest::newRow("Escape ignores") << QStringLiteral("escape") << Answer::Ignore;
    QTest::newRow("the close box ignores") << QStringLiteral("close") << Answer::Ignore;
    QTest::newRow("Alt+I ignores") << QStringLiteral("alt+i") << Answer::Ignore;
    QTest::newRow("only Abort aborts") << QStringLiteral("abort") << Answer::Abort;
}

void TestQtServices::errorReportAnswers() {
    QFETCH(QString, action);
    QtServices services;
    whenBoxShows([action](QMessageBox *box) {
        // Keys go where the box puts the focus, as they do when the user presses them.
        if (action == QLatin1String("enter")) {
            QVERIFY(Keyboard::focusIn(box));
            Keyboard::press(Qt::Key_Return);
        } else if (action == QLatin1String("escape")) {
            QVERIFY(Keyboard::focusIn(box));
            Keyboard::press(Qt::Key_Escape);
        } else if (action == QLatin1String("close")) {
            box->close();
        } else if (action == QLatin1String("alt+i")) {
            QVERIFY(Keyboard::focusIn(box));
            Keyboard::press(Qt::Key_I, Qt::AltModifier);
        } else
            buttonsLeftToRight(box).first()->click();
    });
    // The answer messageBox returns is compared with the row's answer column.
    QTEST(services.messageBox(Report), "answer");
}

QTEST_MAIN(TestQtServices)
#include "tst_qtservices.moc"
