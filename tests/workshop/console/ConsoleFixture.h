// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ScriptedAsker.h"
#include "workshop/console/ConsolePage.h"
#include "workshop/console/Masters.h"
#include "workshop/console/MemoryPage.h"
#include "workshop/console/RunConsole.h"

#include <gtest/gtest.h>

// One page in memory, a scripted Asker and a fresh run context for each test.
class ConsoleFixture : public ::testing::Test
{
protected:
    // The active page holds `text` with the caret at its end; `selStart`/`selLength`
    // select part of it.
    MemoryPage &page(const QString &text, int selStart = -1, int selLength = 0,
                     const QString &fileName = {})
    {
        MemoryPage &p = host.addPage(std::make_unique<MemoryPage>(text, fileName));
        if (selStart >= 0)
            p.select(selStart, selLength);
        return p;
    }

    ConsoleRunResult run(const QString &program)
    {
        ConsoleContext context{host, asker, &masters, style, user, QChar(u'.'), {}};
        return RunConsole(program, context);
    }

    ScriptedAsker asker;
    MemoryHost host{asker};
    MastersRegistry masters;
    TagStyle style;
    ConsoleUser user;
};
