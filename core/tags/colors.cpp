// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/colors.h"

#include "core/documents/editbox.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"

// Example: 0x00336699 gives red 0x99, green 0x66 and blue 0x33, so "#996633".
QString gsConvertColor(quint32 color) {
    const quint32 red = color & 0xFFu;
    const quint32 green = (color & 0xFF00u) >> 8;
    const quint32 blue = (color & 0xFF0000u) >> 16;
    auto hex = [](quint32 byte) {
        // Padded to two digits, so a byte of 0x0A writes "0A" and each channel keeps its two
        // places.
        return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    };
    return QLatin1Char('#') + hex(red) + hex(green) + hex(blue);
}

void gInsertColor(AppContext &context, EditBox &box) {
    runProcedure(context.services, QStringLiteral("gInsertColor"), [&](Procedure &p) {
        p.step([&] { context.dlgCommon.ShowColor(); });
        // Runs after the dialog step and reads the colour the dialog left in Color.
        p.step([&] { box.setSelText(gsConvertColor(context.dlgCommon.Color)); });
    });
}
