// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/project/DayCount.h"

#include <QString>
#include <QStringList>

class Asker;

// A project file of the previous product generation (first line "@KLP"): a header read by
// position from the line holding "[Project Files Write As]", then blocks found by their
// marker texts. TProject::ConvertOldProject rewrites such a file in place in the current
// format.
class TOldProject
{
public:
    struct OldFolder
    {
        QString name;
        QStringList subDirs;
    };
    struct OldFile
    {
        QString name;
        QString dir;          // at most 127 characters
        QString subDir;       // at most 127 characters
        bool open = false;
        TDateTime modified = 0;
        int typeIndex = 0;    // the new file type of the old type name
    };

    int codePage = 1251;
    QString rootDir;          // the folder of the project file for a relocatable project
    QString mainFolder;
    QString bgColor, bgImage, textColor, linkColor, vlinkColor, alinkColor;
    bool frameset = false;
    bool relocatable = false;
    TDateTime dateOfBegin = 0;
    TDateTime dateOfFinish = 0;
    int version = 1;
    QStringList frames;
    QString headFragment;     // each line preceded by a line break; empty: none
    QString bodyFragment;
    TDateTime lastFtp = 0;
    QString ftpServer, ftpDir, ftpUser, ftpPassword, ftpAccount;
    bool ftpSavePass = false;
    int ftpPort = 21;
    QList<OldFolder> folders;
    QList<OldFile> files;

    // Reads the old project in `lines` (the file at `path`); the asker answers the frameset
    // question. Fails with the reason when the file is no readable old project or the user
    // abandons the import.
    Status read(const QStringList &lines, const QString &path, Asker *asker);

    // The new file type of an old type name ("html", "cgi", "css", "txt", "img").
    static int typeIndexOf(const QString &oldType);
};
