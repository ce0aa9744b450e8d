// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/commandtable.h"

#include <QLatin1String>

// The menus in menu-bar order, built once on the first call as a function-local static, so the
// returned reference stays valid for the whole run. QT_TRANSLATE_NOOP only marks each caption for
// the "Commands" context and leaves the text as it is, so it is translated where it is used. The
// three Submenu rows are not menu-bar menus: each is placed where the File-menu command row of the
// same name stands. That command row has an empty caption, so the submenu's caption comes from
// here. mnuTag is the one menu-bar menu shown only while a document is active.
const QList<MenuRow> &menuTable() {
    // clang-format off
    static const QList<MenuRow> menus{
        {"mnuFile", QT_TRANSLATE_NOOP("Commands", "&File")},
        {"mnuEdit", QT_TRANSLATE_NOOP("Commands", "&Edit")},
        {"mnuTag", QT_TRANSLATE_NOOP("Commands", "&Tags"), NeedsDocument},
        {"mnuTool", QT_TRANSLATE_NOOP("Commands", "&Tools")},
        {"viewMenu", QT_TRANSLATE_NOOP("Commands", "&View")},
        {"mnuWindow", QT_TRANSLATE_NOOP("Commands", "&Window")},
        {"mnuHelp", QT_TRANSLATE_NOOP("Commands", "&Help")},
        {"reopenEncodingMenu", QT_TRANSLATE_NOOP("Commands", "Reopen with &Encoding"), Submenu},
        {"saveEncodingMenu", QT_TRANSLATE_NOOP("Commands", "Save with E&ncoding"), Submenu},
        {"lineEndsMenu", QT_TRANSLATE_NOOP("Commands", "&Line Ends"), Submenu},
    };
    // clang-format on
    return menus;
}

// The entries in menu order. A main toolbar button takes its place on the toolbar in this
// order too, with a bar before the first button of each menu.
const QList<CommandRow> &commandTable() {
    // clang-format off
    static const QList<CommandRow> rows{
        {"mnuFile", "mnuFNew", QT_TRANSLATE_NOOP("Commands", "&New"), "F2; Ctrl+N", 0, "new", QT_TRANSLATE_NOOP("Commands", "New"), "new"},
        {"mnuFile", "mnuFOpen", QT_TRANSLATE_NOOP("Commands", "&Open"), "F3; Ctrl+O", 0, "open", QT_TRANSLATE_NOOP("Commands", "Open"), "open"},
        {"mnuFile", "mnuFSave", QT_TRANSLATE_NOOP("Commands", "&Save"), "F12; Ctrl+S", NeedsDocument, "save", QT_TRANSLATE_NOOP("Commands", "Save"), "save"},
        {"mnuFile", "mnuFSaveAs", QT_TRANSLATE_NOOP("Commands", "Save &as"), "F11; Ctrl+Shift+S", NeedsDocument},
        {"mnuFile", "mnuFClose", QT_TRANSLATE_NOOP("Commands", "&Close"), "Ctrl+F4; Ctrl+W", NeedsDocument},
        {"mnuFile", "fileSeparator", "-"},
        {"mnuFile", "reopenEncodingMenu", "", "", NeedsDocument | Submenu | NoKeys},
        {"mnuFile", "saveEncodingMenu", "", "", NeedsDocument | Submenu | NoKeys},
        {"mnuFile", "lineEndsMenu", "", "", NeedsDocument | Submenu | NoKeys},
        {"mnuFile", "printSeparator", "-"},
        {"mnuFile", "printPreviewAction", QT_TRANSLATE_NOOP("Commands", "Print Pre&view..."), "", NeedsDocument},
        {"mnuFile", "printAction", QT_TRANSLATE_NOOP("Commands", "&Print..."), "", NeedsDocument},
        {"mnuFile", "mnuFRecentFile(0)", "-", "", StartsHidden},
        {"mnuFile", "mnuFRecentFile(1)", "", "", StartsHidden | NoKeys},
        {"mnuFile", "mnuFRecentFile(2)", "", "", StartsHidden | NoKeys},
        {"mnuFile", "mnuFRecentFile(3)", "", "", StartsHidden | NoKeys},
        {"mnuFile", "mnuFRecentFile(4)", "", "", StartsHidden | NoKeys},
        {"mnuFile", "mnuFSep0", "-"},
        {"mnuFile", "mnuFExit", QT_TRANSLATE_NOOP("Commands", "E&xit"), "Ctrl+Q"},

        {"mnuEdit", "undoAction", QT_TRANSLATE_NOOP("Commands", "&Undo"), "Ctrl+Z", StartsDisabled},
        {"mnuEdit", "redoAction", QT_TRANSLATE_NOOP("Commands", "&Redo"), "Ctrl+Shift+Z; Ctrl+Y", StartsDisabled},
        {"mnuEdit", "editSeparator", "-"},
        // The clipboard keys that work beside the tags' Ctrl+C (Center); the keys page can give
        // them Ctrl+X, Ctrl+C and Ctrl+V.
        {"mnuEdit", "mnuECut", QT_TRANSLATE_NOOP("Commands", "Cu&t"), "Shift+Del", NeedsDocument, "cut", QT_TRANSLATE_NOOP("Commands", "Cut"), "cut"},
        {"mnuEdit", "mnuECopy", QT_TRANSLATE_NOOP("Commands", "&Copy"), "Ctrl+Ins", NeedsDocument, "copy", QT_TRANSLATE_NOOP("Commands", "Copy"), "copy"},
        {"mnuEdit", "mnuEPaste", QT_TRANSLATE_NOOP("Commands", "&Paste"), "Shift+Ins", NeedsDocument, "paste", QT_TRANSLATE_NOOP("Commands", "Paste"), "paste"},
        {"mnuEdit", "mnuEDelete", QT_TRANSLATE_NOOP("Commands", "&Delete"), "", NeedsDocument},
        {"mnuEdit", "mnuEFind", QT_TRANSLATE_NOOP("Commands", "&Find"), "Ctrl+F", NeedsDocument},
        {"mnuEdit", "replaceAction", QT_TRANSLATE_NOOP("Commands", "R&eplace"), "Ctrl+H", NeedsDocument},
        {"mnuEdit", "findInFilesSeparator", "-"},
        {"mnuEdit", "findInFilesAction", QT_TRANSLATE_NOOP("Commands", "Find in F&iles..."), "Ctrl+Shift+F"},
        {"mnuEdit", "nextResultAction", QT_TRANSLATE_NOOP("Commands", "Ne&xt Result"), "F4"},
        {"mnuEdit", "previousResultAction", QT_TRANSLATE_NOOP("Commands", "Pre&vious Result"), "Shift+F4"},

        // Their captions and tags are given at start-up by the tag commands; 2 and 5 become
        // separators then.
        {"mnuTag", "mnuTATag(0)", "mnuTATag", "Ctrl+L"},
        {"mnuTag", "mnuTATag(1)", "mnuTATag", "Ctrl+M"},
        {"mnuTag", "mnuTATag(2)", "mnuTATag", "", NoKeys},
        {"mnuTag", "mnuTATag(3)", "mnuTATag", "Ctrl+P"},
        {"mnuTag", "mnuTATag(4)", "mnuTATag", "Ctrl+K"},
        {"mnuTag", "mnuTATag(5)", "mnuTATag", "", NoKeys},
        {"mnuTag", "mnuTATag(6)", "mnuTATag", "Ctrl+C"},
        {"mnuTag", "mnuTATag(7)", "mnuTATag", "Ctrl+B"},
        {"mnuTag", "mnuTATag(8)", "mnuTATag", "Ctrl+I"},

        {"mnuTool", "mnuTTest", QT_TRANSLATE_NOOP("Commands", "&Test Page"), "F5", NeedsDocument},
        // Shown, so that the tag list window can be reached; on only while a document is active.
        {"mnuTool", "mnuTTag", QT_TRANSLATE_NOOP("Commands", "Tags Tool &Box"), "", NeedsDocument | Checkable},
        {"mnuTool", "checkSeparator", "-"},
        {"mnuTool", "checkPageAction", QT_TRANSLATE_NOOP("Commands", "&Check Page"), "", NeedsDocument},
        {"mnuTool", "nextProblemAction", QT_TRANSLATE_NOOP("Commands", "&Next Problem"), "F8", NeedsDocument},
        {"mnuTool", "previousProblemAction", QT_TRANSLATE_NOOP("Commands", "P&revious Problem"), "Shift+F8", NeedsDocument},
        {"mnuTool", "mnuTSep0", "-"},
        {"mnuTool", "mnuTPreference", QT_TRANSLATE_NOOP("Commands", "&Preferences...")},

        {"viewMenu", "tabsAction", QT_TRANSLATE_NOOP("Commands", "Documents as &Tabs"), "", Checkable},
        {"viewMenu", "wordWrapAction", QT_TRANSLATE_NOOP("Commands", "&Word Wrap"), "", Checkable},
        {"viewMenu", "panelSeparator", "-"},
        {"viewMenu", "previewAction", QT_TRANSLATE_NOOP("Commands", "&Preview"), "Ctrl+Shift+P", Checkable},
        {"viewMenu", "problemsAction", QT_TRANSLATE_NOOP("Commands", "P&roblems"), "", Checkable},
        {"viewMenu", "findInFilesPanelAction", QT_TRANSLATE_NOOP("Commands", "&Find in Files"), "", Checkable},
        {"viewMenu", "zoomSeparator", "-"},
        {"viewMenu", "zoomInAction", QT_TRANSLATE_NOOP("Commands", "Zoom &In"), "Ctrl++; Ctrl+=", NeedsDocument},
        {"viewMenu", "zoomOutAction", QT_TRANSLATE_NOOP("Commands", "Zoom &Out"), "Ctrl+-", NeedsDocument},
        {"viewMenu", "zoomResetAction", QT_TRANSLATE_NOOP("Commands", "&Normal Size"), "Ctrl+0", NeedsDocument},
        {"viewMenu", "goToLineSeparator", "-"},
        {"viewMenu", "goToLineAction", QT_TRANSLATE_NOOP("Commands", "&Go to Line..."), "Ctrl+G", NeedsDocument},

        {"mnuWindow", "mnuWCascade", QT_TRANSLATE_NOOP("Commands", "&Cascade"), "", NeedsDocument},
        {"mnuWindow", "mnuWTileHorizontally", QT_TRANSLATE_NOOP("Commands", "Tile &Horizontally"), "", NeedsDocument},
        {"mnuWindow", "mnuWTileVertically", QT_TRANSLATE_NOOP("Commands", "Tile &Vertically"), "", NeedsDocument},
        // The open document windows are listed below it.
        {"mnuWindow", "windowListSeparator", "-"},

        {"mnuHelp", "mnuHHelp", QT_TRANSLATE_NOOP("Commands", "&Help"), "", 0, "tip", QT_TRANSLATE_NOOP("Commands", "Some FREE tips"), "book"},
        {"mnuHelp", "mnuHAbout", QT_TRANSLATE_NOOP("Commands", "&About...")},
    };
    // clang-format on
    return rows;
}

// A row with only menu, name and "-" is a separator line: the rest takes the defaults of empty
// keys, no flags and no toolbar button. mnuFRecentFile(0) is also a separator, hidden at start by
// StartsHidden. The tag rows all carry "mnuTATag" as caption until start-up gives them theirs, so
// none of them counts as a separator from this test.
bool CommandRow::separator() const {
    return caption == QLatin1String("-");
}

// This gives, for example, true for mnuFNew (keys "F2; Ctrl+N") and for mnuTATag(6). It gives
// false for fileSeparator, for mnuFRecentFile(0) (a separator) and for mnuFRecentFile(1) or
// mnuTATag(2), which carry NoKeys.
bool CommandRow::takesKeys() const {
    return !separator() && !(flags & NoKeys);
}

// This is a linear search over commandTable() in menu order, comparing name with each row's
// Latin-1 name, case included. The first match wins, so a name given twice finds only its first
// row. An indexed name must be written whole, as "mnuTATag(6)". An unknown or empty name gives
// nullptr. The pointer returned points into the static table, so it stays valid for the run.
const CommandRow *commandRow(QStringView name) {
    for (const CommandRow &row : commandTable())
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}
