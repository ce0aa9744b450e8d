// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/documents/charset.h"

#include <QList>
#include <QMutex>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <map>
#include <memory>

namespace {
// The bytes from 0x80 to 0x9F in Windows-1252; the rest of the upper half is Latin-1.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The labels by which browsers know the single-byte sets, and the name each stands for.
struct Label {
    // Lower case throughout, since charsetNameForLabel compares the entries with a lowered label.
    const char *label;
    // The name passed to byName and on to the system's converters; many labels share one name.
    const char *name;
};
// charsetNameForLabel takes the first matching label, and singleByteCharsetNames keeps each name
// once, in the order first met here; "ascii" and the ISO-8859-1 labels all give Windows-1252.
constexpr Label Labels[] = {
    {"866", "IBM866"},
    {"cp866", "IBM866"},
    {"csibm866", "IBM866"},
    {"ibm866", "IBM866"},
    {"csisolatin2", "ISO-8859-2"},
    {"iso-8859-2", "ISO-8859-2"},
    {"iso-ir-101", "ISO-8859-2"},
    {"iso8859-2", "ISO-8859-2"},
    {"iso88592", "ISO-8859-2"},
    {"iso_8859-2", "ISO-8859-2"},
    {"iso_8859-2:1987", "ISO-8859-2"},
    {"l2", "ISO-8859-2"},
    {"latin2", "ISO-8859-2"},
    {"csisolatin3", "ISO-8859-3"},
    {"iso-8859-3", "ISO-8859-3"},
    {"iso-ir-109", "ISO-8859-3"},
    {"iso8859-3", "ISO-8859-3"},
    {"iso88593", "ISO-8859-3"},
    {"iso_8859-3", "ISO-8859-3"},
    {"iso_8859-3:1988", "ISO-8859-3"},
    {"l3", "ISO-8859-3"},
    {"latin3", "ISO-8859-3"},
    {"csisolatin4", "ISO-8859-4"},
    {"iso-8859-4", "ISO-8859-4"},
    {"iso-ir-110", "ISO-8859-4"},
    {"iso8859-4", "ISO-8859-4"},
    {"iso88594", "ISO-8859-4"},
    {"iso_8859-4", "ISO-8859-4"},
    {"iso_8859-4:1988", "ISO-8859-4"},
    {"l4", "ISO-8859-4"},
    {"latin4", "ISO-8859-4"},
    {"csisolatincyrillic", "ISO-8859-5"},
    {"cyrillic", "ISO-8859-5"},
    {"iso-8859-5", "ISO-8859-5"},
    {"iso-ir-144", "ISO-8859-5"},
    {"iso8859-5", "ISO-8859-5"},
    {"iso88595", "ISO-8859-5"},
    {"iso_8859-5", "ISO-8859-5"},
    {"iso_8859-5:1988", "ISO-8859-5"},
    {"arabic", "ISO-8859-6"},
    {"asmo-708", "ISO-8859-6"},
    {"csiso88596e", "ISO-8859-6"},
    {"csiso88596i", "ISO-8859-6"},
    {"csisolatinarabic", "ISO-8859-6"},
    {"ecma-114", "ISO-8859-6"},
    {"iso-8859-6", "ISO-8859-6"},
    {"iso-8859-6-e", "ISO-8859-6"},
    {"iso-8859-6-i", "ISO-8859-6"},
    {"iso-ir-127", "ISO-8859-6"},
    {"iso8859-6", "ISO-8859-6"},
    {"iso88596", "ISO-8859-6"},
    {"iso_8859-6", "ISO-8859-6"},
    {"iso_8859-6:1987", "ISO-8859-6"},
    {"csisolatingreek", "ISO-8859-7"},
    {"ecma-118", "ISO-8859-7"},
    {"elot_928", "ISO-8859-7"},
    {"greek", "ISO-8859-7"},
    {"greek8", "ISO-8859-7"},
    {"iso-8859-7", "ISO-8859-7"},
    {"iso-ir-126", "ISO-8859-7"},
    {"iso8859-7", "ISO-8859-7"},
    {"iso88597", "ISO-8859-7"},
    {"iso_8859-7", "ISO-8859-7"},
    {"iso_8859-7:1987", "ISO-8859-7"},
    {"sun_eu_greek", "ISO-8859-7"},
    {"csiso88598e", "ISO-8859-8"},
    {"csisolatinhebrew", "ISO-8859-8"},
    {"hebrew", "ISO-8859-8"},
    {"iso-8859-8", "ISO-8859-8"},
    {"iso-8859-8-e", "ISO-8859-8"},
    {"iso-ir-138", "ISO-8859-8"},
    {"iso8859-8", "ISO-8859-8"},
    {"iso88598", "ISO-8859-8"},
    {"iso_8859-8", "ISO-8859-8"},
    {"iso_8859-8:1988", "ISO-8859-8"},
    {"visual", "ISO-8859-8"},
    {"csiso88598i", "ISO-8859-8"}, // the logical order differs from the visual in display only
    {"iso-8859-8-i", "ISO-8859-8"},
    {"logical", "ISO-8859-8"},
    {"csisolatin6", "ISO-8859-10"},
    {"iso-8859-10", "ISO-8859-10"},
    {"iso-ir-157", "ISO-8859-10"},
    {"iso8859-10", "ISO-8859-10"},
    {"iso885910", "ISO-8859-10"},
    {"l6", "ISO-8859-10"},
    {"latin6", "ISO-8859-10"},
    {"iso-8859-13", "ISO-8859-13"},
    {"iso8859-13", "ISO-8859-13"},
    {"iso885913", "ISO-8859-13"},
    {"iso-8859-14", "ISO-8859-14"},
    {"iso8859-14", "ISO-8859-14"},
    {"iso885914", "ISO-8859-14"},
    {"csisolatin9", "ISO-8859-15"},
    {"iso-8859-15", "ISO-8859-15"},
    {"iso8859-15", "ISO-8859-15"},
    {"iso885915", "ISO-8859-15"},
    {"iso_8859-15", "ISO-8859-15"},
    {"l9", "ISO-8859-15"},
    {"latin9", "ISO-8859-15"},
    {"iso-8859-16", "ISO-8859-16"},
    {"cskoi8r", "KOI8-R"},
    {"koi", "KOI8-R"},
    {"koi8", "KOI8-R"},
    {"koi8-r", "KOI8-R"},
    {"koi8_r", "KOI8-R"},
    {"koi8-ru", "KOI8-U"},
    {"koi8-u", "KOI8-U"},
    {"csmacintosh", "macintosh"},
    {"mac", "macintosh"},
    {"macintosh", "macintosh"},
    {"x-mac-roman", "macintosh"},
    {"dos-874", "Windows-874"},
    {"iso-8859-11", "Windows-874"},
    {"iso8859-11", "Windows-874"},
    {"iso885911", "Windows-874"},
    {"tis-620", "Windows-874"},
    {"windows-874", "Windows-874"},
    {"cp1250", "Windows-1250"},
    {"windows-1250", "Windows-1250"},
    {"x-cp1250", "Windows-1250"},
    {"cp1251", "Windows-1251"},
    {"windows-1251", "Windows-1251"},
    {"x-cp1251", "Windows-1251"},
    {"ansi_x3.4-1968", "Windows-1252"},
    {"ascii", "Windows-1252"},
    {"cp1252", "Windows-1252"},
    {"cp819", "Windows-1252"},
    {"csisolatin1", "Windows-1252"},
    {"ibm819", "Windows-1252"},
    {"iso-8859-1", "Windows-1252"},
    {"iso-ir-100", "Windows-1252"},
    {"iso8859-1", "Windows-1252"},
    {"iso88591", "Windows-1252"},
    {"iso_8859-1", "Windows-1252"},
    {"iso_8859-1:1987", "Windows-1252"},
    {"l1", "Windows-1252"},
    {"latin1", "Windows-1252"},
    {"us-ascii", "Windows-1252"},
    {"windows-1252", "Windows-1252"},
    {"x-cp1252", "Windows-1252"},
    {"cp1253", "Windows-1253"},
    {"windows-1253", "Windows-1253"},
    {"x-cp1253", "Windows-1253"},
    {"cp1254", "Windows-1254"},
    {"csisolatin5", "Windows-1254"},
    {"iso-8859-9", "Windows-1254"},
    {"iso-ir-148", "Windows-1254"},
    {"iso8859-9", "Windows-1254"},
    {"iso88599", "Windows-1254"},
    {"iso_8859-9", "Windows-1254"},
    {"iso_8859-9:1989", "Windows-1254"},
    {"l5", "Windows-1254"},
    {"latin5", "Windows-1254"},
    {"windows-1254", "Windows-1254"},
    {"x-cp1254", "Windows-1254"},
    {"cp1255", "Windows-1255"},
    {"windows-1255", "Windows-1255"},
    {"x-cp1255", "Windows-1255"},
    {"cp1256", "Windows-1256"},
    {"windows-1256", "Windows-1256"},
    {"x-cp1256", "Windows-1256"},
    {"cp1257", "Windows-1257"},
    {"windows-1257", "Windows-1257"},
    {"x-cp1257", "Windows-1257"},
    {"cp1258", "Windows-1258"},
    {"windows-1258", "Windows-1258"},
    {"x-cp1258", "Windows-1258"},
    {"x-mac-cyrillic", "x-mac-cyrillic"},
    {"x-mac-ukrainian", "x-mac-cyrillic"},
};

// Vertical tab is not among these blanks, so it counts as part of a name or value.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// ASCII letters only; where char is signed, a byte from 0x80 up is negative and fails both ranges,
// so "<" before such a byte is not a tag.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Only A to Z are changed; every byte from 0x80 up stays as it is.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// False when fewer than word.size() bytes remain from at, which keeps sliced inside the bytes.
bool startsWithNoCase(QByteArrayView bytes, qsizetype at, QByteArrayView word) {
    return bytes.size() - at >= word.size() &&
           bytes.sliced(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// One attribute of a tag in the page's first bytes, read as browsers read it while they look
// for the charset; false at the end of the tag (or of the bytes).
bool nextAttribute(QByteArrayView head, qsizetype &i, QByteArray &name, QByteArray &value) {
    const qsizetype n = head.size();
    name.clear();
    value.clear();
    // A slash between attributes is passed over like a blank, so "<meta/charset=x>" yields
    // charset.
    while (i < n && (isSpace(head[i]) || head[i] == '/'))
        ++i;
    // i stays on the '>', so the caller's scan goes on from the end of the tag.
    if (i >= n || head[i] == '>')
        return false;
    for (;; ++i) {
        if (i >= n)
            return false;
        const char c = head[i];
        // An '=' before any name character becomes part of the name instead: "=x" reads as the
        // name "=x" with no value.
        if (c == '=' && !name.isEmpty())
            break;
        // After blanks, an '=' still gives the name a value; anything else means the attribute has
        // none, and i is left on the next name.
        if (isSpace(c)) {
            while (i < n && isSpace(head[i]))
                ++i;
            if (i >= n || head[i] != '=')
                return i < n;
            break;
        }
        // A valueless name ends at '/' or '>'; i stays there for the next call to skip or stop at.
        if (c == '/' || c == '>')
            return true;
        // Lowered, so "HTTP-EQUIV" matches "http-equiv" in metaCharset.
        name += lower(c);
    }
    ++i; // the '='
    while (i < n && isSpace(head[i]))
        ++i;
    if (i >= n)
        return false;
    // A quoted value runs to the same quote even across a '>' or a line break, and is lowered
    // whole; with no closing quote the bytes are done and false ends the tag.
    if (head[i] == '"' || head[i] == '\'') {
        const char quote = head[i];
        const qsizetype end = head.indexOf(quote, i + 1);
        if (end < 0)
            return false;
        value = head.sliced(i + 1, end - i - 1).toByteArray().toLower();
        i = end + 1;
        return true;
    }
    // "name=>" gives an empty value, and i stays on the '>' so the next call reports the end of
    // the tag.
    if (head[i] == '>')
        return true;
    // An unquoted value ends at a blank or '>'; a quote inside it is kept as a character.
    while (i < n && !isSpace(head[i]) && head[i] != '>')
        value += lower(head[i++]);
    // False when the bytes run out mid-value, so an attribute cut off by the 1024-byte limit is
    // not taken.
    return i < n;
}

// The charset named in a Content-Type value ("text/html; charset=koi8-r").
QByteArray charsetInContent(QByteArrayView content) {
    qsizetype i = 0;
    const qsizetype n = content.size();
    for (;;) {
        // The search is case-sensitive, but the content value reaching here was lowered by
        // nextAttribute, so "Charset=" is found too.
        const qsizetype at = content.indexOf("charset", i);
        if (at < 0)
            return {};
        // Seven is the length of "charset". One not followed (after blanks) by '=' is passed over
        // and the search goes on: in "text/html; charset = koi8-r" it is found at 11, i becomes
        // 18, the blank is skipped and the '=' accepted.
        i = at + 7;
        while (i < n && isSpace(content[i]))
            ++i;
        if (i < n && content[i] == '=')
            break;
    }
    ++i;
    while (i < n && isSpace(content[i]))
        ++i;
    if (i >= n)
        return {};
    // Quoted: everything up to the same quote; an unclosed quote gives no charset.
    if (content[i] == '"' || content[i] == '\'') {
        const qsizetype end = content.indexOf(content[i], i + 1);
        return end < 0 ? QByteArray() : content.sliced(i + 1, end - i - 1).toByteArray();
    }
    // Unquoted: runs to a blank or ';', so "koi8-r; x" gives "koi8-r".
    qsizetype end = i;
    while (end < n && !isSpace(content[end]) && content[end] != ';')
        ++end;
    return content.sliced(i, end - i).toByteArray();
}

// The charset a meta element declares, its attributes read from i on; empty when it declares
// none (a Content-Type value counts only beside http-equiv="Content-Type").
QByteArray metaCharset(QByteArrayView head, qsizetype &i) {
    QByteArray name, value, charset;
    // Only the first occurrence of each attribute name counts; a repeated one is skipped.
    QList<QByteArray> seen;
    bool pragma = false, needsPragma = false;
    while (nextAttribute(head, i, name, value)) {
        if (seen.contains(name))
            continue;
        seen << name;
        if (name == "http-equiv") {
            pragma = pragma || value == "content-type";
        } else if (name == "content" && charset.isEmpty()) {
            charset = charsetInContent(value);
            needsPragma = !charset.isEmpty();
        } else if (name == "charset") {
            charset = value;
            needsPragma = false;
        }
    }
    // <meta content="text/html; charset=x"> without http-equiv="Content-Type" gives empty, as does
    // a meta naming no charset.
    return needsPragma && !pragma ? QByteArray() : charset.trimmed();
}
} // namespace

// Only the upper half enters m_fromUnicode; the C1 pass in byName looks there to see whether a
// character is already taken by another byte.
void SingleByteCharset::add(uchar byte, char16_t c) {
    m_toUnicode[byte] = c;
    m_undefined[byte] = false;
    if (byte >= 0x80)
        m_fromUnicode.insert(c, byte);
}

// Built once, on first use, from the table alone: 0x80 to 0x9F from Windows1252High, every other
// byte to the character of its own value.
const SingleByteCharset &SingleByteCharset::windows1252() {
    static const SingleByteCharset set = [] {
        SingleByteCharset made("Windows-1252");
        for (int b = 0; b < 256; ++b)
            made.add(uchar(b), b >= 0x80 && b < 0xA0 ? Windows1252High[b - 0x80] : char16_t(b));
        return made;
    }();
    return set;
}

// Windows-1252 is answered from its own table, before the mutex and without converters; any other
// name is built once and kept in made.
const SingleByteCharset *SingleByteCharset::byName(const QByteArray &name) {
    if (name == windows1252().name())
        return &windows1252();
    static QMutex mutex;
    static std::map<QByteArray, std::unique_ptr<SingleByteCharset>> made;
    const QMutexLocker lock(&mutex);
    const auto found = made.find(name);
    if (found != made.end())
        return found->second.get();

    // A name the system cannot decode is stored as null, so later calls return null at once
    // without asking again.
    if (!QStringDecoder(name.constData()).isValid())
        return made.emplace(name, nullptr).first->second.get();

    // ASCII is ASCII in all of them, as browsers read them (and a page's markup is read so).
    // Each byte above it goes on its own through the system's converters (ICU): it must give
    // one character that gives the same byte back.
    auto set = std::unique_ptr<SingleByteCharset>(new SingleByteCharset(name));
    // Every byte starts undefined; the ASCII half is then mapped to itself.
    set->m_undefined.set();
    for (int b = 0; b < 0x80; ++b)
        set->add(uchar(b), char16_t(b));
    // Each byte is decoded alone with a new decoder, and encoded back with a new encoder, so no
    // state carries over from an earlier byte; a byte that gives U+001A fails the 0x80 test and
    // stays undefined.
    for (int b = 0x80; b < 256; ++b) {
        const char byte = char(b);
        QStringDecoder decoder(name.constData());
        const QString c = decoder.decode(QByteArrayView(&byte, 1));
        // (Some sets give U+001A for "no character"; ASCII belongs to the bytes below.)
        const bool one =
            c.size() == 1 && c[0].unicode() >= 0x80 && c[0] != QChar::ReplacementCharacter;
        QStringEncoder encoder(name.constData());
        if (one && QByteArray(encoder.encode(c)) == QByteArrayView(&byte, 1))
            set->add(uchar(b), c[0].unicode());
    }
    // Where a set leaves a byte from 0x80 to 0x9F undefined, browsers read it as the C1
    // control of that value; so does this, where that character is not taken.
    for (int b = 0x80; b < 0xA0; ++b)
        if (set->m_undefined[b] && !set->m_fromUnicode.contains(char16_t(b)))
            set->add(uchar(b), char16_t(b));
    // Bytes still undefined read as U+FFFD, while m_undefined keeps them marked.
    for (int b = 0x80; b < 256; ++b)
        if (set->m_undefined[b])
            set->m_toUnicode[b] = QChar::ReplacementCharacter;
    // The map owns the set from then on; std::map entries do not move when others are added, so
    // pointers handed out earlier stay valid.
    return made.emplace(name, std::move(set)).first->second.get();
}

QList<QByteArray> singleByteCharsetNames() {
    // Windows-1252 goes first and stays first, since the sort below starts one past it.
    QList<QByteArray> names{SingleByteCharset::windows1252().name()};
    for (const Label &entry : Labels) {
        const QByteArray name(entry.name);
        // byName leaves out names the system cannot convert; a name reached through many labels is
        // added once.
        if (!names.contains(name) && SingleByteCharset::byName(name))
            names << name;
    }
    // Compared character by character, without case: "IBM866" comes before "ISO-8859-2", and
    // "Windows-1250" before "Windows-874".
    std::sort(names.begin() + 1, names.end(), [](const QByteArray &a, const QByteArray &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QByteArray charsetNameForLabel(QByteArrayView label) {
    // Trimmed and lowered first, so " Latin1 " finds "latin1" and gives Windows-1252; an unknown
    // label gives empty.
    const QByteArray wanted = label.trimmed().toByteArray().toLower();
    for (const Label &entry : Labels)
        if (wanted == entry.label)
            return QByteArray(entry.name);
    return {};
}

QByteArray declaredCharset(QByteArrayView head) {
    // Only the first 1024 bytes are searched; a meta after them is not found.
    head = head.first(qMin<qsizetype>(head.size(), 1024));
    const qsizetype n = head.size();
    QByteArray name, value;
    for (qsizetype i = 0; i < n; ++i) {
        if (head[i] != '<')
            continue;
        // The end is searched from i + 2, so "<!-->" is a whole comment; a comment that never ends
        // hides the rest, and nothing is found.
        if (head.sliced(i).startsWith("<!--")) {
            const qsizetype end = head.indexOf("-->", i + 2);
            if (end < 0)
                return {};
            // i lands on the '>', and the loop's step moves past it.
            i = end + 2;
        } else if (startsWithNoCase(head, i, "<meta") && i + 5 < n &&
                   (isSpace(head[i + 5]) || head[i + 5] == '/')) {
            // "<meta" counts only before a blank or '/', so "<metadata" is handled as any other
            // tag.
            i += 5;
            const QByteArray charset = metaCharset(head, i);
            // A meta declaring no charset does not end the search; the scan goes on after its
            // attributes.
            if (!charset.isEmpty())
                return charset;
        } else if (i + 1 < n && (isLetter(head[i + 1]) ||
                                 (head[i + 1] == '/' && i + 2 < n && isLetter(head[i + 2])))) {
            // Another tag: its attributes are stepped over, so that a ">" in a quoted value
            // does not end it early.
            while (i < n && !isSpace(head[i]) && head[i] != '>')
                ++i;
            // The empty body is intended: nextAttribute does the reading, leaving i on the tag's
            // '>' or at the end.
            while (nextAttribute(head, i, name, value)) {
            }
        } else if (i + 1 < n && (head[i + 1] == '!' || head[i + 1] == '/' || head[i + 1] == '?')) {
            // "<!", "<?" and a "</" not followed by a letter run to the next '>'; without one,
            // nothing is found. A '<' followed by anything else is only text.
            const qsizetype end = head.indexOf('>', i);
            if (end < 0)
                return {};
            i = end;
        }
    }
    return {};
}
