// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/tagrecord.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <limits>
#include <optional>

namespace {
constexpr int FieldCount = 6;
constexpr int FirstNumberField = 4; // colour and version follow the four text fields

// Only space and tab count as blanks; any other whitespace is part of a field's text.
bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isLineEnd(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// The position after the line break at pos (CR LF, a lone CR or a lone LF).
qsizetype pastLineEnd(QStringView text, qsizetype pos) {
    // CR LF, a lone CR and a lone LF each count as one break. "\n\r" is two breaks, and its CR
    // ends an empty line on the next call.
    if (pos < text.size() && text[pos] == QLatin1Char('\r'))
        ++pos;
    if (pos < text.size() && text[pos] == QLatin1Char('\n'))
        ++pos;
    return pos;
}

qsizetype skipBlanks(QStringView text, qsizetype pos, qsizetype end) {
    while (pos < end && isBlank(text[pos]))
        ++pos;
    return pos;
}

QString fieldName(int field) {
    // The names are only marked for translation here and are translated on each call; field must
    // lie in 0..5.
    static const char *const names[FieldCount] = {
        QT_TRANSLATE_NOOP("Failure", "key"),     QT_TRANSLATE_NOOP("Failure", "start tag"),
        QT_TRANSLATE_NOOP("Failure", "end tag"), QT_TRANSLATE_NOOP("Failure", "value"),
        QT_TRANSLATE_NOOP("Failure", "colour"),  QT_TRANSLATE_NOOP("Failure", "version")};
    return QCoreApplication::translate("Failure", names[field]);
}

Failure badRecord(const QString &detail) {
    return Failure::make(Err::BadRecord, detail);
}

void store(TagRecord &record, int field, const QString &text) {
    // Only the four text fields are stored here; any other field number is ignored, because
    // parseLine sets the numbers itself.
    switch (field) {
    case 0:
        record.indexKey = text;
        break;
    case 1:
        record.startTag = text;
        break;
    case 2:
        record.endTag = text;
        break;
    case 3:
        record.value = text;
        break;
    }
}

// Parses the fields of the one line [pos, lineEnd) into record; nothing when it is a record.
std::optional<Failure> parseLine(QStringView text, qsizetype pos, qsizetype lineEnd,
                                 TagRecord &record) {
    for (int field = 0; field < FieldCount; ++field) {
        pos = skipBlanks(text, pos, lineEnd);
        if (pos == lineEnd)
            return badRecord(
                QCoreApplication::translate("Failure", "the line ends before the %1 field")
                    .arg(fieldName(field)));
        QStringView raw;
        // A quoted field runs to the next quote with nothing escaped. It can therefore hold commas
        // and blanks, kept as they are, but never a quote.
        if (text[pos] == QLatin1Char('"')) {
            const qsizetype open = pos + 1;
            qsizetype close = open;
            while (close < lineEnd && text[close] != QLatin1Char('"'))
                ++close;
            if (close == lineEnd)
                return badRecord(
                    QCoreApplication::translate("Failure", "the %1 field has no closing quote")
                        .arg(fieldName(field)));
            raw = text.sliced(open, close - open);
            pos = close + 1;
        } else {
            // Unquoted: a text field runs to the comma, a number also stops at a blank.
            const bool number = field >= FirstNumberField;
            const qsizetype start = pos;
            while (pos < lineEnd && text[pos] != QLatin1Char(',') &&
                   !(number && isBlank(text[pos])))
                ++pos;
            raw = text.sliced(start, pos - start);
            // Trailing blanks are chopped, so `key  ,` yields "key"; leading blanks were already
            // skipped at the top of the loop.
            while (!raw.isEmpty() && isBlank(raw.back()))
                raw.chop(1);
        }
        if (field < FirstNumberField) {
            store(record, field, raw.toString());
        } else {
            const bool colour = field == FirstNumberField;
            // Numbers may be quoted too, since the raw text reaches wholeNumberFromText either
            // way. Colour gets the qint32 range and version the qint16 range, so a version of
            // 70000 fails with Err::Overflow and "abc" with Err::TypeMismatch. The message names
            // the field and quotes its text.
            const WholeNumber n = colour
                                      ? wholeNumberFromText(raw, std::numeric_limits<qint32>::min(),
                                                            std::numeric_limits<qint32>::max())
                                      : wholeNumberFromText(raw, std::numeric_limits<qint16>::min(),
                                                            std::numeric_limits<qint16>::max());
            if (n.error != 0)
                return Failure::make(n.error,
                                     QCoreApplication::translate("Failure", "%1 field '%2'")
                                         .arg(fieldName(field), raw.toString()));
            if (colour)
                record.color = static_cast<qint32>(n.value);
            else
                record.version = static_cast<qint16>(n.value);
        }

        // Only blanks may come between a field and its comma. An unquoted "12 3" stops at "12" and
        // then fails because '3' is no comma. The sixth field must end the line.
        pos = skipBlanks(text, pos, lineEnd);
        if (field + 1 < FieldCount) {
            if (pos == lineEnd)
                return badRecord(
                    QCoreApplication::translate("Failure", "the line ends before the %1 field")
                        .arg(fieldName(field + 1)));
            if (text[pos] != QLatin1Char(','))
                return badRecord(
                    QCoreApplication::translate("Failure", "a comma must follow the %1 field")
                        .arg(fieldName(field)));
            ++pos;
        } else if (pos != lineEnd) {
            return badRecord(
                QCoreApplication::translate("Failure", "text follows the version field"));
        }
    }
    return std::nullopt;
}
} // namespace

RecordResult readTagRecord(QStringView text, qsizetype &pos, TagRecord &record) {
    const qsizetype size = text.size();
    // A negative start is clamped to the beginning of the text.
    if (pos < 0)
        pos = 0;
    // Blank lines carry no record.
    for (;;) {
        // A line holding only blanks counts as blank. At the end of the text, pos is left at size,
        // so later calls keep returning End.
        const qsizetype first = skipBlanks(text, pos, size);
        if (first >= size) {
            pos = size;
            return {RecordStatus::End, {}};
        }
        if (!isLineEnd(text[first])) {
            pos = first;
            break;
        }
        pos = pastLineEnd(text, first);
    }

    qsizetype lineEnd = pos;
    while (lineEnd < size && !isLineEnd(text[lineEnd]))
        ++lineEnd;

    // The record is cleared before parsing, so after a failure it holds only the fields read so
    // far.
    record = TagRecord{};
    const std::optional<Failure> failure = parseLine(text, pos, lineEnd, record);
    // pos moves past the line whether or not it parsed, which lets a loop skip a bad record and go
    // on.
    pos = pastLineEnd(text, lineEnd);
    if (failure)
        return {RecordStatus::Failed, *failure};
    return {RecordStatus::Read, {}};
}

QString decodeTagText(const QByteArray &bytes) {
    // The whole array is decoded at once. Any invalid sequence makes the entire text fall back to
    // Latin-1, one character per byte, rather than mixing the two decodings.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

bool isWritableField(QStringView field) {
    for (const QChar c : field) {
        if (c == QLatin1Char('"') || isLineEnd(c))
            return false;
    }
    return true;
}

QString formatTagRecord(const TagRecord &record) {
    const QLatin1Char quote('"');
    const QLatin1Char comma(',');
    QString line;
    // The extra 32 covers the eight quotes, five commas, colour and version of at most 11 and 6
    // characters, and CR LF.
    line.reserve(record.indexKey.size() + record.startTag.size() + record.endTag.size() +
                 record.value.size() + 32);
    // Fields are written as they are, without checks. Key "b" with tags "<b>" and "</b>", an empty
    // value, colour 255 and version 1 gives "b","<b>","</b>","",255,1 followed by CR LF.
    for (const QString *field : {&record.indexKey, &record.startTag, &record.endTag, &record.value})
        line += quote + *field + quote + comma;
    line += QString::number(record.color) + comma + QString::number(record.version) +
            QLatin1String("\r\n");
    return line;
}

WholeNumber wholeNumberFromText(QStringView text, qint64 min, qint64 max) {
    qsizetype i = 0;
    qsizetype end = text.size();
    // Only spaces and tabs are trimmed from both ends, before the sign is looked at.
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;

    bool negative = false;
    if (i < end && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }

    constexpr quint64 Limit = std::numeric_limits<quint64>::max();
    quint64 magnitude = 0;
    bool tooLarge = false;
    int digits = 0;
    while (i < end && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        const unsigned d = text[i].unicode() - u'0';
        // Once the magnitude would overflow it stops growing, but digits are still counted and
        // scanned. A text such as twenty nines followed by "x" therefore still reports
        // Err::TypeMismatch rather than Err::Overflow.
        if (magnitude > (Limit - d) / 10)
            tooLarge = true;
        else
            magnitude = magnitude * 10 + d;
        ++digits;
        ++i;
    }

    // A fraction rounds the number: above a half up, below down, a half to the even one.
    int firstFraction = -1;
    bool restNonZero = false;
    // Digits after the point count toward digits, so ".5" and "1." are numbers while "." and "-"
    // are not. Only the first fraction digit matters, together with whether any later one is
    // nonzero.
    if (i < end && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < end && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
            const int d = text[i].unicode() - u'0';
            if (firstFraction < 0)
                firstFraction = d;
            else if (d != 0)
                restNonZero = true;
            ++digits;
            ++i;
        }
    }
    if (digits == 0 || i != end)
        return {0, Err::TypeMismatch};

    // Rounding works on the magnitude before the sign is applied: "2.5" gives 2, "3.5" gives 4,
    // "2.51" gives 3, and "-2.5" gives -2.
    const bool up = firstFraction > 5 || (firstFraction == 5 && (restNonZero || magnitude % 2));
    if (up) {
        if (magnitude == Limit)
            tooLarge = true;
        else
            ++magnitude;
    }

    // A magnitude of 2^63 is allowed only for a negative number, which becomes INT64_MIN. The
    // caller's min and max are checked last.
    constexpr quint64 MostNegative = quint64(1) << 63; // magnitude of INT64_MIN
    if (tooLarge || magnitude > MostNegative || (!negative && magnitude == MostNegative))
        return {0, Err::Overflow};
    qint64 value;
    if (negative)
        value = magnitude == MostNegative ? std::numeric_limits<qint64>::min()
                                          : -static_cast<qint64>(magnitude);
    else
        value = static_cast<qint64>(magnitude);
    if (value < min || value > max)
        return {0, Err::Overflow};
    return {value, 0};
}
