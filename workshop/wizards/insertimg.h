// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/BuilderContext.h"

#include <QString>

#include <optional>

class Asker;

// The IMG element's values.
struct ImageAnswers
{
    QString src;
    int width = 0;
    int height = 0;
    QString alt;
    int border = 0;
    int align = -1;   // -1 nothing, 0 "None", 1..5 Left, Right, Middle, Top, Bottom
};
// "<IMG SRC=... HEIGHT=... WIDTH=... ALT=... BORDER=...[ ALIGN=...]>"
QString ImageTag(const ImageAnswers &answers);

// Where the picture goes in the project: the root, folder and sub-folder chosen in the
// dialog and the new name (name + "." + extension).
struct ImageTarget
{
    int rootIndex = -1;
    QString dir;
    QString subDir;
    QString newName;
};

// The result of placing a picture: the SRC and ALT of the element, or nothing when the
// placement failed or the user cancelled (nothing is inserted then).
struct ImagePlacement
{
    QString src;
    QString alt;
};

// Places the picture `source`. In the project (the page is a project file): with `copy`
// it is copied to the chosen place and registered as a project file (unless it is one
// there already); the link is relative to the page. Outside the project: with `copy` it is
// copied next to the page: a different file of the same name is replaced only when the user
// says so, otherwise the copy takes a free name; the link names the file written.
// Without `copy` (or when no copy could be made outside the project) the link is
// "file:///" + path. `onUnitAdded` is told of a new project file (the tree adds its node).
std::optional<ImagePlacement> PlaceImage(const QString &source, bool copy,
                                         const ImageTarget &target, const PageProject &where,
                                         Asker &asker,
                                         const std::function<void(TUnit *)> &onUnitAdded = {});

// The preview size of a picture in a `boxWidth` by `boxHeight` area: scaled down keeping
// its proportions when larger (then `stretched`), otherwise the whole area unstretched.
struct PreviewSize
{
    int width = 0;
    int height = 0;
    bool stretched = false;
};
PreviewSize PicturePreviewSize(int width, int height, int boxWidth = 300, int boxHeight = 162);
