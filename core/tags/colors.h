// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct AppContext;
class EditBox;

// The HTML colour string "#RRGGBB" of a colour value laid out 0x00BBGGRR; the highest byte
// plays no part.
QString gsConvertColor(quint32 color);

// Asks for a colour in the shared colour dialog and writes its colour string in place of the
// selection. Cancel inserts nothing and says nothing. Reported under "gInsertColor".
void gInsertColor(AppContext &context, EditBox &box);
