// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/documents/pagetext.h"

#include <QList>
#include <QStringView>
#include <functional>
#include <optional>

// Choosing a page's encoding by hand: reading its file again as another encoding, and saving it
// in another one.

// An encoding the user can choose, by the name the status bar shows for it.
struct EncodingChoice {
    QString name;
    PageFormat::Encoding encoding = PageFormat::Encoding::Utf8;
    QByteArray charset;         // a single-byte set's
    bool byteOrderMark = false; // written when saving in it
};
// For reading again: UTF-8, UTF-16 and UTF-32 (each byte order; a mark at the start is taken
// as one), then every single-byte set.
QList<EncodingChoice> readingChoices();
// For saving: the same, UTF-8 with and without a mark (UTF-16 and UTF-32 always with one).
QList<EncodingChoice> savingChoices();
// Whether format is what choice makes of a page.
bool isChoiceOf(const EncodingChoice &choice, const PageFormat &format);

// A page's bytes read as choice says: the text (its breaks as they are) and its format (the
// main line end its first break's). Nothing when reading them so would change them: a byte
// that stands for no character there, a cut sequence, a bad UTF-8 sequence; saving the text
// read gives the same bytes back.
struct BytesRead {
    QString text;
    PageFormat format;
};
std::optional<BytesRead> readBytesAs(QByteArrayView bytes, const EncodingChoice &choice);

// The first character of the page's lines that format cannot hold, and its line (from 1).
struct Unencodable {
    int line = 0;
    char32_t character = 0;
};
using LineWalk = std::function<void(const std::function<void(QStringView line)> &)>;
std::optional<Unencodable> firstUnencodable(const LineWalk &lines, const PageFormat &format);
