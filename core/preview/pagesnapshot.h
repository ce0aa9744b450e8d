// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/documents/pagetext.h"
#include "core/view/elementlines.h"

#include <QByteArray>
#include <QString>

// A page's text as the preview serves it: its bytes in the page's own encoding, as saving would
// write them, the content type that names that encoding (so the browser reads the page as it
// will read the saved file), and which element each line belongs to. Made off the UI thread.
struct PageSnapshot {
    QByteArray bytes;
    QByteArray contentType;
    ElementLines elements;
};

// text's lines end with CR LF, LF or CR, each written back as it is.
PageSnapshot makePageSnapshot(QStringView text, const PageFormat &format);

// The charset label browsers know the page's encoding by ("utf-8", "utf-16le",
// "windows-1252"...). Browsers read no UTF-32, so such a page is served as UTF-8.
QByteArray previewCharset(const PageFormat &format);
