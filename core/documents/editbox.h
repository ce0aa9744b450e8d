// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the program needs of a document's editing control. Positions are 0-based offsets into
// Text, where every line break counts as the two characters CR LF.
class EditBox {
public:
    virtual ~EditBox() = default;

    virtual QString Text() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual QString SelText() const = 0;
    // Replaces the selection (or inserts at the caret); the caret ends after the new text.
    virtual void setSelText(const QString &text) = 0;
    virtual int SelStart() const = 0;
    virtual void setSelStart(int position) = 0;
    // Puts before in front of the selection and after behind it, in one edit; the caret ends
    // after the former selection (before after), nothing selected. With nothing selected
    // both go in at the caret, which ends between them.
    virtual void wrapSelection(const QString &before, const QString &after) = 0;
    // A "{...}" fragment whose only control word is \par, inserted like setSelText.
    virtual void setSelRTF(const QString &fragment) = 0;
    virtual QString SelFontName() const = 0;
    virtual void setSelFontName(const QString &name) = 0;
    virtual void SetFocus() = 0;
};

// The characters of a "{...}" fragment: braces only group, each \par is a CR LF, and one
// blank right after \par belongs to it. Other backslashes are kept as they stand.
QString textOfRtfFragment(const QString &fragment);
