// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/html/completion.h"

#include "core/html/linetags.h"
#include "core/html/vocabulary.h"

#include <QSet>
#include <algorithm>

namespace {

// Only a space or a tab counts as blank here, so a caret after a newline or another kind of space
// does not start an attribute name.
bool isBlankChar(QChar c) {
    return c == u' ' || c == u'\t';
}

// A name typed in upper case (at least one letter, none in lower case).
bool isUpperCase(QStringView name) {
    // A name needs at least one letter and no lower-case one: "TD2" gives true, while "Td", "123"
    // and an empty name give false.
    bool letter = false;
    for (QChar c : name) {
        if (c.isLower())
            return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

// Only ever raises the case. A vocabulary name is otherwise shown exactly as the table writes it.
QString cased(const QString &name, bool upper) {
    return upper ? name.toUpper() : name;
}

// How a reference's characters show in the list: as themselves, a lone combining mark on a
// dotted circle, and blanks and invisible characters by their code points.
QString shownCharacters(const QString &characters) {
    // If any character is blank, a control or a format character, the whole string is shown as
    // code points. A lone tab, for example, shows as "U+0009". The width of 4 is a minimum, so a
    // point above FFFF gets more digits.
    bool invisible = false;
    for (QChar c : characters) {
        const QChar::Category category = c.category();
        invisible = invisible || c.isSpace() || category == QChar::Other_Control ||
                    category == QChar::Other_Format;
    }
    if (invisible) {
        QStringList points;
        for (char32_t code : characters.toUcs4())
            points << QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
        return points.join(u' ');
    }
    // A combining mark first in the string is drawn on a dotted circle so it has a base to sit on.
    if (characters.at(0).isMark())
        return QChar(0x25CC) + characters;
    return characters;
}

// The entries of the references that end in a semicolon, made once.
const QList<CompletionEntry> &referenceEntries() {
    // Built once, on first use. The vocabulary's order is kept, and references without a semicolon
    // are left out.
    static const QList<CompletionEntry> entries = [] {
        QList<CompletionEntry> list;
        for (const CharacterReference &reference : HtmlVocabulary::characterReferences())
            if (reference.name.endsWith(u';'))
                list << CompletionEntry{reference.name, u'&' + reference.name,
                                        shownCharacters(reference.characters),
                                        int(reference.name.size())};
        // The references people write by hand all the time come first of those that fit:
        // "&am" means &amp; far more often than &amacr;.
        static const QStringList common{
            QStringLiteral("amp;"),    QStringLiteral("lt;"),    QStringLiteral("gt;"),
            QStringLiteral("quot;"),   QStringLiteral("apos;"),  QStringLiteral("nbsp;"),
            QStringLiteral("copy;"),   QStringLiteral("reg;"),   QStringLiteral("trade;"),
            QStringLiteral("hellip;"), QStringLiteral("mdash;"), QStringLiteral("ndash;"),
            QStringLiteral("laquo;"),  QStringLiteral("raquo;"), QStringLiteral("euro;")};
        // The partition is stable, so the common references keep their table order among
        // themselves, not the order of the list above. All the others also keep their table order
        // behind them.
        std::stable_partition(list.begin(), list.end(), [](const CompletionEntry &entry) {
            return common.contains(entry.text);
        });
        return list;
    }();
    return entries;
}

void addReferences(Completion &out) {
    // All of them: the list made once, shared rather than copied.
    if (out.prefix.isEmpty()) {
        out.entries = referenceEntries();
        return;
    }
    // Exact-case matches come first and the rest follow. With a prefix "Ag", for instance, Agrave;
    // would come before agrave; if both are in the table.
    QList<CompletionEntry> other;
    for (const CompletionEntry &entry : referenceEntries()) {
        if (!entry.text.startsWith(out.prefix, Qt::CaseInsensitive))
            continue;
        if (entry.text.startsWith(out.prefix))
            out.entries << entry;
        else
            other << entry;
    }
    out.entries << other;
}

// An end-tag entry's text gets a ">" unless one already follows the caret, and its caret lands
// past that ">". offered holds lower-cased names, so each element appears once: first the parent,
// then its usual children, then every other element.
void addElements(Completion &out, QStringView after, QStringView parent) {
    const HtmlVocabulary &vocabulary = HtmlVocabulary::instance();
    const bool upper = out.prefix.isEmpty() ? isUpperCase(parent) : isUpperCase(out.prefix);
    const bool endTag = out.kind == CompletionKind::EndTagName;
    const QString close = endTag && !after.startsWith(u'>') ? QStringLiteral(">") : QString();
    QSet<QString> offered;
    auto add = [&](const QString &name) {
        out.entries << CompletionEntry{name + close, name, QString(),
                                       int(name.size() + close.size())};
        offered << name.toLower();
    };
    // This skips a child name the vocabulary does not know (null), obsolete elements, void
    // elements for an end tag, names not starting with the prefix, and names already offered.
    auto addElement = [&](const HtmlElement *element) {
        if (element && !element->obsolete && !(endTag && element->isVoid) &&
            element->name.startsWith(out.prefix, Qt::CaseInsensitive) &&
            !offered.contains(element->name))
            add(cased(element->name, upper));
    };
    // An end tag most likely ends the element it is in, as that element writes its name;
    // a start tag most likely opens what that element usually holds.
    if (endTag && !parent.isEmpty() && parent.startsWith(out.prefix, Qt::CaseInsensitive))
        add(parent.toString());
    // The parent is looked up ignoring case, so "TABLE" finds table's children.
    if (const HtmlElement *inside = parent.isEmpty() ? nullptr : vocabulary.element(parent))
        for (const QString &child : inside->children)
            addElement(vocabulary.element(child));
    // Every element in vocabulary order, after the ones above.
    for (const HtmlElement &element : vocabulary.elements())
        addElement(&element);
}

// The order is attributesOf's: own, then global, with event handlers last. present is compared
// ignoring case. A value-taking attribute with no "=" after the caret becomes name="" with the
// caret between the quotes: "href" gives href="" with caret 6.
void addAttributes(Completion &out, QStringView after, const QStringList &present) {
    const bool upper = out.prefix.isEmpty() ? isUpperCase(out.element) : isUpperCase(out.prefix);
    for (const HtmlAttribute *attribute : HtmlVocabulary::instance().attributesOf(out.element)) {
        if (!attribute->name.startsWith(out.prefix, Qt::CaseInsensitive) ||
            present.contains(attribute->name, Qt::CaseInsensitive))
            continue;
        const QString name = cased(attribute->name, upper);
        if (attribute->isBoolean() || after.startsWith(u'='))
            out.entries << CompletionEntry{name, name, QString(), int(name.size())};
        else
            out.entries << CompletionEntry{name + QStringLiteral("=\"\""), name, QString(),
                                           int(name.size()) + 2};
    }
}

// An attribute unknown for the element (or for any element) offers nothing. Values come in table
// order and match the prefix ignoring case.
void addValues(Completion &out) {
    const HtmlAttribute *attribute =
        HtmlVocabulary::instance().attribute(out.element, out.attribute);
    if (!attribute)
        return;
    for (const QString &value : attribute->values)
        if (value.startsWith(out.prefix, Qt::CaseInsensitive))
            out.entries << CompletionEntry{value, value, QString(), int(value.size())};
}

// The names of the attributes in the rest of a tag after the caret, up to its first >.
QStringList attributesAfter(QStringView after, LexState state) {
    // The lexer starts in the caret's state, so the text after the caret reads as the rest of the
    // same tag.
    const qsizetype end = after.indexOf(u'>');
    QList<Span> spans;
    lexLine(end < 0 ? after : after.first(end), state, &spans);
    QStringList names;
    for (const Span &span : std::as_const(spans))
        if (span.kind == SpanKind::AttributeName)
            names << after.mid(span.start, span.length).toString();
    return names;
}

} // namespace

// A column outside the line returns kind None with no entries.
Completion completionAt(QStringView line, int column, LexState lineStart, QStringView parent) {
    Completion out;
    if (column < 0 || column > line.size())
        return out;
    const QStringView before = line.first(column);
    const QStringView after = line.mid(column);
    // Only the text before the caret is lexed, so found.after is the state at the caret.
    const LineTags found = tagsOfLine(before, lineStart);
    const LexPlace place = placeOf(found.after);
    const QList<Span> &spans = found.spans;
    // True when the last span is of that kind and ends exactly at the caret, that is, the caret is
    // touching its end.
    auto lastIs = [&](SpanKind kind) {
        return !spans.isEmpty() && spans.last().kind == kind &&
               spans.last().start + spans.last().length == column;
    };
    // The entries replace [start, column), and the prefix is the text typed there so far.
    auto take = [&](CompletionKind kind, int start) {
        out.kind = kind;
        out.start = start;
        out.end = column;
        out.prefix = before.mid(start).toString();
    };

    // The tag the caret is in, when its name is on this line.
    const LineTag *tag = nullptr;
    // A tag still open at the caret. It stays null when the tag's name lies on a line above or
    // every tag on the line is already ended.
    if (!found.tags.isEmpty() && found.tags.last().end < 0)
        tag = &found.tags.last();
    const bool inTag =
        place == LexPlace::Tag || place == LexPlace::BeforeValue || place == LexPlace::QuotedValue;
    if (inTag && tag)
        out.element = before.mid(tag->nameStart, tag->nameLength).toString();

    // Right after "<" or "</", the prefix is empty and every fitting element is listed.
    if (place == LexPlace::Text) {
        if (before.endsWith(u"</")) {
            take(CompletionKind::EndTagName, column);
            addElements(out, after, parent);
        } else if (before.endsWith(u'<')) {
            take(CompletionKind::ElementName, column);
            addElements(out, after, parent);
        } else {
            // This reads back over at most 40 ASCII letters and digits. The reference must then
            // start with a letter: "a &co" gives prefix "co", while "&1" or "&#3" offer nothing.
            int k = column;
            while (k > 0 && column - k < 40 && before[k - 1].unicode() < 0x80 &&
                   before[k - 1].isLetterOrNumber())
                --k;
            if (k > 0 && before[k - 1] == u'&' && (k == column || before[k].isLetter())) {
                take(CompletionKind::CharacterReference, k);
                addReferences(out);
            }
        }
        // Text never reaches the tag cases below.
        return out;
    }
    // Outside a tag nothing is offered. In an end tag, something is offered only while its name is
    // being typed.
    if (!inTag || (tag && tag->closing && !lastIs(SpanKind::TagName)))
        return out;

    // This replaces the whole name typed so far ("<di" gives prefix "di"). The element is cleared
    // because it is the thing being chosen.
    if (lastIs(SpanKind::TagName)) {
        take(tag->closing ? CompletionKind::EndTagName : CompletionKind::ElementName,
             spans.last().start);
        out.element.clear();
        addElements(out, after, parent);
    } else if (place == LexPlace::Tag && (lastIs(SpanKind::AttributeName) ||
                                          (column > 0 && isBlankChar(before[column - 1])))) {
        // Either a name is being typed, or a blank in the tag starts a new one at the caret.
        take(CompletionKind::AttributeName,
             lastIs(SpanKind::AttributeName) ? spans.last().start : column);
        // The attributes after the caret, plus those before it on this line, are collected. Only
        // names after the tag's name and before the one being typed count, so the name being typed
        // never hides itself.
        QStringList present = attributesAfter(after, found.after);
        const int from = tag ? tag->nameStart : 0;
        for (const Span &span : spans)
            if (span.kind == SpanKind::AttributeName && span.start > from && span.start < out.start)
                present << before.mid(span.start, span.length).toString();
        addAttributes(out, after, present);
    } else if (lastIs(SpanKind::AttributeValue) && spans.size() >= 2 &&
               spans[spans.size() - 2].kind == SpanKind::AttributeName) {
        // A value's span starts at its quote when it is quoted.
        const Span &value = spans.last();
        const bool quoted = before[value.start] == u'"' || before[value.start] == u'\'';
        // A quoted value ended by its quote is complete; one begun on a line above has no
        // attribute on this line.
        if (quoted != (place == LexPlace::QuotedValue))
            return out;
        // Starts past the opening quote.
        int start = value.start + (quoted ? 1 : 0);
        // In a list of tokens (rel="icon |"), the token being typed.
        for (int k = column; k > start; --k)
            if (isBlankChar(before[k - 1])) {
                start = k;
                break;
            }
        const Span &name = spans[spans.size() - 2];
        out.attribute = before.mid(name.start, name.length).toString();
        // take must come before addValues, which filters by the prefix it sets.
        take(CompletionKind::AttributeValue, start);
        addValues(out);
    }
    return out;
}
