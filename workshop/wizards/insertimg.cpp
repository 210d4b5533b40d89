// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/insertimg.h"

#include "platform/Asker.h"
#include "text/tarvoStr.h"
#include "workshop/console/FileMessages.h"
#include "workshop/project/klPclasses.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString fileUrl(const QString &path)
{
    return u"file:///"_s + StripUrlScheme(path);
}

// Returns the SRC and ALT for a picture in a project page, or nullopt after a copy or registration
// failure has been reported.
std::optional<ImagePlacement> placeInProject(const QString &source, bool copy,
                                             const ImageTarget &t, const PageProject &where,
                                             Asker &asker,
                                             const std::function<void(TUnit *)> &onUnitAdded)
{
    TProject &project = *where.project;
    TProjectRoot *root = project.GetRoot(t.rootIndex);
    // Without that root nothing is copied or registered, and the picture is linked where it is.
    if (!root)
        return ImagePlacement{fileUrl(source), {}};
    // The target path joins the root's local path, folder, sub-folder and new name. Without `copy`
    // the source itself is looked up as a project file.
    const QString targetPath = copy ? AddBackslash(root->LocalPath) + AddBackslash(t.dir)
                                          + AddBackslash(t.subDir) + t.newName
                                    : source;
    TUnit *picture = project.FindUnit(t.rootIndex, targetPath);
    // The copy is skipped when source and target are the same path ignoring case; a failed copy is
    // reported and nothing is placed.
    if (!picture && copy) {
        if (QString::compare(source, targetPath, Qt::CaseInsensitive) != 0
            && !CopyFileOver(source, targetPath)) {
            asker.error(FileMessages::copyFailed(source, targetPath));
            return std::nullopt;
        }
        auto unit = std::make_unique<TUnit>();
        unit->Name = QFileInfo(targetPath).fileName();
        unit->Dir = t.dir;
        unit->SubDir = t.subDir;
        unit->RootIndex = root->RootID;
        unit->UnitType.TypeIndex = 11;
        unit->Path = targetPath;
        unit->Modified = DateTimeToDays(QDateTime::currentDateTime());
        unit->Sent = project.LastFTP;
        // The new unit's index is the root's unit count before adding.
        unit->Index = root->NumUnits();
        unit->Uploadable = root->Uploaded;
        TUnit *added = unit.get();
        const Status status = project.AddUnit(std::move(unit), root);
        // A failed registration is reported and nothing is inserted.
        if (!status.ok()) {
            asker.error(status.error());
            return std::nullopt;
        }
        project.Modified = true;
        picture = added;
        // Only a newly registered unit is announced; a picture that was already a project file is
        // not.
        if (onUnitAdded)
            onUnitAdded(picture);
    }
    // Without `copy`, a source that is not a project file is linked by its file URL.
    if (!picture)
        return ImagePlacement{fileUrl(source), {}};
    // The link runs from the page unit to the picture. A non-empty link gets AddSlash before the
    // name is appended, an empty one leaves just the name, and ALT is the picture's name.
    QString link = project.RelativeLink(picture, where.pageUnit());
    if (!link.isEmpty())
        link = AddSlash(link);
    return ImagePlacement{link + picture->Name, picture->Name};
}

std::optional<ImagePlacement> placeNextToPage(const QString &source, bool copy,
                                              const PageProject &where, Asker &asker)
{
    const QString folder = where.pageFolder();
    // Without `copy`, or when the page has no folder, the picture is linked where it is.
    if (!copy || folder.isEmpty())
        return ImagePlacement{fileUrl(source), {}};
    QString name = QFileInfo(source).fileName();
    const QFileInfo existing(folder + name);
    // The user is asked only when a different file already has the name; the same file is simply
    // copied over.
    if (existing.exists() && !SameFile(source, existing.filePath())) {
        const AskAnswer answer = asker.ask(
            AskIcon::Warning,
            QCoreApplication::translate("InsertImage", "The file %1 is already in the page's folder. Replace it?\n"
                                                       "(\"No\" keeps a copy under another name)")
                .arg(name),
            AskButtons::YesNoCancel);
        // Cancel aborts the insertion, No copies under a free name, and Yes overwrites the
        // existing file.
        if (answer == AskAnswer::Cancel)
            return std::nullopt;
        if (answer == AskAnswer::No)
            name = FreeFileName(folder, name);
    }
    // A failed copy is not reported: the picture is linked at its source instead.
    if (!CopyFileOver(source, folder + name))
        return ImagePlacement{fileUrl(source), {}};   // link the picture where it is
    // SRC is the bare name because the copy lies in the page's own folder; ALT stays empty.
    return ImagePlacement{name, {}};
}

} // namespace

QString ImageTag(const ImageAnswers &a)
{
    QString text = u"<IMG SRC=\""_s + a.src + u"\" HEIGHT=\""_s + QString::number(a.height)
                   + u"\" WIDTH=\""_s + QString::number(a.width) + u"\" ALT=\""_s + a.alt
                   + u"\" BORDER=\""_s + QString::number(a.border) + u"\""_s;
    static const QStringList aligns = {u"Left"_s, u"Right"_s, u"Middle"_s, u"Top"_s, u"Bottom"_s};
    // Only 1..5 write an ALIGN; -1 (nothing) and 0 ("None") write none.
    if (a.align >= 1 && a.align <= 5)
        text += u" ALIGN=\""_s + aligns[a.align - 1] + u"\""_s;
    return text + u">"_s;
}

std::optional<ImagePlacement> PlaceImage(const QString &source, bool copy,
                                         const ImageTarget &target, const PageProject &where,
                                         Asker &asker,
                                         const std::function<void(TUnit *)> &onUnitAdded)
{
    // A page in the project places the picture as a project file; any other page copies it next to
    // the page.
    if (where.pageInProject())
        return placeInProject(source, copy, target, where, asker, onUnitAdded);
    return placeNextToPage(source, copy, where, asker);
}

PreviewSize PicturePreviewSize(int width, int height, int boxWidth, int boxHeight)
{
    // The same factor scales both sides to fit the box: a 600 by 200 picture in 300 by 162 gives r
    // = min(0.5, 0.81) = 0.5, so 300 by 100. A picture that fits, or one with a zero side, gets
    // the whole box.
    if ((width > boxWidth || height > boxHeight) && width > 0 && height > 0) {
        const double r = std::min(double(boxWidth) / width, double(boxHeight) / height);
        return {int(std::lround(width * r)), int(std::lround(height * r)), true};
    }
    return {boxWidth, boxHeight, false};
}
