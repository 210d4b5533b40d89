// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ScriptedAsker.h"

#include <QStringList>

// A scripted asker that also records the file each save dialog proposed and, when no file
// is queued, takes that proposal as the user's choice (the editors' tests share it).
class ProposalAsker : public ScriptedAsker
{
public:
    QString chooseSaveFile(const QString &caption, const QString &dir, const QString &filter) override
    {
        proposals << dir;
        const QString chosen = ScriptedAsker::chooseSaveFile(caption, dir, filter);
        return chosen.isEmpty() ? dir : chosen;
    }
    QStringList proposals;
};
