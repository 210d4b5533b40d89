// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SaveFilesAsker.h"

// Uses the check-box list when the asker offers one. Otherwise every flag is set to true before
// the plain question, so Yes saves all files and the caller can read `save` either way.
AskAnswer AskSaveFiles(Asker &asker, const QString &text, const QStringList &names,
                       QList<bool> &save)
{
    if (auto *lists = dynamic_cast<SaveFilesAsker *>(&asker))
        return lists->askSaveFiles(text, names, save);
    save = QList<bool>(names.size(), true);
    return asker.ask(AskIcon::Question,
                     text + QStringLiteral("\n\n") + names.join(QLatin1Char('\n')),
                     AskButtons::YesNoCancel);
}
