// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

// Window n of count when count windows share area: stacked one above the other at full
// width, or side by side at full height. The last one takes what rounding leaves.
QRect tileRect(const QRect &area, int count, int index, bool stacked);

// The main window's arithmetic, in twips.
namespace MainLayout {
constexpr int TopPanelHeight = 1365;
constexpr int FilePanelWidth = 1455;
constexpr int SeparatorWidth = 105;
constexpr int RightPanelWidth = 465;
constexpr int LogoSize = 480;
constexpr int LogoTop = 4080;
constexpr int TestButtonWidth = 585;
constexpr int MinFilePanel = 1000;
// What the document area keeps however far the separator is dragged: an inch, room for a
// minimised document window and the area's scroll bar.
constexpr int MinDocumentArea = 1440;

// What the resize of the main window moves: both separator lines get the width, the Test
// button keeps 180 from the right edge, the tab strip leaves 900.
struct TopPanel {
    int separatorWidth;
    int testLeft;
    int tabWidth;
};
TopPanel topPanel(double windowWidth);

// The file panel after the separator was dragged by delta twips, in a row of rowWidth twips
// that it shares with the separator, the document area and the right-hand panel. The width
// is rounded to a whole number of twips (half to even) and leaves the document area its
// minimum beside the separator and the right-hand panel.
struct FilePanel {
    int width;
    bool visible;
    double logoLeft;
};
FilePanel moveSeparator(int panelWidth, double delta, double rowWidth);
// The file panel at width twips, as a drag left it (hidden below the minimum).
FilePanel filePanelOf(int width);
// Where the width a drag left is kept for the next start (twips).
inline const QString FilePanelWidthKey = QStringLiteral("Browser/filePanelWidth");

// A click on tab number tab (from 1) whose key is key, with page shown the visible page.
struct TabSwitch {
    int show;     // the page made visible
    int hide;     // the page hidden, or -1
    bool tagBox;  // the tag box is shown (on the tag page only)
    bool iconBox; // the animated-icons box is shown (on the icon page only)
};
TabSwitch tabClick(int shown, int tab, const QString &key);
} // namespace MainLayout
