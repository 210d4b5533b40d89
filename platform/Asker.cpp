// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Asker.h"
#include "platform/NegativeAnswer.h"

// The answer that means "declined" for each button set: Ok when it is the only button, No for
// Yes/No, and Cancel for every set that offers Cancel.
AskAnswer negativeAnswer(AskButtons buttons)
{
    switch (buttons) {
    case AskButtons::Ok:
        return AskAnswer::Ok;
    case AskButtons::YesNo:
        return AskAnswer::No;
    case AskButtons::OkCancel:
    case AskButtons::YesNoCancel:
    case AskButtons::YesCancel:
        break;
    }
    return AskAnswer::Cancel;
}

void Asker::inform(const QString &text, const QString &caption)
{
    ask(AskIcon::Information, text, AskButtons::Ok, caption);
}

void Asker::warn(const QString &text, const QString &caption)
{
    ask(AskIcon::Warning, text, AskButtons::Ok, caption);
}

void Asker::error(const QString &text, const QString &caption)
{
    ask(AskIcon::Error, text, AskButtons::Ok, caption);
}

bool Asker::confirm(const QString &text, const QString &caption)
{
    // Only Yes gives true; No, or any other answer the implementation returns, gives false.
    return ask(AskIcon::Question, text, AskButtons::YesNo, caption) == AskAnswer::Yes;
}
