// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spell/dictionaries.h"

#include "core/view/htmllexer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

// A language tag or a dictionary's code taken apart: "en_GB" and "en-gb" are both en, GB; the
// script of "zh-Hant-TW" is stepped over; what follows the territory is the variant.
struct Tag {
    QString language;  // lower case
    QString territory; // upper case, or empty
    QStringList variant;
};

// Any run of '-' or '_' splits the text, and empty pieces are dropped. "de_DE_frami" gives de, DE,
// [frami]; "zh-Hant-TW" gives zh, TW with the four-letter script dropped; "en_frami" gives en, no
// territory, [frami], since a territory must be two or three characters. Empty text gives an empty
// language, which callers treat as no match.
Tag parseTag(QStringView text) {
    static const QRegularExpression separators(QStringLiteral("[-_]"));
    QStringList parts = text.toString().split(separators, Qt::SkipEmptyParts);
    Tag tag;
    if (parts.isEmpty())
        return tag;
    tag.language = parts.takeFirst().toLower();
    if (!parts.isEmpty() && parts.first().size() == 4) // a script
        parts.removeFirst();
    if (!parts.isEmpty() && (parts.first().size() == 2 || parts.first().size() == 3))
        tag.territory = parts.takeFirst().toUpper();
    tag.variant = parts;
    return tag;
}

} // namespace

QStringList dictionaryFolders() {
    return {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell/dicts")};
}

QList<Dictionary> installedDictionaries(const QStringList &folders) {
    // A code must start with two or three lower-case letters, so a file such as "hyph_en_US.dic"
    // is passed over: "hyph" is four letters.
    static const QRegularExpression languageCode(QStringLiteral("^[a-z]{2,3}([_-][A-Za-z0-9]+)*$"));
    QList<Dictionary> found;
    // These are the codes already taken, so a code seen again in a later folder is skipped and the
    // earlier folder wins.
    QSet<QString> codes;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        const QStringList words = dir.entryList({QStringLiteral("*.dic")}, QDir::Files, QDir::Name);
        for (const QString &file : words) {
            // This drops the ".dic" extension: "en_US.dic" gives "en_US", whose affix file must be
            // "en_US.aff" in the same folder.
            const QString code = file.chopped(4);
            const QString affix = dir.filePath(code + QStringLiteral(".aff"));
            if (!languageCode.match(code).hasMatch() || codes.contains(code) ||
                !QFileInfo(affix).isFile())
                continue;
            codes.insert(code);
            found.append({code, dictionaryName(code), affix, dir.filePath(file)});
        }
    }
    // The code breaks ties between equal names, so the order does not depend on the order of the
    // folders.
    std::sort(found.begin(), found.end(), [](const Dictionary &a, const Dictionary &b) {
        return std::pair(a.name, a.code) < std::pair(b.name, b.code);
    });
    return found;
}

QString dictionaryName(const QString &code) {
    const Tag tag = parseTag(code);
    const QLocale::Language language = QLocale::codeToLanguage(tag.language);
    // AnyLanguage means Qt does not know the code, and C is not a language people read; both give
    // the code itself.
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return code;
    QString name = QLocale::languageToString(language);
    QStringList rest = tag.variant;
    if (!tag.territory.isEmpty()) {
        const QLocale::Territory territory = QLocale::codeToTerritory(tag.territory);
        // A territory Qt does not know is not lost: it goes in front of the variant, after the
        // language's name.
        if (territory != QLocale::AnyTerritory)
            name += QStringLiteral(" (") + QLocale::territoryToString(territory) + QLatin1Char(')');
        else
            rest.prepend(tag.territory);
    }
    if (!rest.isEmpty())
        name += QLatin1Char(' ') + rest.join(QLatin1Char(' '));
    return name;
}

QString matchDictionary(const QList<Dictionary> &installed, QStringView tagText,
                        const QLocale &preferred) {
    const Tag wanted = parseTag(tagText);
    if (wanted.language.isEmpty())
        return {};
    QList<std::pair<Tag, QString>> sameLanguage;
    for (const Dictionary &dictionary : installed) {
        Tag tag = parseTag(dictionary.code);
        if (tag.language == wanted.language)
            sameLanguage.append({std::move(tag), dictionary.code});
    }
    // Sorting by code makes each tier below pick the lowest code, so with en_AU and en_GB both
    // present, "en" alone falls to en_AU at the last tier.
    std::sort(sameLanguage.begin(), sameLanguage.end(),
              [](const auto &a, const auto &b) { return a.second < b.second; });
    const auto first = [&](auto test) -> QString {
        for (const auto &[tag, code] : sameLanguage)
            if (test(tag))
                return code;
        return {};
    };
    QString code;
    if (!wanted.territory.isEmpty())
        code = first(
            [&](const Tag &t) { return t.territory == wanted.territory && t.variant.isEmpty(); });
    // The same territory with a variant comes next: "de-DE" takes de_DE_frami when there is no
    // plain de_DE.
    if (code.isEmpty() && !wanted.territory.isEmpty())
        code = first([&](const Tag &t) { return t.territory == wanted.territory; });
    if (code.isEmpty())
        code = first([](const Tag &t) { return t.territory.isEmpty() && t.variant.isEmpty(); });
    if (code.isEmpty()) {
        // toUpper matches the upper case that parseTag gives territories, so a locale in Great
        // Britain picks en_GB for a page tagged "en".
        const QString territory = QLocale::territoryToCode(preferred.territory()).toUpper();
        code = first([&](const Tag &t) { return t.territory == territory; });
    }
    if (code.isEmpty())
        code = first([](const Tag &) { return true; });
    return code;
}

QString pageLanguage(QStringView head) {
    // Only the first 8192 characters are lexed, whatever the caller passes in.
    head = head.first(std::min<qsizetype>(head.size(), 8192));
    LexState state = PageStart;
    bool inHtml = false, langNamed = false;
    for (QStringView line : head.tokenize(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        QList<Span> spans;
        // The lexer's state is carried from line to line, so an html start tag spread over several
        // lines is still followed.
        state = lexLine(line, state, &spans);
        for (const Span &span : std::as_const(spans)) {
            const QStringView text = line.mid(span.start, span.length);
            switch (span.kind) {
            case SpanKind::TagName:
                // The lang of the root element only: a page that leaves out <html> has none.
                if (text.compare(u"html", Qt::CaseInsensitive) != 0)
                    return {};
                inHtml = true;
                break;
            case SpanKind::AttributeName:
                // This is set afresh at every attribute name, so the value of an attribute other
                // than lang is never taken.
                langNamed = inHtml && text.compare(u"lang", Qt::CaseInsensitive) == 0;
                break;
            case SpanKind::AttributeValue:
                if (langNamed) {
                    QStringView value = text;
                    // The value comes with its quotes when it has any; one leading and one
                    // trailing quote are taken off, then the spaces inside.
                    if (!value.isEmpty() && (value.front() == u'"' || value.front() == u'\''))
                        value = value.mid(1);
                    if (!value.isEmpty() && (value.back() == u'"' || value.back() == u'\''))
                        value.chop(1);
                    return value.trimmed().toString();
                }
                break;
            case SpanKind::Bracket:
                // The html start tag closed without a lang: nothing further in the page is looked
                // at.
                if (inHtml && text.endsWith(u'>'))
                    return {};
                break;
            default:
                break;
            }
        }
    }
    return {};
}

QString defaultDictionary(const QList<Dictionary> &installed, QStringView pageHead,
                          const QLocale &locale) {
    if (installed.isEmpty())
        return {};
    const QString language = pageLanguage(pageHead);
    // The page's tag is tried first, then the locale's name ("en_GB"), unless the locale is C; the
    // first of installed is used when neither finds a dictionary.
    QString code = language.isEmpty() ? QString() : matchDictionary(installed, language, locale);
    if (code.isEmpty() && locale.language() != QLocale::C)
        code = matchDictionary(installed, locale.name(), locale);
    return code.isEmpty() ? installed.first().code : code;
}
