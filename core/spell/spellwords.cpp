// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spell/spellwords.h"

#include <QChar>
#include <array>
#include <vector>

namespace {

// What a character (or a character reference) does to a word.
enum class Role : quint8 {
    WordChar,   // a letter, mark, digit or underscore: part of a word
    Apostrophe, // ' or U+2019: inside a word only with word characters on both sides
    Hyphen,     // - U+2010 U+2011: the same
    Joiner,     // a soft hyphen: part of the word, but not of what the dictionary reads
    Unknown,    // a named reference this file does not know: part of the word, which is skipped
    Separator,
};

struct Unit {
    Role role = Role::Separator;
    int length = 1;   // columns it takes in the line
    char32_t c = ' '; // what it stands for
};

Role roleOf(char32_t c) {
    if (c == '\'' || c == 0x2019)
        return Role::Apostrophe;
    if (c == '-' || c == 0x2010 || c == 0x2011)
        return Role::Hyphen;
    if (c == 0xAD)
        return Role::Joiner;
    if (c == '_' || QChar::isLetterOrNumber(c) || QChar::isMark(c))
        return Role::WordChar;
    return Role::Separator;
}

bool isAsciiAlnum(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

struct Named {
    const char16_t *name;
    char32_t c;
};
// The references a page's prose is likely to hold that are not letters with a diacritic (those
// are put together in letterReference). A reference missing here leaves its word unchecked.
constexpr Named NamedReferences[] = {
    {u"apos", '\''},    {u"rsquo", 0x2019},  {u"shy", 0xAD},      {u"szlig", 0xDF},
    {u"aelig", 0xE6},   {u"AElig", 0xC6},    {u"oelig", 0x153},   {u"OElig", 0x152},
    {u"oslash", 0xF8},  {u"Oslash", 0xD8},   {u"eth", 0xF0},      {u"ETH", 0xD0},
    {u"thorn", 0xFE},   {u"THORN", 0xDE},    {u"nbsp", 0xA0},     {u"ensp", 0x2002},
    {u"emsp", 0x2003},  {u"thinsp", 0x2009}, {u"amp", '&'},       {u"lt", '<'},
    {u"gt", '>'},       {u"quot", '"'},      {u"lsquo", 0x2018},  {u"ldquo", 0x201C},
    {u"rdquo", 0x201D}, {u"sbquo", 0x201A},  {u"bdquo", 0x201E},  {u"laquo", 0xAB},
    {u"raquo", 0xBB},   {u"lsaquo", 0x2039}, {u"rsaquo", 0x203A}, {u"ndash", 0x2013},
    {u"mdash", 0x2014}, {u"hellip", 0x2026}, {u"bull", 0x2022},   {u"middot", 0xB7},
    {u"copy", 0xA9},    {u"reg", 0xAE},      {u"trade", 0x2122},  {u"deg", 0xB0},
    {u"sect", 0xA7},    {u"para", 0xB6},     {u"times", 0xD7},    {u"divide", 0xF7},
    {u"iexcl", 0xA1},   {u"iquest", 0xBF},   {u"euro", 0x20AC},   {u"pound", 0xA3},
    {u"cent", 0xA2},    {u"yen", 0xA5},      {u"dagger", 0x2020}, {u"Dagger", 0x2021},
    {u"minus", 0x2212}, {u"plusmn", 0xB1},   {u"frac12", 0xBD},   {u"frac14", 0xBC},
    {u"frac34", 0xBE},  {u"prime", 0x2032},  {u"Prime", 0x2033},
};

// eacute, Uuml, ccedil, scaron...: a letter and the name of its diacritic, put together as one
// character where Unicode has one.
char32_t letterReference(QStringView name) {
    struct Mark {
        const char16_t *suffix;
        char16_t combining;
    };
    static constexpr Mark Marks[] = {{u"grave", 0x300}, {u"acute", 0x301}, {u"circ", 0x302},
                                     {u"tilde", 0x303}, {u"uml", 0x308},   {u"ring", 0x30A},
                                     {u"cedil", 0x327}, {u"caron", 0x30C}};
    if (name.size() < 4 || !QChar::isLetter(name[0].unicode()) || name[0].unicode() > 'z')
        return 0;
    for (const Mark &mark : Marks) {
        if (name.mid(1) != QStringView(mark.suffix))
            continue;
        const QString composed =
            (QString(name[0]) + QChar(mark.combining)).normalized(QString::NormalizationForm_C);
        return composed.size() == 1 ? composed[0].unicode() : 0;
    }
    return 0;
}

// The reference that starts at from ('&') and ends before to, read as the lexer reads one.
std::optional<Unit> referenceAt(QStringView line, int from, int to) {
    int k = from + 1;
    const bool numeric = k < to && line[k] == u'#';
    const bool hex = numeric && k + 1 < to && (line[k + 1] == u'x' || line[k + 1] == u'X');
    k += numeric + hex;
    const int nameStart = k;
    while (k < to && k - from < 40 && isAsciiAlnum(line[k].unicode()))
        ++k;
    if (k == nameStart || k >= to || line[k] != u';')
        return std::nullopt;
    const QStringView name = line.mid(nameStart, k - nameStart);
    Unit unit;
    unit.length = k + 1 - from;
    if (numeric) {
        bool ok = false;
        const uint value = name.toUInt(&ok, hex ? 16 : 10);
        unit.c = ok && value <= 0x10FFFF ? char32_t(value) : 0xFFFD;
        unit.role = roleOf(unit.c);
        return unit;
    }
    for (const Named &named : NamedReferences) {
        if (name == QStringView(named.name)) {
            unit.c = named.c;
            unit.role = roleOf(unit.c);
            return unit;
        }
    }
    unit.c = letterReference(name);
    unit.role = unit.c ? Role::WordChar : Role::Unknown;
    return unit;
}

Unit unitAt(QStringView line, int i, int to, bool references) {
    const char16_t c = line[i].unicode();
    if (c == u'&' && references)
        if (const auto reference = referenceAt(line, i, to))
            return *reference;
    Unit unit;
    unit.c = c;
    if (QChar::isHighSurrogate(c) && i + 1 < to && QChar::isLowSurrogate(line[i + 1].unicode())) {
        unit.c = QChar::surrogateToUcs4(c, line[i + 1].unicode());
        unit.length = 2;
    }
    unit.role = roleOf(unit.c);
    return unit;
}

// Scripts written without spaces between words: a run of them is a sentence, not a word.
bool isUnspacedScript(char32_t c) {
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
    case QChar::Script_Yi:
        return true;
    default:
        return false;
    }
}

bool isSpace(char16_t c) {
    return c == ' ' || c == '\t' || (c > 0x7F && QChar::isSpace(c));
}

bool looksLikeAddress(QStringView piece) {
    if (piece.contains(u"://") || piece.contains(u'@'))
        return true;
    qsizetype lead = 0;
    while (lead < piece.size() && QStringView(u"([{\"'<\u201C\u2018\u00AB").contains(piece[lead]))
        ++lead;
    const QStringView bare = piece.mid(lead);
    if (bare.startsWith(u'/') || bare.startsWith(u'~') ||
        bare.startsWith(u"www.", Qt::CaseInsensitive))
        return true;
    for (qsizetype k = 1; k + 1 < piece.size(); ++k)
        if (piece[k] == u'.' && piece[k - 1].isLetterOrNumber() && piece[k + 1].isLetterOrNumber())
            return true;
    return false;
}

// An abbreviation in capitals, its plural and possessive too: "HTML", "PDFs", "NASA's".
bool isCapitals(QStringView word) {
    if (word.endsWith(u's'))
        word.chop(word.size() > 2 &&
                          (word[word.size() - 2] == u'\'' || word[word.size() - 2] == QChar(0x2019))
                      ? 2
                      : 1);
    int upper = 0;
    for (QChar c : word) {
        if (c.isLower())
            return false;
        upper += c.isUpper();
    }
    return upper > 1;
}

// The words of [from, to) of line, appended to words.
void addWords(QStringView line, int from, int to, bool references, QList<SpellWord> &words) {
    int i = from;
    while (i < to) {
        // One space-separated piece at a time: an address is skipped whole.
        while (i < to && isSpace(line[i].unicode()))
            ++i;
        int pieceEnd = i;
        while (pieceEnd < to && !isSpace(line[pieceEnd].unicode()))
            ++pieceEnd;
        if (i == pieceEnd || looksLikeAddress(line.mid(i, pieceEnd - i))) {
            i = pieceEnd;
            continue;
        }
        while (i < pieceEnd) {
            Unit unit = unitAt(line, i, pieceEnd, references);
            if (unit.role != Role::WordChar && unit.role != Role::Unknown) {
                i += unit.length;
                continue;
            }
            SpellWord word;
            word.start = i;
            bool skipped = false;
            int end = i;
            while (true) {
                if (unit.role == Role::WordChar || unit.role == Role::Unknown) {
                    skipped = skipped || unit.role == Role::Unknown || unit.c == '_' ||
                              QChar::isNumber(unit.c) || isUnspacedScript(unit.c);
                    word.text += QChar::fromUcs4(unit.c);
                    end = i + unit.length;
                } else if (unit.role == Role::Apostrophe || unit.role == Role::Hyphen) {
                    const int next = i + unit.length;
                    const Role after = next < pieceEnd
                                           ? unitAt(line, next, pieceEnd, references).role
                                           : Role::Separator;
                    if (after != Role::WordChar && after != Role::Unknown)
                        break;
                    if (unit.role == Role::Hyphen)
                        word.text += QLatin1Char('-');
                    else
                        word.text += QChar::fromUcs4(unit.c);
                } else if (unit.role != Role::Joiner) {
                    break;
                }
                i += unit.length;
                if (i >= pieceEnd)
                    break;
                unit = unitAt(line, i, pieceEnd, references);
            }
            word.length = end - word.start;
            const bool capitals = isCapitals(word.text);
            if (!skipped && !capitals && word.text.size() <= 64)
                words.append(std::move(word));
        }
    }
}

// Whether a line that starts in state starts inside a tag. The lexer's state is its own; what
// it makes of a ">" tells: the end of a tag, part of a value, or text.
bool startsInTag(LexState state) {
    QList<Span> spans;
    lexLine(u">", state, &spans);
    return !spans.isEmpty() &&
           (spans[0].kind == SpanKind::Bracket || spans[0].kind == SpanKind::AttributeValue);
}

// Reads the line's spans; hands each checked region to found (when given) and returns whether
// the line ends inside a tag whose last attribute named holds prose.
bool scan(QStringView line, LexState state, bool checkedAttribute,
          const std::function<void(int from, int to, bool references)> &found) {
    QList<Span> spans;
    lexLine(line, state, &spans);
    bool inTag = startsInTag(state);
    int textStart = -1; // text content runs over references
    const auto endText = [&](int at) {
        if (textStart >= 0 && found)
            found(textStart, at, true);
        textStart = -1;
    };
    int at = 0;
    for (const Span &span : std::as_const(spans)) {
        if (span.start > at && !inTag && textStart < 0)
            textStart = at;
        if (span.kind == SpanKind::Entity && !inTag) {
            if (textStart < 0)
                textStart = span.start;
        } else {
            endText(span.start);
        }
        switch (span.kind) {
        case SpanKind::Bracket:
            inTag = line[span.start + span.length - 1] != u'>';
            checkedAttribute = false;
            break;
        case SpanKind::TagName:
            checkedAttribute = false;
            break;
        case SpanKind::AttributeName:
            checkedAttribute = isCheckedAttribute(line.mid(span.start, span.length));
            break;
        case SpanKind::AttributeValue:
            if (checkedAttribute && found)
                found(span.start, span.start + span.length, true);
            break;
        case SpanKind::Comment:
            if (found)
                found(span.start, span.start + span.length, false);
            break;
        default:
            break;
        }
        at = span.start + span.length;
    }
    if (at < line.size() && !inTag && textStart < 0)
        textStart = at;
    endText(int(line.size()));
    return inTag && checkedAttribute;
}

} // namespace

bool isCheckedAttribute(QStringView name) {
    static constexpr std::array<QStringView, 6> Names = {
        u"title", u"alt", u"placeholder", u"label", u"aria-label", u"aria-description"};
    for (QStringView checked : Names)
        if (name.compare(checked, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

SpellLine spellWords(QStringView line, LexState state, bool startsInCheckedAttribute) {
    SpellLine result;
    result.endsInCheckedAttribute =
        scan(line, state, startsInCheckedAttribute, [&](int from, int to, bool references) {
            addWords(line, from, to, references, result.words);
        });
    return result;
}

bool startsInCheckedAttribute(LexState state,
                              const std::function<std::optional<LexedLine>(int above)> &lineAbove,
                              int maxLines) {
    if (!startsInTag(state))
        return false;
    std::vector<LexedLine> above; // nearest first
    for (int k = 1; k <= maxLines; ++k) {
        std::optional<LexedLine> line = lineAbove(k);
        if (!line)
            break;
        const bool opensHere = !startsInTag(line->state);
        above.push_back(std::move(*line));
        if (opensHere) {
            bool checked = false;
            for (auto it = above.rbegin(); it != above.rend(); ++it)
                checked = scan(it->text, it->state, checked, {});
            return checked;
        }
    }
    return false;
}
