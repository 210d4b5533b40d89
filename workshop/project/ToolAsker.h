// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ScriptedAsker.h"

// An Asker for command-line tools that load projects unattended: every question is
// answered Yes (the old-format, unknown-generator and frameset questions), and every text
// shown goes to standard error.
class ToolAsker : public ConsoleAsker
{
public:
    AskAnswer ask(AskIcon icon, const QString &text, AskButtons buttons,
                  const QString &caption = {}) override;
};
