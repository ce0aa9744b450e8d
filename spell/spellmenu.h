// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class PageEditor;
class QMenu;
class QPoint;
class SpellMarks;

// The pop-up menu's entries for a misspelt word at viewportPos: up to five suggestions (worked
// out on a worker thread, they take the place of "Looking for suggestions..." once there; the
// chosen one replaces the word, as one undo step), "Add to Dictionary" and "Ignore". Nothing
// on a right word, on markup, or while checking is off.
void addSpellEntries(QMenu &menu, const QPoint &viewportPos, PageEditor *editor, SpellMarks &marks);
