// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/shell/failure.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// One line of the tag file: four quoted text fields and two signed decimal numbers,
//   "key","start tag","end tag","value",colour,version CR LF
// The text fields hold what the file holds; upper-casing is the tag definition's business.
struct TagRecord {
    QString indexKey;
    QString startTag;
    QString endTag;
    QString value;
    qint32 color = 0;
    qint16 version = 0;

    bool operator==(const TagRecord &) const = default;
};

enum class RecordStatus {
    Read,   // a record was read into the record
    Failed, // the line is not a record; the failure says why
    End,    // nothing but blank lines was left
};

struct RecordResult {
    RecordStatus status = RecordStatus::End;
    Failure failure; // set when status is Failed
};

// Reads the record at pos, skipping blank lines before it. Whatever the text holds, pos moves
// past at least one line (a bad line included) unless the end has been reached, so a caller
// that loops until End always finishes. The fields read before a failure stay in record.
RecordResult readTagRecord(QStringView text, qsizetype &pos, TagRecord &record);

// The text of a tag file: UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is
// dropped), otherwise one character per byte.
QString decodeTagText(const QByteArray &bytes);

// A text field goes between two double quotes with nothing escaped, so it can hold neither a
// double quote nor a line break.
bool isWritableField(QStringView field);

// The record as one line of the tag file, ending with CR LF. Every text field must be
// writable (isWritableField).
QString formatTagRecord(const TagRecord &record);

// A whole number from text: blanks around it, an optional sign, decimal digits and an optional
// fraction, which is rounded to the nearest whole number (a half to the even one). Fails with
// Err::TypeMismatch when the text is not a number and Err::Overflow when the number lies
// outside [min, max].
struct WholeNumber {
    qint64 value = 0;
    int error = 0; // 0, Err::TypeMismatch or Err::Overflow
};
WholeNumber wholeNumberFromText(QStringView text, qint64 min, qint64 max);
