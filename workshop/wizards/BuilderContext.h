// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

class Asker;
class ConsolePage;
class TProject;
class TUnit;

// The active page and its place in the open project, as the builders see them.
struct PageProject
{
    TProject *project = nullptr;   // the open project, null without one
    ConsolePage *page = nullptr;   // the active page, null without one

    // The page is a file of the open project (its UnitIndex and RootIndex are set).
    bool pageInProject() const;
    TUnit *pageUnit() const;
    // The folder of the page's file ending in '/', empty for a page never saved.
    QString pageFolder() const;
    // The link from the page's file to the project file at `path`: RelativeLink with '/'
    // appended when missing, then the file's name. No value when `path` is no project file
    // or the page is not one.
    std::optional<QString> linkTo(const QString &path) const;
};

// What the "Add file to project" dialog is preset with when a builder offers to add a file
// chosen outside the project.
struct AddFilePreset
{
    int rootIndex = 0;
    QString dir;
    QString subDir;
    QString sourcePath;   // the chosen file
    QString name;         // without extension
    QString ext;          // without the dot
    int fileType = -1;    // type of the extension in the file-type table, -1 unknown
};
// Shows the dialog; returns the path of the added file, empty when nothing was added.
using AddFileToProject = std::function<QString(const AddFilePreset &preset)>;

// The chosen file is offered to the project when the page belongs to it and the file does
// not (asking first, or straight away without `askFirst`); the link to the
// file is returned when it is (or became) a project file, otherwise `path` itself.
QString OfferAndLink(const PageProject &where, const QString &path, int fileType, Asker &asker,
                     const AddFileToProject &addFile, bool askFirst = true);

// CSS wants colours with their '#': six or three hexadecimal digits typed without one get
// it; anything else (a colour name, an already marked value) stays as typed.
QString CssColor(const QString &text);

// "Copy file" of the style and script builders: `source` is copied into the page's folder
// under its own name (asking whether to overwrite before
// replacing another file) and the name is returned for the reference. A page never saved
// has no folder: the name is returned and nothing copied. No value when the user declined
// or the copy failed (told).
std::optional<QString> CopyBesidePage(const QString &source, const PageProject &where, Asker &asker);

// The two paths name one file, or two files with the same bytes.
bool SameFile(const QString &a, const QString &b);
// Copies `source` to `target`, replacing a file there; a target that is the source itself
// counts as done. False when the copy failed.
bool CopyFileOver(const QString &source, const QString &target);
// `name` when no file of that name is in `folder` (ending in '/'), else the first free
// "stem_2.ext", "stem_3.ext", ...
QString FreeFileName(const QString &folder, const QString &name);
