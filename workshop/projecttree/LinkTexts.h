// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TProject;
class TUnit;

// The texts the project tree inserts into a page: addresses of its nodes, links, image
// tags and style-sheet links. `pageUnit` is the unit the active page shows, null for a page
// outside the project.
namespace LinkTexts {

// A node of the tree as the link rules see it.
struct NodeTarget
{
    enum class Kind { Root, Folder, SubFolder, File };
    Kind kind = Kind::Root;
    int rootIndex = -1;
    QString dir;
    QString subDir;
    const TUnit *unit = nullptr;   // Kind::File
};

// An opening and closing text for the page's InsertTagPair.
struct TagText
{
    QString open;
    QString close;
    bool takeSelection = false;
    int kind = 0;
};

// The reference from the page's file to the target file: the relative folder prefix with a
// '/' added when needed, then the file name.
QString UnitHref(const TProject &project, const TUnit &target, const TUnit &pageUnit);

// "Insert &URL": the reference to the node; empty when there is nothing to insert.
QString UrlText(const TProject &project, const NodeTarget &node, const TUnit *pageUnit);

// "Create &link" on a file; `selection` is the page's selected text.
TagText LinkTag(const TProject &project, const TUnit &unit, const TUnit *pageUnit,
                const QString &selection);
// "Insert &image" on a picture, with its WIDTH and HEIGHT when the file exists.
TagText ImageTag(const TProject &project, const TUnit &unit, const TUnit *pageUnit);
// "Insert &style" on a style sheet.
TagText StyleTag(const TProject &project, const TUnit &unit, const TUnit *pageUnit);

// A "file:" address of a local file, for pages outside the project.
QString LocalFileUrl(const QString &path);

} // namespace LinkTexts
