// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/project/ToolAsker.h"

AskAnswer ToolAsker::ask(AskIcon icon, const QString &text, AskButtons buttons,
                         const QString &caption)
{
    // Ok with the Information icon is only stored in notes, not printed. Other Ok messages go to
    // the console asker, whose answer is returned.
    switch (buttons) {
    case AskButtons::Ok:
        if (icon == AskIcon::Information) {
            notes << text;
            return AskAnswer::Ok;
        }
        return ConsoleAsker::ask(icon, text, buttons, caption);
    // OkCancel questions are printed but always answered Ok. Each yes/no kind falls through, is
    // printed, and is answered Yes.
    case AskButtons::OkCancel:
        (void)ConsoleAsker::ask(icon, text, buttons, caption);
        return AskAnswer::Ok;
    case AskButtons::YesNo:
    case AskButtons::YesNoCancel:
    case AskButtons::YesCancel:
        break;
    }
    (void)ConsoleAsker::ask(icon, text, buttons, caption);
    return AskAnswer::Yes;
}
