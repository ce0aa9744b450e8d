// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QStringView>

// The inner loops of a search in files, where a site's hundred megabytes pass through: finding
// a pattern of ASCII characters in bytes or in text, and counting line breaks. Each looks at
// sixteen bytes at a time where the processor can.

// Where needle (ASCII; in lower case when anyCase) first stands in hay from from on, or -1.
// anyCase: an ASCII letter of hay matches either case of it; nothing else is folded.
qsizetype findAscii(QByteArrayView hay, QByteArrayView needle, bool anyCase);
qsizetype findAscii(QStringView hay, qsizetype from, QByteArrayView needle, bool anyCase);

// Whether hay holds the bytes of needle (a short, rare sequence) anywhere.
bool containsBytes(QByteArrayView hay, QByteArrayView needle);

// The line breaks in text, a CR LF counted once (a CR at its very end is counted).
qsizetype countLineBreaks(QStringView text);
