// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class TProject;
class TProjectRoot;

// A place in the project: a root, a folder of it (empty: the root's top level) and a
// sub-folder of that folder (empty: none).
struct ProjectPlace
{
    int rootIndex = -1;
    QString dir;
    QString subDir;
};

namespace ProjectPlaces {

inline QString BadFolderName() { return QCoreApplication::translate("ProjectPlaces", "The folder name is wrong"); }
inline QString BadFileName() { return QCoreApplication::translate("ProjectPlaces", "The file name is wrong"); }

// A name the user typed for a folder, sub-folder or file: not empty, no separator, no ':',
// not "." or "..", no control character. Such a name cannot leave its folder nor turn a
// relative link into an address with a scheme.
bool isValidName(const QString &name);

// The folder of a place on disk, ending in '/'; empty when the root is unknown or one of
// the names is not a single name (a damaged project file), so no disk work may use it.
QString folderOf(const TProject &project, const ProjectPlace &place);
// folderOf + name; empty as folderOf.
QString fullName(const TProject &project, const ProjectPlace &place, const QString &name);

// The name itself when it has an extension, else name + "." + extension.
QString ComposeFileName(const QString &name, const QString &extension);

} // namespace ProjectPlaces
