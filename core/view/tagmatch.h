// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/view/htmllexer.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>

// A page's lines as the tag matcher reads them: their number, the text of one, and the state
// a line starts in (asked only for lines up to the one the caret is on).
struct SourceLines {
    int count = 0;
    std::function<QString(int line)> text;
    std::function<LexState(int line)> stateBefore;
};

// A tag's name in the page: line, first column (from 0) and length.
struct TagPlace {
    int line = 0;
    int start = 0;
    int length = 0;
    bool operator==(const TagPlace &) const = default;
};

// When column (from 0, the caret's place) stands on or just after a tag's name in line: that
// name, and the name of the tag that pairs with it (the end tag of a start tag, the start tag
// of an end tag), counting nested tags of the same name. Nothing when the caret is not on a
// name, for an element that has no end tag (BR, IMG...), or when the partner is not found
// within budget characters of the caret: a page is never read whole for this.
std::optional<std::pair<TagPlace, TagPlace>> matchTags(const SourceLines &lines, int line,
                                                       int column, int budget = 100000);
