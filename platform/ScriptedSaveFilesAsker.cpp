// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScriptedSaveFilesAsker.h"

AskAnswer ScriptedSaveFilesAsker::askSaveFiles(const QString &text, const QStringList &names,
                                               QList<bool> &save)
{
    saveFileLists.append(names);
    save = QList<bool>(names.size(), true);
    if (!m_saveChoices.empty()) {
        save = m_saveChoices.front();
        m_saveChoices.pop_front();
        save.resize(names.size(), true);
    }
    // The answer comes from the common queue; an empty queue cancels.
    const AskAnswer answer = ask(AskIcon::Question, text, AskButtons::YesNoCancel);
    return answer;
}
