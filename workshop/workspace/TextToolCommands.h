// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class Asker;
class PageText;

// The commands of the "Text tools" and "Charset conversion" submenus and how they reach
// the active page. The console's `seltext` sub-commands run the same commands.
namespace TextToolCommands {

using Transform = QString (*)(const QString &);

struct Command
{
    const char16_t *objectName;  // the menu item's name in the main window
    const char16_t *caption;
    const char16_t *consoleWord; // the `seltext` argument that runs it
    Transform transform;
};

// "Text tools" in menu order: ten transforms, then the two keyboard-layout commands.
const QList<Command> &textTools();
// "Charset conversion" in menu order.
const QList<Command> &charsetConversions();
// Either list's command run by the console word, or nullptr.
const Command *byConsoleWord(const QString &word);
bool isCharsetConversion(const Command &command);

inline const QString NothingSelectedQuestion = QStringLiteral(
    "В окне нет выделенного текста\nПрименить действие ко всему документу?");

// A text tool: without a selection asks (Yes/Cancel) and on Yes selects the whole page;
// then replaces the selection by its transform. Nothing happens without a page or on
// Cancel. Returns whether the page changed.
bool applyTextTool(PageText *page, Asker &asker, Transform transform);
// A charset conversion: with a selection converts it; without one asks and on Yes
// replaces the whole text and marks the page modified.
bool applyCharsetConversion(PageText *page, Asker &asker, Transform transform);
// Runs `command` the way its menu item does.
bool run(const Command &command, PageText *page, Asker &asker);

} // namespace TextToolCommands
