// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SaveFilesAsker.h"
#include "platform/ScriptedAsker.h"

#include <deque>

// A ScriptedAsker that also answers the close question over several files: the question is
// recorded in `shown` (its text) and its names in `saveFileLists`; the answer comes from the
// same queue as every other answer (Cancel when empty), the boxes left on from
// queueSaveChoice (all on when none is queued).
class ScriptedSaveFilesAsker : public ScriptedAsker, public SaveFilesAsker
{
public:
    void queueSaveChoice(const QList<bool> &save) { m_saveChoices.push_back(save); }
    QList<QStringList> saveFileLists;

    AskAnswer askSaveFiles(const QString &text, const QStringList &names,
                           QList<bool> &save) override;

private:
    std::deque<QList<bool>> m_saveChoices;
};
