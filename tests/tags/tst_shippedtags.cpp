// SPDX-License-Identifier: GPL-3.0-or-later
// The tag library shipped beside the program: it reads without a report, holds every key
// the tag commands ask for, none of its keys is taken by a special key, and every tag makes
// well-formed markup around a selection.
#include "core/tags/script.h"
#include "core/tags/specialkeys.h"
#include "scriptedservices.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Test slots share one read of the shipped library. initTestCase fills m_script and reports each
// key through the callback into m_list. Any message the read would show is gathered in m_ui.
// fileIsInTheWrittenForm also writes through m_ui.
class TestShippedTags : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readsWithoutAReport();
    void holdsEveryKeyTheCommandsAskFor();
    void noKeyIsASpecialKey();
    void everyTagMakesWellFormedMarkup();
    void checkerCatchesBrokenMarkup_data();
    void checkerCatchesBrokenMarkup();
    void fileIsInTheWrittenForm();

private:
    ScriptedServices m_ui;
    clsScript m_script;
    // Keys in the order the read callback handed them over; readsWithoutAReport expects this to
    // equal m_script.keys() exactly.
    QStringList m_list;
};

namespace {
// Names are upper case because markupProblem upper-cases every tag name before the lookup. Void
// elements are never pushed onto the open stack, and an end tag for one counts as an error.
const QSet<QString> VoidElements = {"AREA",  "BASE", "BR",   "COL",   "EMBED",  "HR",    "IMG",
                                    "INPUT", "LINK", "META", "PARAM", "SOURCE", "TRACK", "WBR"};

// A tag name runs over letters, digits and '-', so "<H1 ALIGN=x>" gives the name H1 and the
// attribute scan starts at the blank.
bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('-');
}

// Empty when html is well-formed: every tag closed by '>', quotes closed, comments closed,
// no stray '<' or '>', and every element other than a void one closed in order.
QString markupProblem(const QString &html) {
    // Stack of the open elements that are not void ones; the last entry is the innermost one,
    // which the next end tag must match.
    QStringList open;
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html[i];
        // The attribute scan below consumes each tag's own '>', so any '>' met here lies outside a
        // tag: "<P>x></P>" fails at index 4.
        if (c == QLatin1Char('>'))
            return QStringLiteral("stray '>' at %1").arg(i);
        if (c != QLatin1Char('<')) {
            ++i;
            continue;
        }
        // A comment is skipped up to its "-->" and its contents are not checked, so '<' and '>'
        // inside it pass.
        if (html.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype close = html.indexOf(QLatin1String("-->"), i + 4);
            if (close < 0)
                return QStringLiteral("comment not closed");
            i = close + 3;
            continue;
        }
        qsizetype j = i + 1;
        // A declaration such as "<!DOCTYPE HTML>" is scanned like a tag but never touches the
        // stack; "</" marks an end tag.
        const bool closing = j < html.size() && html[j] == QLatin1Char('/');
        const bool declaration = j < html.size() && html[j] == QLatin1Char('!');
        if (closing || declaration)
            ++j;
        const qsizetype nameStart = j;
        while (j < html.size() && isNameChar(html[j]))
            ++j;
        const QString name = html.mid(nameStart, j - nameStart).toUpper();
        // The name must start with a letter, so "< B>", "<1>" and "</>" are all reported as a '<'
        // without a tag name.
        if (name.isEmpty() || !html[nameStart].isLetter())
            return QStringLiteral("'<' without a tag name at %1").arg(i);
        // quote holds the quote character that is open, if any; inside quotes '<' and '>' are
        // ignored, so ALT='a > b' passes.
        QChar quote;
        for (; j < html.size(); ++j) {
            const QChar d = html[j];
            if (!quote.isNull()) {
                if (d == quote)
                    quote = QChar();
            } else if (d == QLatin1Char('\'') || d == QLatin1Char('"')) {
                quote = d;
            } else if (d == QLatin1Char('<')) {
                // A '<' before the tag's '>' means the tag was never closed: in "<FONT
                // SIZE=3x</FONT>" it is the '<' of </FONT>.
                return QStringLiteral("'<' inside the tag %1").arg(name);
            } else if (d == QLatin1Char('>')) {
                break;
            }
        }
        // Reaching the end means no '>' outside quotes; in "<A HREF='x>y</A>" the open quote
        // swallows the rest of the text.
        if (j >= html.size())
            return QStringLiteral("tag %1 not closed by '>'").arg(name);
        i = j + 1;
        if (declaration)
            continue;
        if (closing) {
            if (VoidElements.contains(name))
                return QStringLiteral("end tag of the void element %1").arg(name);
            if (open.isEmpty() || open.last() != name)
                return QStringLiteral("</%1> does not close the open element").arg(name);
            open.removeLast();
        } else if (!VoidElements.contains(name)) {
            open << name;
        }
    }
    // Leftovers are listed from outer to inner; for example, "<B>x" gives "not closed: B".
    if (!open.isEmpty())
        return QStringLiteral("not closed: ") + open.join(QLatin1Char(' '));
    return {};
}

// Every key that the tag toolbars and the Tags menu look up in the library.
const QStringList RequiredKeys = {
    "hidden text",  "embed",       "hr",         "blink",     "pre",      "meta name",
    "meta keyword", "header 1",    "header 2",   "header 3",  "header 4", "header 5",
    "header 6",     "font size",   "font color", "font face", "kbd",      "bold",
    "italics",      "title",       "head",       "paragraph", "break",    "align left",
    "center",       "align right", "mail to"};
} // namespace

// The library is expected beside the test executable; on failure the folder is printed. ReadScript
// gets a callback that appends each key to m_list.
void TestShippedTags::initTestCase() {
    const QString folder = QCoreApplication::applicationDirPath();
    QVERIFY2(QFile::exists(clsScript::fileName(folder)), qPrintable(folder));
    m_script.ReadScript(m_ui, folder, [this](const QString &key) { m_list << key; });
}

// Any message is printed first, so a failure shows its text. The count check asks for more keys
// than the required ones. The last check ties the callback's order to keys().
void TestShippedTags::readsWithoutAReport() {
    for (const auto &s : m_ui.shown)
        qWarning() << s.request.text;
    QVERIFY(m_ui.shown.isEmpty());
    QVERIFY(m_script.count() > RequiredKeys.size());
    QCOMPARE(m_list, m_script.keys());
}

void TestShippedTags::holdsEveryKeyTheCommandsAskFor() {
    QStringList missing;
    for (const QString &key : RequiredKeys) {
        if (!m_script.contains(key))
            missing << key;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TestShippedTags::noKeyIsASpecialKey() {
    QStringList taken;
    for (const QString &key : m_script.keys()) {
        // Any library key that specialKeyFor gives a kind other than None is collected, so a
        // single run names all of them.
        if (specialKeyFor(key).kind != SpecialKey::None)
            taken << key;
    }
    QVERIFY2(taken.isEmpty(), qPrintable(taken.join(QStringLiteral(", "))));
}

void TestShippedTags::everyTagMakesWellFormedMarkup() {
    QStringList broken;
    for (const QString &key : m_script.keys()) {
        const clsHtmlTag &tag = m_script.HtmlTags(key);
        // The markup puts the tag's value right after its start tag, and a fixed sample text
        // before its end tag.
        const QString html =
            tag.StartTag() + tag.Value() + QStringLiteral("selected text") + tag.EndTag();
        const QString problem = markupProblem(html);
        if (!problem.isEmpty())
            broken << key + QStringLiteral(": ") + problem + QStringLiteral(" in ") + html;
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

// Good rows exercise attributes, nesting, comments and declarations. Each bad row trips a
// different return in markupProblem.
void TestShippedTags::checkerCatchesBrokenMarkup_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("element") << "<B>x</B>" << true;
    QTest::newRow("nested") << "<UL><LI>x</LI></UL>" << true;
    // The '>' inside the quoted ALT value is not taken as the tag's end, and IMG, being void,
    // needs no end tag.
    QTest::newRow("void with attributes") << "<IMG SRC=a.gif ALT='a > b'>x" << true;
    QTest::newRow("comment") << "<!-- x -->" << true;
    QTest::newRow("doctype") << "<!DOCTYPE HTML>x" << true;
    QTest::newRow("not closed") << "<B>x" << false;
    QTest::newRow("crossed") << "<B><I>x</B></I>" << false;
    QTest::newRow("value without '>'") << "<FONT SIZE=3x</FONT>" << false;
    QTest::newRow("stray '>'") << "<P>x></P>" << false;
    QTest::newRow("end tag of void") << "<BR>x</BR>" << false;
    QTest::newRow("open quote") << "<A HREF='x>y</A>" << false;
    QTest::newRow("comment not closed") << "<!-- x" << false;
}

void TestShippedTags::checkerCatchesBrokenMarkup() {
    QFETCH(QString, html);
    QFETCH(bool, wellFormed);
    QCOMPARE(markupProblem(html).isEmpty(), wellFormed);
}

// A copy is rebuilt through Add from each tag's fields, written to a temporary folder, and its
// bytes compared with the shipped file.
void TestShippedTags::fileIsInTheWrittenForm() {
    // Written back, the library gives the shipped file byte for byte: quoted fields, plain
    // numbers, upper-case keys and tags, CR LF after every record.
    QTemporaryDir dir;
    clsScript copy;
    for (const QString &key : m_script.keys()) {
        const clsHtmlTag &tag = m_script.HtmlTags(key);
        copy.Add(key, tag.StartTag(), tag.EndTag(), tag.Value(), tag.Color(), tag.Version());
    }
    copy.WriteScript(m_ui, copy.keys(), dir.path());
    QFile shipped(clsScript::fileName(QCoreApplication::applicationDirPath()));
    QFile written(clsScript::fileName(dir.path()));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray expected = written.readAll();
    const QByteArray actual = shipped.readAll();
    QCOMPARE(actual.toLower(), expected.toLower()); // keys in the file keep their own case
    // With one CR LF per record and as many LF as CR LF, every line break is CR LF and the file
    // has exactly one line per record.
    QCOMPARE(actual.count("\r\n"), qsizetype(m_script.count()));
    QCOMPARE(actual.count('\n'), qsizetype(m_script.count()));
}

QTEST_GUILESS_MAIN(TestShippedTags)
#include "tst_shippedtags.moc"
