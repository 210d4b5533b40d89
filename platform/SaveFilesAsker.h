// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Asker.h"

#include <QList>
#include <QStringList>

// The close question over several modified files: `text`, then every name with a check box,
// all on. Yes ("Save"): save the checked ones and discard the others; No ("Discard"): discard
// all; Cancel: nothing. On return `save` holds one flag per name.
// An Asker that can show such a list implements this interface too.
class SaveFilesAsker
{
public:
    virtual ~SaveFilesAsker() = default;
    virtual AskAnswer askSaveFiles(const QString &text, const QStringList &names,
                                   QList<bool> &save) = 0;
};

// Asks through `asker` when it is a SaveFilesAsker; any other Asker gets one Yes/No/Cancel
// question listing the names, and every box stays on.
AskAnswer AskSaveFiles(Asker &asker, const QString &text, const QStringList &names,
                       QList<bool> &save);
