// The Edit menu: its head and the classes of its items and submenus, one row each.
#pragma once

#include "native/menuitems/TableMenuItem.h"

// X(class, base, English title, action selector, check-mark query, tag, enabling rule)
#define GULLRAKE_EDIT_MENU_ITEMS(X)                                                                                   \
  X(MenuItemEditMenu, MenuItem, "Edit", "", "", 0, Standard)                                                          \
  X(CocoaMenuItemUndo, CocoaMenuItem, "Undo", "undo:", "", 0, Standard)                                               \
  X(CocoaMenuItemRedo, CocoaMenuItem, "Redo", "redo:", "", 0, UndoManager)                                            \
  X(CocoaMenuItemCut, CocoaMenuItem, "Cut", "cut:", "", 0, Standard)                                                  \
  X(CocoaMenuItemCopy, CocoaMenuItem, "Copy", "copy:", "", 0, Standard)                                               \
  X(CocoaMenuItemPaste, CocoaMenuItem, "Paste", "paste:", "", 0, Standard)                                            \
  X(CocoaMenuItemPasteAndMatchStyle, CocoaMenuItem, "Paste and Match Style", "pasteAsPlainText:", "", 0, Standard)    \
  X(CocoaMenuItemDelete, CocoaMenuItem, "Delete", "delete:", "", 0, Standard)                                         \
  X(CocoaMenuItemComplete, CocoaMenuItem, "Complete", "complete:", "", 0, Standard)                                   \
  X(CocoaMenuItemSelectAll, CocoaMenuItem, "Select All", "selectAll:", "", 0, Standard)                               \
  X(CocoaMenuItemInsert, CocoaMenuItemSupermenu, "Insert", "", "", 0, Standard)                                       \
  X(CocoaMenuItemInsertLineBreak, CocoaMenuItem, "Line Break", "insertLineBreak:", "", 0, Standard)                   \
  X(CocoaMenuItemInsertParagraphBreak, CocoaMenuItem, "Insert Paragraph Break", "insertNewline:", "", 0, Standard)    \
  X(CocoaMenuItemInsertPageBreak, CocoaMenuItem, "Page Break", "insertContainerBreak:", "", 0, Standard)              \
  X(CocoaMenuItemEditLink, CocoaMenuItem, "Link\u2026", "orderFrontLinkPanel:", "", 0, Standard)                      \
  X(CocoaMenuItemFindParent, CocoaMenuItemSupermenu, "Find", "", "", 0, Standard)                                     \
  X(CocoaMenuItemFindAbstract, CocoaMenuItem, "", "performFindPanelAction:", "", 0, Standard)                         \
  X(CocoaMenuItemFind, CocoaMenuItemFindAbstract, "Find\u2026", "", "", 1, Standard)                                  \
  X(CocoaMenuItemFindNext, CocoaMenuItemFindAbstract, "Find Next", "", "", 2, Standard)                               \
  X(CocoaMenuItemFindPrevious, CocoaMenuItemFindAbstract, "Find Previous", "", "", 3, Standard)                       \
  X(CocoaMenuItemUseSelectionForFind, CocoaMenuItemFindAbstract, "Use Selection for Find", "", "", 7, Standard)       \
  X(CocoaMenuItemJumpToSelection, CocoaMenuItem, "Jump to Selection", "centerSelectionInVisibleArea:", "", 0,         \
    Standard)                                                                                                         \
  X(CocoaMenuItemSelectLine, CocoaMenuItem, "Select Line\u2026", "", "", 0, Standard)                                 \
  X(CocoaMenuItemEditSpelling, CocoaMenuItemSupermenu, "Spelling and Grammar", "", "", 0, Standard)                   \
  X(CocoaMenuItemShowSpelling, CocoaMenuItem, "Show Spelling and Grammar", "showGuessPanel:", "", 0, Standard)        \
  X(CocoaMenuItemCheckDocumentNow, CocoaMenuItem, "Check Document Now", "checkSpelling:", "", 0, Standard)            \
  X(CocoaMenuItemCheckSpellingWhileTyping, CocoaMenuItemToggle, "Check Spelling While Typing",                        \
    "toggleContinuousSpellChecking:", "isContinuousSpellCheckingEnabled", 0, Standard)                                \
  X(CocoaMenuItemCheckGrammarWithSpelling, CocoaMenuItemToggle, "Check Grammar With Spelling",                        \
    "toggleGrammarChecking:", "isGrammarCheckingEnabled", 0, Standard)                                                \
  X(CocoaMenuItemCorrectSpelling, CocoaMenuItemToggle, "Correct Spelling Automatically",                              \
    "toggleAutomaticSpellingCorrection:", "isAutomaticSpellingCorrectionEnabled", 0, Standard)                        \
  X(CocoaMenuItemEditSubstitutions, CocoaMenuItemSupermenu, "Substitutions", "", "", 0, Standard)                     \
  X(CocoaMenuItemShowSubstitutions, CocoaMenuItem, "Show Substitutions", "orderFrontSubstitutionsPanel:", "", 0,      \
    Standard)                                                                                                         \
  X(CocoaMenuItemSmartCopyPaste, CocoaMenuItemToggle, "Smart Copy/Paste", "toggleSmartInsertDelete:",                 \
    "smartInsertDeleteEnabled", 0, Standard)                                                                          \
  X(CocoaMenuItemSmartQuotes, CocoaMenuItemToggle, "Smart Quotes", "toggleAutomaticQuoteSubstitution:",               \
    "isAutomaticQuoteSubstitutionEnabled", 0, Standard)                                                               \
  X(CocoaMenuItemSmartDashes, CocoaMenuItemToggle, "Smart Dashes", "toggleAutomaticDashSubstitution:",                \
    "isAutomaticDashSubstitutionEnabled", 0, Standard)                                                                \
  X(CocoaMenuItemSmartLinks, CocoaMenuItemToggle, "Smart Links", "toggleAutomaticLinkDetection:",                     \
    "isAutomaticLinkDetectionEnabled", 0, Standard)                                                                   \
  X(CocoaMenuItemDataDetectors, CocoaMenuItemToggle, "Data Detectors", "toggleAutomaticDataDetection:",               \
    "isAutomaticDataDetectionEnabled", 0, Standard)                                                                   \
  X(CocoaMenuItemTextReplacement, CocoaMenuItemToggle, "Text Replacement", "toggleAutomaticTextReplacement:",         \
    "isAutomaticTextReplacementEnabled", 0, Standard)                                                                 \
  X(CocoaMenuItemEditTransformations, CocoaMenuItemSupermenu, "Transformations", "", "", 0, Standard)                 \
  X(CocoaMenuItemMakeUppercase, CocoaMenuItem, "Make Upper Case", "uppercaseWord:", "", 0, Standard)                  \
  X(CocoaMenuItemMakeLowercase, CocoaMenuItem, "Make Lower Case", "lowercaseWord:", "", 0, Standard)                  \
  X(CocoaMenuItemCapitalize, CocoaMenuItem, "Capitalize", "capitalizeWord:", "", 0, Standard)                         \
  X(CocoaMenuItemEditSpeech, CocoaMenuItemSupermenu, "Speech", "", "", 0, Standard)                                   \
  X(CocoaMenuItemStartSpeaking, CocoaMenuItem, "Start Speaking", "startSpeaking:", "", 0, Standard)                   \
  X(CocoaMenuItemStopSpeaking, CocoaMenuItem, "Stop Speaking", "stopSpeaking:", "", 0, Standard)

// Hands every row of the table to the row macro, in table order. That order matters in C++: a
// class used as a base must be complete, so CocoaMenuItemFindAbstract has to stay above the four
// find rows derived from it. Those four leave the selector column empty and differ by their tags
// 1, 2, 3 and 7, while "performFindPanelAction:" stands in the row of their base. Each toggle row
// needs both a selector, which changes the setting, and a query, which reads it for the check
// mark. A new row needs all seven columns, with "" or 0 where nothing applies, and a trailing
// backslash unless it is the last.
GULLRAKE_EDIT_MENU_ITEMS(GULLRAKE_MENU_ROW_CLASS)
