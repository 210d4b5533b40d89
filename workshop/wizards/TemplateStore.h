// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

class TFilesOpt;

// The template store: ProgramDir "templates/" holds one folder per file type, named as the
// type in the file-type table. A template is a content file (an extension of the type) or
// a wizard file (".klw") with a description file of the same base name + ".ini".
struct TemplateEntry
{
    QString baseName;
    bool wizard = false;       // ".klw": opens the page header wizard
    QString info;              // [TEMPLATE] info
    QString author;            // [TEMPLATE] author
    QString over;              // [TEMPLATE] over
    QString picture;           // resolved picture path; empty when none or refused
    QString refusedPicture;    // a picture named outside the template folder
    QString iniPath;
    QString contentPath;
};

namespace TemplateStore {

// ProgramDir + "templates/" + the type's name + "/"; empty for an unknown type.
QString folderOf(const TFilesOpt &types, int type);

// The templates of a type in name order: each file matching the type's extensions or
// ".klw" that has a description file.
QList<TemplateEntry> list(const TFilesOpt &types, int type);

// Reads one description (an unreadable one gives empty texts).
TemplateEntry describe(const QString &contentPath, const QString &folder);

// The associated files of [RES]: `kept` are existing files inside the template folder,
// `refused` the entries that name a place outside it (shown to the user, never copied).
struct Associated
{
    QStringList kept;
    QStringList refused;
    bool damaged = false;   // the resource count was more than the description holds
};
Associated associatedFiles(const TemplateEntry &entry);

// Deletes the content and description files.
Status remove(const TemplateEntry &entry);

} // namespace TemplateStore
