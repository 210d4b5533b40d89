// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

// The items of the "Text tools" and "Charset conversion" submenus. Each runs the console's
// text tool of the same word (workshop/console/TextTools.h), so the menus and the console's
// `seltext` share one implementation.
namespace TextToolCommands {

struct Command
{
    const char16_t *objectName;  // the menu item's name in the main window
    const char *caption;   // QT_TRANSLATE_NOOP("TextToolCommands", ...)
    const char16_t *consoleWord; // the `seltext` argument that runs it
};

// "Text tools" in menu order: eleven transforms, then the two keyboard-layout commands.
const QList<Command> &textTools();
// "Charset conversion" in menu order.
const QList<Command> &charsetConversions();

} // namespace TextToolCommands
