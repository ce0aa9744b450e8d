// SPDX-License-Identifier: GPL-3.0-or-later
// The program in German: started as a German desktop session starts it (LANG=de_DE.UTF-8) and
// translated as main.cpp translates it, the main window's menus, toolbars and panels and the
// dialogs show no English text left over, every access key stays unique, and every message of
// each translation is finished and keeps what the program fills in or reads from it.
#include "app/translations.h"
#include "mainwindowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace {
// A text the user sees: where it is (a group, a menu or a dialog, then the place in it) and
// what it says.
struct Shown {
    QString group;
    QString place;
    QString text;
};
using ShownTexts = QList<Shown>;

// Texts that German writes as English does: names, words German has taken over, and what
// the program shows as data rather than wording.
bool sameInGerman(const QString &text) {
    static const QStringList words{
        QStringLiteral("Tollivane  3.0"), // the product and its version
        QStringLiteral("&Tags"),          // HTML's word: Tags are Tags in German too
        QStringLiteral("Tags"),           //
        QStringLiteral("Java"),           // a name
        QStringLiteral("Browser"),        // German's own word for it
        QStringLiteral("Editor"),         //
        QStringLiteral("Text"),           //
    };
    if (words.contains(text))
        return true;
    // Keys ("F5", "Ctrl+N; F2": Qt translates the names of modifiers, not of keys).
    const QList<QKeySequence> keys = QKeySequence::listFromString(text, QKeySequence::NativeText);
    if (!keys.isEmpty() && QKeySequence::listToString(keys, QKeySequence::NativeText) == text &&
        !keys.contains(QKeySequence()))
        return true;
    // A text without a word in it: "...", "×", "#FF00FF".
    static const QRegularExpression word(QStringLiteral("[[:alpha:]]{2,}"));
    static const QRegularExpression colour(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return !word.match(text).hasMatch() || colour.match(text).hasMatch();
}

// The access key of a caption ("Save &as": a), or none.
QChar accessKeyOf(const QString &text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i; // "&&" is an ampersand
    }
    return {};
}

// The access keys of a caption, for comparing a translation with its source.
int accessKeyCount(const QString &text) {
    QString rest = text;
    rest.remove(QStringLiteral("&&"));
    return int(rest.count(u'&'));
}

void addMenu(const QMenu *menu, const QString &group, ShownTexts &out) {
    out.append({group, QStringLiteral("title"), menu->title()});
    for (const QAction *entry : menu->actions()) {
        if (entry->isSeparator() || !entry->isVisible())
            continue;
        out.append({group, entry->objectName(), entry->text()});
        // The encodings and line ends are listed by the names of their standards.
        if (entry->menu() && entry->objectName() != QLatin1String("reopenEncodingMenu") &&
            entry->objectName() != QLatin1String("saveEncodingMenu") &&
            entry->objectName() != QLatin1String("lineEndsMenu"))
            addMenu(entry->menu(), group + QLatin1Char('/') + entry->objectName(), out);
        else if (entry->menu())
            out.append(
                {group, entry->objectName() + QStringLiteral("/title"), entry->menu()->title()});
    }
}

// Every text a dialog or panel shows or speaks: its title, captions, buttons, tabs, column
// headings, placeholders, tool tips and accessible names, also on the pages not in front.
void addWidgets(const QWidget *root, const QString &group, ShownTexts &out) {
    out.append({group, QStringLiteral("title"), root->windowTitle()});
    int n = 0;
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        const QString place =
            QStringLiteral("%1 %2 %3")
                .arg(n++)
                .arg(QLatin1String(w->metaObject()->className()), w->objectName());
        const auto add = [&](const QString &what, const QString &text) {
            if (!text.isEmpty())
                out.append({group, place + QLatin1Char(' ') + what, text});
        };
        add(QStringLiteral("tip"), w->toolTip());
        add(QStringLiteral("name"), w->accessibleName());
        if (const auto *label = qobject_cast<const QLabel *>(w))
            add(QStringLiteral("text"), label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            add(QStringLiteral("text"), button->text());
        if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            add(QStringLiteral("placeholder"), edit->placeholderText());
        if (const auto *box = qobject_cast<const QGroupBox *>(w))
            add(QStringLiteral("title"), box->title());
        if (const auto *tabs = qobject_cast<const QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(QStringLiteral("tab %1").arg(i), tabs->tabText(i));
        // Column headings of a view over a model (the problems list): the model gives them.
        if (const auto *header = qobject_cast<const QHeaderView *>(w); header && header->model())
            for (int c = 0; c < header->count(); ++c)
                add(QStringLiteral("header %1").arg(c),
                    header->model()->headerData(c, header->orientation()).toString());
        if (const auto *tree = qobject_cast<const QTreeWidget *>(w)) {
            for (int c = 0; c < tree->columnCount(); ++c)
                add(QStringLiteral("heading %1").arg(c), tree->headerItem()->text(c));
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                for (int c = 0; c < tree->columnCount(); ++c)
                    add(QStringLiteral("row %1 %2").arg(i).arg(c), tree->topLevelItem(i)->text(c));
        }
    }
}

// The translations in the source tree, with their names ("tollivane_de.ts").
QStringList translationFiles() {
    const QDir folder(qEnvironmentVariable("TOLLIVANE_SOURCE_DIR") +
                      QStringLiteral("/translations"));
    QStringList files;
    for (const QString &name : folder.entryList({QStringLiteral("*.ts")}, QDir::Files))
        files << folder.filePath(name);
    return files;
}
} // namespace

class TestTranslations : public MainWindowFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void languageOfTheUser_data();
    void languageOfTheUser();
    void qtsOwnTextsAreGerman();
    void everyMessageIsFinished_data();
    void everyMessageIsFinished();
    void noEnglishIsLeftInTheWindowAndDialogs();
    void accessKeysStayUnique();

private:
    // The main window's menus, toolbars, tag tabs and status bar, and the dialogs the user
    // meets first, as the translators now installed make them.
    ShownTexts everythingShown();
    void installGerman() { QCOMPARE(installTranslations(*qApp), QStringLiteral("de")); }
    static void removeTranslations() {
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    ShownTexts m_german;
};

void TestTranslations::initTestCase() {
    QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));
    installGerman();
    m_german = everythingShown();
}

void TestTranslations::languageOfTheUser_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    const auto row = [](const char *name, const QStringList &languages, const char *language) {
        QTest::newRow(name) << languages << QString::fromLatin1(language);
    };
    row("German", {QStringLiteral("de-DE")}, "de");
    row("German without a country", {QStringLiteral("de")}, "de");
    row("Austrian German reads German", {QStringLiteral("de-AT")}, "de");
    row("English", {QStringLiteral("en-US")}, "");
    row("the C locale", {QStringLiteral("C")}, "");
    row("nothing set", {}, "");
    // The first language the program has: French is missing, so German.
    row("French, then German", {QStringLiteral("fr-FR"), QStringLiteral("de-DE")}, "de");
    // English first is the source texts, not a reason to fall back to German.
    row("English, then German", {QStringLiteral("en-GB"), QStringLiteral("de-DE")}, "");
    row("a language without a translation", {QStringLiteral("fr-FR")}, "");
}

void TestTranslations::languageOfTheUser() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(translationFor(uiLanguages), language);
}

void TestTranslations::qtsOwnTextsAreGerman() {
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
    // The buttons of the standard dialogs and message boxes.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

void TestTranslations::everyMessageIsFinished_data() {
    QTest::addColumn<QString>("file");
    const QStringList files = translationFiles();
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

void TestTranslations::everyMessageIsFinished() {
    QFETCH(QString, file);
    QFile ts(file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const auto placeholders = [](const QString &text) {
        QStringList found;
        for (const QRegularExpressionMatch &m : placeholder.globalMatch(text))
            found << m.captured();
        found.sort();
        return found;
    };
    const auto edges = [](const QString &text) {
        const qsizetype start =
            text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^\\s+"))).size();
        const qsizetype end =
            text.size() - QString(text).remove(QRegularExpression(QStringLiteral("\\s+$"))).size();
        return std::pair(text.left(start), text.right(end));
    };
    QStringList faults;
    QString context, source;
    int messages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++messages;
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString translation = xml.readElementText();
            const QString where = context + QStringLiteral(": \"") + source + QLatin1Char('"');
            if (!type.isEmpty() || translation.isEmpty())
                faults << where + QStringLiteral(" is ") +
                              (type.isEmpty() ? QStringLiteral("empty") : type);
            else if (placeholders(translation) != placeholders(source))
                faults << where + QStringLiteral(" fills in other places: ") + translation;
            else if (accessKeyCount(translation) != accessKeyCount(source))
                faults << where + QStringLiteral(" has other access keys: ") + translation;
            else if (edges(translation) != edges(source))
                faults << where + QStringLiteral(" starts or ends otherwise: \"") + translation +
                              QLatin1Char('"');
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

ShownTexts TestTranslations::everythingShown() {
    ShownTexts shown;
    prepare();
    start();
    const auto collect = [&](QDialog &dialog) {
        addWidgets(&dialog, dialog.objectName(), shown);
        dialog.reject();
        return dialog.result();
    };
    // File > New: Quick Start, and then a document, so that every menu is there.
    m_ui->dialogs << collect;
    trigger("mnuFNew");
    for (const QAction *entry : m_window->menuBar()->actions())
        if (entry->isVisible())
            addMenu(entry->menu(), entry->menu()->objectName(), shown);
    for (const QToolBar *bar : m_window->findChildren<QToolBar *>()) {
        for (const QAction *button : bar->actions())
            if (!button->isSeparator())
                shown.append({bar->objectName(),
                              button->objectName() + button->property("Key").toString(),
                              button->toolTip()});
    }
    for (const QTabBar *tabs : m_window->findChildren<QTabBar *>(QStringLiteral("tabTool")))
        for (int i = 0; i < tabs->count(); ++i)
            shown.append({tabs->objectName(), QString::number(i), tabs->tabText(i)});
    for (const QLabel *panel : m_window->statusBar()->findChildren<QLabel *>()) {
        shown.append({QStringLiteral("status"), panel->objectName() + QStringLiteral(" tip"),
                      panel->toolTip()});
        // The page's encoding and line ends, by the names of their standards.
        if (panel->objectName() != QLatin1String("encodingLabel") &&
            panel->objectName() != QLatin1String("lineEndsLabel"))
            shown.append({QStringLiteral("status"), panel->objectName(), panel->text()});
    }
    // The panels below the pages, also while they are closed.
    for (const char *name : {"findInFilesPanel", "problemsPanel"})
        if (const auto *panel = m_window->findChild<QDockWidget *>(QLatin1String(name)))
            addWidgets(panel, panel->objectName(), shown);
    // Preferences, every page; the link and image dialogs from the Tags menu.
    for (const char *command : {"mnuTPreference", "mnuTATag(0)", "mnuTATag(1)"}) {
        m_ui->dialogs << collect;
        trigger(command);
    }
    // The documents were never changed: closing asks nothing.
    tearDown();
    return shown;
}

void TestTranslations::noEnglishIsLeftInTheWindowAndDialogs() {
    removeTranslations();
    const ShownTexts english = everythingShown();
    installGerman();
    QCOMPARE(m_german.size(), english.size()); // the same texts in the same places
    QStringList leftOver;
    QSet<QString> groups;
    for (qsizetype i = 0; i < english.size(); ++i) {
        const Shown &en = english[i], &de = m_german[i];
        QCOMPARE(de.group + de.place, en.group + en.place);
        groups << en.group;
        if (de.text == en.text && !sameInGerman(en.text))
            leftOver << en.group + QLatin1Char(' ') + en.place + QStringLiteral(": ") + en.text;
    }
    QVERIFY2(leftOver.isEmpty(), qPrintable(leftOver.join(QLatin1Char('\n'))));
    // The menus and the dialogs were all reached.
    for (const char *group : {"mnuFile", "mnuEdit", "mnuTag", "mnuTool", "viewMenu", "mnuWindow",
                              "mnuHelp", "frmQuickStart", "frmPreference", "frmLink",
                              "frmImageSource", "findInFilesPanel", "problemsPanel"})
        QVERIFY2(groups.contains(QLatin1String(group)), group);
}

void TestTranslations::accessKeysStayUnique() {
    // Within a menu (its entries and the menus beside it on the bar) or a dialog, one key
    // reaches one thing.
    QHash<QString, QHash<QChar, QString>> taken;
    QStringList clashes;
    for (const Shown &s : std::as_const(m_german)) {
        if (s.place.endsWith(QLatin1String(" tip")) || s.place.endsWith(QLatin1String(" name")))
            continue;
        const QChar key = accessKeyOf(s.text);
        if (key.isNull())
            continue;
        // A menu's own title is taken on the menu bar, with the other menus' titles.
        const QString group = s.place == QLatin1String("title") && !s.group.contains(u'/')
                                  ? QStringLiteral("menu bar")
                                  : s.group;
        const QString before = taken[group].value(key);
        if (!before.isEmpty() && before != s.text)
            clashes << group + QStringLiteral(": ") + before + QStringLiteral(" and ") + s.text;
        taken[group].insert(key, s.text);
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    QVERIFY(taken.contains(QStringLiteral("menu bar")));
    QVERIFY(taken.contains(QStringLiteral("frmPreference")));
}

int main(int argc, char *argv[]) {
    // A German desktop session; set before Qt first reads the locale.
    qputenv("LANG", "de_DE.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
