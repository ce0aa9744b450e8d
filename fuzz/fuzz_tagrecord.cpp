// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the tag file reader: any bytes, decoded as the program decodes the tag
// file, are read record by record until the end. It checks that every call moves on (so no
// file can hang the reader), that a record read back from its own written line is the same
// record, and that the number reader agrees with Qt's own on plain integers.
#include "core/tags/tagrecord.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {
void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

void readsBackTheSame(const TagRecord &record) {
    for (const QString *field :
         {&record.indexKey, &record.startTag, &record.endTag, &record.value}) {
        if (!isWritableField(*field))
            return;
    }
    const QString line = formatTagRecord(record);
    qsizetype pos = 0;
    TagRecord again;
    const RecordResult result = readTagRecord(line, pos, again);
    check(result.status == RecordStatus::Read);
    check(again == record);
    check(pos == line.size());
}

bool plainInteger(QStringView text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return false;
    }
    return true;
}

void numbersAgreeWithQt(QStringView text) {
    if (text.size() > 40 || !plainInteger(text))
        return;
    const qint64 min = std::numeric_limits<qint32>::min();
    const qint64 max = std::numeric_limits<qint32>::max();
    const WholeNumber n = wholeNumberFromText(text, min, max);
    bool ok = false;
    const qlonglong qt = text.toLongLong(&ok);
    if (ok && qt >= min && qt <= max) {
        check(n.error == 0 && n.value == qt);
    } else {
        check(n.error == Err::Overflow);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = decodeTagText(bytes);

    qsizetype pos = 0;
    for (;;) {
        const qsizetype before = pos;
        TagRecord record;
        const RecordResult result = readTagRecord(text, pos, record);
        check(pos >= before && pos <= text.size());
        if (result.status == RecordStatus::End) {
            check(pos == text.size());
            break;
        }
        check(pos > before);
        if (result.status == RecordStatus::Read)
            readsBackTheSame(record);
        else
            check(result.failure.number != 0);
    }

    numbersAgreeWithQt(text);
    const WholeNumber any = wholeNumberFromText(text, std::numeric_limits<qint16>::min(),
                                                std::numeric_limits<qint16>::max());
    check(any.error == 0 ? any.value >= std::numeric_limits<qint16>::min() &&
                               any.value <= std::numeric_limits<qint16>::max()
                         : any.error == Err::TypeMismatch || any.error == Err::Overflow);
    return 0;
}
