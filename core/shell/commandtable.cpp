// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/commandtable.h"

#include <QLatin1String>

const QList<MenuRow> &menuTable() {
    // clang-format off
    static const QList<MenuRow> menus{
        {"mnuFile", "&File"},
        {"mnuEdit", "&Edit"},
        {"mnuTag", "&Tags", NeedsDocument},
        {"mnuTool", "&Tools"},
        {"viewMenu", "&View"},
        {"mnuWindow", "&Window"},
        {"mnuHelp", "&Help"},
        {"reopenEncodingMenu", "Reopen with &Encoding", Submenu},
        {"saveEncodingMenu", "Save with E&ncoding", Submenu},
        {"lineEndsMenu", "&Line Ends", Submenu},
    };
    // clang-format on
    return menus;
}

// The entries in menu order. A main toolbar button takes its place on the toolbar in this
// order too, with a bar before the first button of each menu.
const QList<CommandRow> &commandTable() {
    static const QList<CommandRow> rows{
        {"mnuFile", "mnuFNew", "&New", "F2; Ctrl+N", 0, "new", "New", "new"},
        {"mnuFile", "mnuFOpen", "&Open", "F3; Ctrl+O", 0, "open", "Open", "open"},
        {"mnuFile", "mnuFSave", "&Save", "F12; Ctrl+S", NeedsDocument, "save", "Save", "save"},
        {"mnuFile", "mnuFSaveAs", "Save &as", "F11; Ctrl+Shift+S", NeedsDocument},
        {"mnuFile", "mnuFClose", "&Close", "Ctrl+F4; Ctrl+W", NeedsDocument},
        {"mnuFile", "fileSeparator", "-"},
        {"mnuFile", "reopenEncodingMenu", "", "", NeedsDocument | Submenu | NoKeys},
        {"mnuFile", "saveEncodingMenu", "", "", NeedsDocument | Submenu | NoKeys},
        {"mnuFile", "lineEndsMenu", "", "", NeedsDocument | Submenu | NoKeys},
        {"mnuFile", "printSeparator", "-"},
        {"mnuFile", "printPreviewAction", "Print Pre&view...", "", NeedsDocument},
        {"mnuFile", "printAction", "&Print...", "", NeedsDocument},
        {"mnuFile", "mnuFRecentFile(0)", "-", "", StartsHidden},
        {"mnuFile", "mnuFRecentFile(1)", "", "", StartsHidden | NoKeys},
        {"mnuFile", "mnuFRecentFile(2)", "", "", StartsHidden | NoKeys},
        {"mnuFile", "mnuFRecentFile(3)", "", "", StartsHidden | NoKeys},
        {"mnuFile", "mnuFRecentFile(4)", "", "", StartsHidden | NoKeys},
        {"mnuFile", "mnuFSep0", "-"},
        {"mnuFile", "mnuFExit", "E&xit", "Ctrl+Q"},

        {"mnuEdit", "undoAction", "&Undo", "Ctrl+Z", StartsDisabled},
        {"mnuEdit", "redoAction", "&Redo", "Ctrl+Shift+Z; Ctrl+Y", StartsDisabled},
        {"mnuEdit", "editSeparator", "-"},
        // The clipboard keys that work beside the tags' Ctrl+C (Center); the keys page can give
        // them Ctrl+X, Ctrl+C and Ctrl+V.
        {"mnuEdit", "mnuECut", "Cu&t", "Shift+Del", NeedsDocument, "cut", "Cut", "cut"},
        {"mnuEdit", "mnuECopy", "&Copy", "Ctrl+Ins", NeedsDocument, "copy", "Copy", "copy"},
        {"mnuEdit", "mnuEPaste", "&Paste", "Shift+Ins", NeedsDocument, "paste", "Paste", "paste"},
        {"mnuEdit", "mnuEDelete", "&Delete", "", NeedsDocument},
        {"mnuEdit", "mnuEFind", "&Find", "Ctrl+F", NeedsDocument},
        {"mnuEdit", "replaceAction", "R&eplace", "Ctrl+H", NeedsDocument},
        {"mnuEdit", "findInFilesSeparator", "-"},
        {"mnuEdit", "findInFilesAction", "Find in F&iles...", "Ctrl+Shift+F"},
        {"mnuEdit", "nextResultAction", "Ne&xt Result", "F4"},
        {"mnuEdit", "previousResultAction", "Pre&vious Result", "Shift+F4"},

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

        {"mnuTool", "mnuTTest", "&Test Page", "F5", NeedsDocument},
        // Shown, so that the tag list window can be reached; on only while a document is active.
        {"mnuTool", "mnuTTag", "Tags Tool &Box", "", NeedsDocument | Checkable},
        {"mnuTool", "checkSeparator", "-"},
        {"mnuTool", "checkPageAction", "&Check Page", "", NeedsDocument},
        {"mnuTool", "nextProblemAction", "&Next Problem", "F8", NeedsDocument},
        {"mnuTool", "previousProblemAction", "P&revious Problem", "Shift+F8", NeedsDocument},
        {"mnuTool", "mnuTSep0", "-"},
        {"mnuTool", "mnuTPreference", "&Preferences..."},

        {"viewMenu", "tabsAction", "Documents as &Tabs", "", Checkable},
        {"viewMenu", "wordWrapAction", "&Word Wrap", "", Checkable},
        {"viewMenu", "panelSeparator", "-"},
        {"viewMenu", "previewAction", "&Preview", "Ctrl+Shift+P", Checkable},
        {"viewMenu", "problemsAction", "P&roblems", "", Checkable},
        {"viewMenu", "findInFilesPanelAction", "&Find in Files", "", Checkable},
        {"viewMenu", "zoomSeparator", "-"},
        {"viewMenu", "zoomInAction", "Zoom &In", "Ctrl++; Ctrl+=", NeedsDocument},
        {"viewMenu", "zoomOutAction", "Zoom &Out", "Ctrl+-", NeedsDocument},
        {"viewMenu", "zoomResetAction", "&Normal Size", "Ctrl+0", NeedsDocument},
        {"viewMenu", "goToLineSeparator", "-"},
        {"viewMenu", "goToLineAction", "&Go to Line...", "Ctrl+G", NeedsDocument},

        {"mnuWindow", "mnuWCascade", "&Cascade", "", NeedsDocument},
        {"mnuWindow", "mnuWTileHorizontally", "Tile &Horizontally", "", NeedsDocument},
        {"mnuWindow", "mnuWTileVertically", "Tile &Vertically", "", NeedsDocument},
        // The open document windows are listed below it.
        {"mnuWindow", "windowListSeparator", "-"},

        {"mnuHelp", "mnuHHelp", "&Help", "", 0, "tip", "Some FREE tips", "book"},
        {"mnuHelp", "mnuHAbout", "&About..."},
    };
    return rows;
}

bool CommandRow::separator() const {
    return caption == QLatin1String("-");
}

bool CommandRow::takesKeys() const {
    return !separator() && !(flags & NoKeys);
}

const CommandRow *commandRow(QStringView name) {
    for (const CommandRow &row : commandTable())
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}
