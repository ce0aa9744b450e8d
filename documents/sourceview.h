// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Workspace;

// The source view of every document window, now and later: HTML highlighting, the line
// numbers, the current line and matching tags. Each piece attaches to the editor on its own.
void attachSourceView(Workspace &workspace);
