// SPDX-License-Identifier: GPL-3.0-or-later
// The speller over Hunspell (suggestions, encodings), the personal word list across runs, and
// which installed dictionary a page is checked with.
#include "core/shell/failure.h"
#include "core/spell/spellchecker.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <testenv.h>

namespace {

// Test dictionaries live in the source tree, so these tests need TOLLIVANE_SOURCE_DIR set to the
// checkout's root; the trailing slash lets callers append a bare file name.
QString dataFolder() {
    return qEnvironmentVariable("TOLLIVANE_SOURCE_DIR") + QStringLiteral("/tests/spell/data/");
}

// The code doubles as the display name, and the files are the code plus .aff and .dic, so
// "xx_LATIN" gives {xx_LATIN, xx_LATIN, …/xx_LATIN.aff, …/xx_LATIN.dic}; a code with no files
// there still yields an entry, which Speller::open then rejects.
Dictionary dictionaryNamed(const QString &code) {
    return {code, code, dataFolder() + code + QStringLiteral(".aff"),
            dataFolder() + code + QStringLiteral(".dic")};
}

// Entries carry only a code and the name dictionaryName gives it, no files, because
// defaultDictionary is handed only the list; they are sorted by name to match the order
// installedDictionaries returns, which the "first by name" row depends on.
QList<Dictionary> installedCodes(const QStringList &codes) {
    QList<Dictionary> installed;
    for (const QString &code : codes)
        installed.append({code, dictionaryName(code), {}, {}});
    std::sort(installed.begin(), installed.end(),
              [](const Dictionary &a, const Dictionary &b) { return a.name < b.name; });
    return installed;
}

// Creates or truncates an empty file; a failed QVERIFY here returns from this helper only, but the
// failure is still recorded against the calling test.
void touch(const QString &path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestSpeller : public QObject {
    Q_OBJECT
private slots:
    void suggestionsFromTheInstalledDictionary();
    void dictionaryInASingleByteSet();
    void personalWordsOutliveTheProgram();
    void anUnwritableListStillKnowsTheWord();
    void installedDictionaries();
    void defaultDictionary_data();
    void defaultDictionary();
};

// Reads the dictionaries installed on the machine, not the test's own, so on a machine without
// en_US the whole function is skipped and checks nothing.
void TestSpeller::suggestionsFromTheInstalledDictionary() {
    const QList<Dictionary> installed = ::installedDictionaries();
    const auto english = std::find_if(installed.begin(), installed.end(),
                                      [](const Dictionary &d) { return d.code == u"en_US"; });
    if (english == installed.end())
        QSKIP("the en_US dictionary (hunspell-en-us) is not installed");
    // The display name is derived from the code: language, then territory in parentheses.
    QCOMPARE(english->name, QStringLiteral("English (United States)"));
    const auto speller = Speller::open(*english);
    QVERIFY(speller);
    QVERIFY(!speller->isCorrect(u"recieve"));
    const QStringList offered = speller->suggestions(u"recieve");
    QVERIFY2(offered.contains(u"receive"), qPrintable(offered.join(u' ')));
    // Suggestions are capped at five, whatever Hunspell offers.
    QVERIFY(offered.size() <= 5);
    QVERIFY(speller->suggestions(u"wrod").size() <= 5);
    // The apostrophe of the word is the apostrophe of its suggestions.
    QVERIFY(speller->isCorrect(QString::fromUtf8("doesn’t")));
    QVERIFY(
        speller->suggestions(QString::fromUtf8("dosen’t")).contains(QString::fromUtf8("doesn’t")));
}

// xx_LATIN is stored in a single-byte character set, so every word is converted out of UTF-16
// before lookup and suggestions are converted back; "café" in and "café" out proves both
// directions keep the accent.
void TestSpeller::dictionaryInASingleByteSet() {
    const auto speller = Speller::open(dictionaryNamed(QStringLiteral("xx_LATIN")));
    QVERIFY(speller);
    QVERIFY(speller->isCorrect(QString::fromUtf8("café")));
    QVERIFY(speller->isCorrect(QString::fromUtf8("naïve")));
    QVERIFY(!speller->isCorrect(u"cafe"));
    QCOMPARE(speller->suggestions(u"cafe"), QStringList{QString::fromUtf8("café")});
    // Characters the set has no byte for make a word it cannot know, not a wrong one.
    QVERIFY(!speller->isCorrect(QString::fromUtf8("caféł")));
    // A word with no encodable characters yields an empty list rather than an error or garbage.
    QCOMPARE(speller->suggestions(QString::fromUtf8("слово")), QStringList());
    // A word added directly to a Speller is converted the same way, so an accented addition is
    // found afterwards.
    speller->addWord(QString::fromUtf8("crème"));
    QVERIFY(speller->isCorrect(QString::fromUtf8("crème")));
    // open returns a null pointer when the dictionary's files do not exist.
    QVERIFY(!Speller::open(dictionaryNamed(QStringLiteral("missing"))));
}

void TestSpeller::personalWordsOutliveTheProgram() {
    // TestSettings sets the program's names, so personalWordListPath resolves under the test's
    // XDG_DATA_HOME and never touches a real user's list.
    TestSettings settings; // the program's names, so that its data folder is the test's
    const QString path = personalWordListPath();
    QVERIFY2(path.startsWith(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Tollivane/")),
             qPrintable(path));
    // Removes any list left by an earlier run, so the first checker starts with no personal words.
    QFile::remove(path);
    const QList<Dictionary> test{dictionaryNamed(QStringLiteral("xx_TEST"))};
    {
        SpellChecker checker(path, test);
        // Spellers are loaded lazily: loadedSpeller stays null until speller() asks for the code,
        // and afterwards returns that same object.
        QVERIFY(!checker.loadedSpeller(QStringLiteral("xx_TEST")));
        const auto speller = checker.speller(QStringLiteral("xx_TEST"));
        QVERIFY(speller);
        QCOMPARE(checker.loadedSpeller(QStringLiteral("xx_TEST")), speller);
        QVERIFY(!speller->isCorrect(u"Tollivane"));
        checker.addToDictionary(QStringLiteral("Tollivane"));
        // Adding the same word twice must leave it only once in the file, as the exact contents
        // checked after the restart show.
        checker.addToDictionary(QStringLiteral("Tollivane"));
        // Ignored words are accepted for this checker's lifetime but never written, so after the
        // restart "zorgle" is wrong again.
        checker.ignore(QStringLiteral("zorgle"));
        QVERIFY(speller->isCorrect(u"Tollivane"));
        QVERIFY(speller->isCorrect(u"zorgle"));
        // A code that is not among the checker's dictionaries gives a null speller.
        QVERIFY(!checker.speller(QStringLiteral("yy_NONE")));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Append));
    // Appending without a newline proves the loader reads a final unterminated line, and that the
    // next addition writes a break first so "Quibbleflux" and "Zoë" stay separate lines.
    file.write("Quibbleflux"); // a last line left without a break by hand
    file.close();

    SpellChecker restarted(path, test);
    const auto speller = restarted.speller(QStringLiteral("xx_TEST"));
    QVERIFY(speller->isCorrect(u"Tollivane"));
    QVERIFY(speller->isCorrect(u"Quibbleflux"));
    QVERIFY(!speller->isCorrect(u"zorgle"));
    restarted.addToDictionary(QString::fromUtf8("Zoë"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The list is UTF-8, one word per line in the order added, each line ending in a newline.
    QCOMPARE(file.readAll(), QString::fromUtf8("Tollivane\nQuibbleflux\nZoë\n").toUtf8());
    // A third checker over the same file reads back the same words in file order.
    QCOMPARE(SpellChecker(path, test).personalWords(),
             (QStringList{QStringLiteral("Tollivane"), QStringLiteral("Quibbleflux"),
                          QString::fromUtf8("Zoë")}));
}

void TestSpeller::anUnwritableListStillKnowsTheWord() {
    // The list's path runs through a regular file, so neither its folder nor the file can be
    // created.
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("file")));
    SpellChecker checker(dir.filePath(QStringLiteral("file/words")),
                         {dictionaryNamed(QStringLiteral("xx_TEST"))});
    const auto speller = checker.speller(QStringLiteral("xx_TEST"));
    // Saving a word that cannot be written throws a Failure with Err::PathFileAccess whose
    // description names the path; QFAIL catches the case where nothing is thrown.
    try {
        checker.addToDictionary(QStringLiteral("Tollivane"));
        QFAIL("no failure");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number, Err::PathFileAccess);
        QVERIFY(failure.description.contains(u"file/words"));
    }
    // The failed save does not undo the addition: the speller obtained before still accepts the
    // word.
    QVERIFY(speller->isCorrect(u"Tollivane"));
}

void TestSpeller::installedDictionaries() {
    // system is searched before older, so when both hold en_US, the system copy wins (marked @s).
    QTemporaryDir system, older;
    for (const char *file : {"en_US.aff", "en_US.dic", "en_GB.aff", "en_GB.dic", "hyph_en_US.dic",
                             "de_DE_frami.aff", "de_DE_frami.dic", "fr_FR.dic", "th_en_US_v2.dat"})
        touch(system.filePath(QLatin1String(file)));
    for (const char *file : {"en_US.aff", "en_US.dic", "pt_BR.aff", "pt_BR.dic"})
        touch(older.filePath(QLatin1String(file)));
    // Each entry is code=name@s or @o, depending on which folder its .dic file came from; fr_FR
    // (no .aff), the hyph_ file and the th_ .dat file are all absent from the expected list, as is
    // the second en_US.
    QStringList listed;
    for (const Dictionary &dictionary : ::installedDictionaries({system.path(), older.path()}))
        listed << dictionary.code + u'=' + dictionary.name + u'@' +
                      (dictionary.wordsPath.startsWith(system.path()) ? u's' : u'o');
    // Sorted by display name, not code; the part of the code after the territory becomes a suffix
    // of the name, as in "German (Germany) frami".
    QCOMPARE(listed, (QStringList{QStringLiteral("en_GB=English (United Kingdom)@s"),
                                  QStringLiteral("en_US=English (United States)@s"),
                                  QStringLiteral("de_DE_frami=German (Germany) frami@s"),
                                  QStringLiteral("pt_BR=Portuguese (Brazil)@o")}));
}

// Each row gives the installed codes, the page's leading text, the user's locale and the code
// expected to be chosen, or an empty string when none can be.
void TestSpeller::defaultDictionary_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("chosen");
    const QStringList english{QStringLiteral("en_US"), QStringLiteral("en_GB"),
                              QStringLiteral("de_DE")};
    const auto row = [&](const char *name, const QStringList &installed, const char *head,
                         const char *locale, const char *chosen) {
        QTest::newRow(name) << installed << QString::fromUtf8(head) << QString::fromUtf8(locale)
                            << QString::fromUtf8(chosen);
    };
    // An exact language and territory match in the page's lang wins over the locale.
    row("page's language and territory", english, "<!DOCTYPE html>\r\n<html lang=\"en-GB\">",
        "de_DE", "en_GB");
    // With only a language in lang, the locale's territory picks between en_US and en_GB.
    row("page's language, locale's territory", english, "<html lang=en>", "en_US", "en_US");
    // en-AU is not installed and the locale is German, so the first English dictionary by name,
    // en_GB, is taken.
    row("page's language, another territory", english, "<html lang=en-AU>", "de_DE", "en_GB");
    // Both the tag and the attribute are matched without regard to case, and single quotes are
    // accepted.
    row("upper case", english, "<HTML\n  LANG='DE'>", "en_US", "de_DE");
    // The page's language is absent, so the locale's language is used: de_AT falls back to de_DE.
    row("page's language not installed", english, "<html lang=\"fr\">", "de_AT", "de_DE");
    // Only the lang of a real html tag counts; the commented-out one and the one on body are
    // passed over in favour of the locale.
    row("lang elsewhere than html", english, "<!-- <html lang=\"de\"> --><html><body lang=\"de\">",
        "en_GB", "en_GB");
    row("no html tag", english, "<p lang=\"de\">", "en_US", "en_US");
    // With no lang and the C locale, the first dictionary by display name is chosen: "English
    // (United Kingdom)" sorts before "English (United States)".
    row("C locale, no lang: first by name", english, "<p>", "C", "en_GB");
    row("nothing installed", {}, "<html lang=\"en\">", "en_US", "");
    // de-CH has no match; the bare-language dictionary "de" is preferred to de_AT, a dictionary
    // for another territory.
    row("a dictionary of the language alone", {QStringLiteral("de_AT"), QStringLiteral("de")},
        "<html lang=\"de-CH\">", "C", "de");
}

void TestSpeller::defaultDictionary() {
    QFETCH(QStringList, installed);
    QFETCH(QString, head);
    QFETCH(QString, locale);
    QFETCH(QString, chosen);
    // The installed list is built in name order, as the real lookup would supply it.
    QCOMPARE(::defaultDictionary(installedCodes(installed), head, QLocale(locale)), chosen);
}

QTEST_GUILESS_MAIN(TestSpeller)
#include "tst_speller.moc"
