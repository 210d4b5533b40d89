// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/project/ToolAsker.h"

AskAnswer ToolAsker::ask(AskIcon icon, const QString &text, AskButtons buttons,
                         const QString &caption)
{
    const AskAnswer shown = ConsoleAsker::ask(icon, text, buttons, caption);
    switch (buttons) {
    case AskButtons::YesNo:
    case AskButtons::YesNoCancel:
    case AskButtons::YesCancel:
        return AskAnswer::Yes;
    case AskButtons::OkCancel:
        return AskAnswer::Ok;
    case AskButtons::Ok:
        break;
    }
    return shown;
}
