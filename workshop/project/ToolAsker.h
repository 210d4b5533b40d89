// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ScriptedAsker.h"

#include <QStringList>

// An Asker for command-line tools that load projects unattended: every question is
// answered Yes (the old-format, unknown-generator and frameset questions) and shown on
// standard error; plain information ("Old project saved as ...") is collected in `notes`
// for the tool to print where it belongs.
class ToolAsker : public ConsoleAsker
{
public:
    QStringList notes;

    AskAnswer ask(AskIcon icon, const QString &text, AskButtons buttons,
                  const QString &caption = {}) override;
};
