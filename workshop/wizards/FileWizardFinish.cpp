// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the page of the header wizard, with the picture and style sheet it needs.
#include "workshop/wizards/filewiz.h"

#include "platform/Asker.h"
#include "platform/AtomicFile.h"
#include "platform/NewFileLineEnd.h"
#include "workshop/console/FileMessages.h"
#include "workshop/project/ProjectNames.h"
#include "workshop/project/klPclasses.h"
#include "workshop/settings/WorkshopSettings.h"
#include "workshop/wizards/WizardHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// File type indices, passed both to the add-file step and as unit types.
constexpr int StyleSheetType = 1;
constexpr int ImageFilterType = 11;

// A name without folder lies in `folder`.
QString resolved(const QString &field, const QString &folder)
{
    // Empty and absolute names come back unchanged. For example, "bg.gif" with folder "/site"
    // gives "/site/bg.gif".
    if (field.isEmpty() || QFileInfo(field).isAbsolute())
        return field;
    return QDir(folder).absoluteFilePath(field);
}

// Asks before replacing an existing file; true when `target` may be written.
bool mayReplace(Asker &asker, const QString &target, const QString &shown)
{
    // A missing target needs no question.
    if (!QFileInfo::exists(target))
        return true;
    return asker.ask(AskIcon::Warning, FileMessages::overwrite(shown), AskButtons::YesNo) == AskAnswer::Yes;
}

// Copies `source` into `folder` under its name (asking before replacing another file).
void copyNextTo(Asker &asker, const QString &source, const QString &folder, const QString &shown)
{
    // A source that is not an existing file is skipped without a message.
    if (!QFileInfo(source).isFile())
        return;
    const QString target = QDir(folder).absoluteFilePath(QFileInfo(source).fileName());
    // Copying a file onto itself is skipped, for example when the picture already lies in the
    // target folder. A refused replacement is also skipped.
    if (QFileInfo(target) == QFileInfo(source) || !mayReplace(asker, target, shown))
        return;
    if (const Status copied = AtomicFile::copy(source, target); !copied)
        asker.error(copied.error());
}

// What the placing steps share. The page is not yet in the project, so links are computed relative
// to a unit the project does not list yet.
struct Placement
{
    TProject &project;
    TUnit &page;       // the new page, not yet added
    WizardHost &host;
    int rootIndex;
};

// True only when a root holds the path and that root also has a unit for it.
bool inProject(const TProject &project, const QString &path)
{
    const int root = project.RootOfFile(path);
    return root >= 0 && project.FindUnit(root, path);
}

// A picture or style sheet outside every root joins the project through the add-file step.
QString addAndLink(const Placement &p, const QString &path, int fileType)
{
    TUnit *added = p.host.addFileToProject(p.project, p.rootIndex, p.page.Dir, p.page.SubDir,
                                           path, fileType, false);
    // When the host adds no unit, the absolute path stays the reference.
    return added ? LinkFromPage(p.project, p.page, added->Path) : path;
}

// With an exported sheet, the picture is only relinked, and only when the sheet is not written
// into a file and the picture is already a unit. Otherwise a project picture is linked, and a
// picture file outside every root is added first. A name that is neither keeps its text.
void placePicture(const Placement &p, DecorAnswers &d, const QString &folder)
{
    const QString picture = resolved(d.BgPicFn, folder);
    if (d.ExportCSS) {
        if (!d.CSSinFile && inProject(p.project, picture))
            d.BgPicFn = LinkFromPage(p.project, p.page, picture);
        return;
    }
    if (inProject(p.project, picture))
        d.BgPicFn = LinkFromPage(p.project, p.page, picture);
    else if (QFileInfo(picture).isFile())
        d.BgPicFn = addAndLink(p, picture, ImageFilterType);
}

// A refused replacement is a failure with an empty message, so callers show nothing. The sheet
// names the picture by file name only, so it expects the picture to lie beside it.
Status writeStyleSheet(Asker &asker, const DecorAnswers &d, const QString &target)
{
    if (!mayReplace(asker, target, d.CSSfilename))
        return Status::failure({});
    const QString picture = QFileInfo(d.BgPicFn).fileName();
    return NewFileLineEnd::writeNewFile(target, ComposeStyleText(d, picture) + u"\r\n"_s, "UTF-8");
}

// Steps in order: a sheet already in the project is just linked. An exported sheet, or one not
// kept in a file, is left as typed. An existing outside file is added. Otherwise a new sheet is
// written into the page's folder and registered as a unit of the same folders.
void placeStyleSheet(const Placement &p, DecorAnswers &d, const QString &folder, Asker &asker)
{
    const QString sheet = resolved(d.CSSfilename, folder);
    if (inProject(p.project, sheet)) {
        d.CSSfilename = LinkFromPage(p.project, p.page, sheet);
        return;
    }
    if (d.ExportCSS || !d.CSSinFile)
        return;
    if (QFileInfo(sheet).isFile()) {
        d.CSSfilename = addAndLink(p, sheet, StyleSheetType);
        return;
    }
    const QString target = QDir(folder).absoluteFilePath(QFileInfo(sheet).fileName());
    if (Status written = writeStyleSheet(asker, d, target); !written) {
        if (!written.error().isEmpty())
            asker.error(written.error());
        return;
    }
    TProjectRoot *root = p.project.GetRoot(p.rootIndex);
    auto unit = std::make_unique<TUnit>();
    unit->Name = QFileInfo(target).fileName();
    unit->Dir = p.page.Dir;
    unit->SubDir = p.page.SubDir;
    unit->RootIndex = p.rootIndex;
    unit->UnitType.TypeIndex = StyleSheetType;
    unit->Path = target;
    // NumUnits before the add is the index the new unit gets.
    unit->Index = root->NumUnits();
    TUnit *raw = unit.get();
    // The host hears of the unit only when the project accepted it.
    if (p.project.AddUnit(std::move(unit), root))
        p.host.unitAdded(*raw);
    // The sheet lies in the page's folder, so its bare name is the link.
    d.CSSfilename = QFileInfo(target).fileName();
}

// UTF-8 is used for an XHTML page with an XHTML doctype, when no charset is inserted, or when none
// is named. Otherwise the charset name's Latin-1 bytes are used, for example "windows-1251".
QByteArray pageEncoding(const FileWizAnswers &a, const PageSyntax &syntax)
{
    if ((syntax.UseXHTML && a.Doctype.contains(u"XHTML"_s)) || !a.InsCharset || a.Charset.isEmpty())
        return "UTF-8";
    return a.Charset.toLatin1();
}

} // namespace

// For example, "Ann" and "Lee" give "Ann Lee"; with no first name, the alias is used.
QString UserAuthor(const TCurrentUser &user)
{
    if (user.First_Name.isEmpty())
        return user.Alias;
    return user.First_Name + u' ' + user.Last_Name;
}

// Empty when the path is not a unit of any root. Otherwise it is the relative folder link, ending
// in a slash, followed by the unit's Name.
QString LinkFromPage(const TProject &project, const TUnit &page, const QString &path)
{
    const int root = project.RootOfFile(path);
    const TUnit *target = root >= 0 ? project.FindUnit(root, path) : nullptr;
    if (!target)
        return {};
    return ProjectNames::withTrailingSlash(project.RelativeLink(target, &page)) + target->Name;
}

// Writes the page described by the answers. In a project, the picture and sheet are placed first,
// the page is written, and then it is added as a unit. Without one, the files are copied or
// written beside the page. A failed page write is reported and returned.
Status FinishFileWizard(const FileWizJob &job, FileWizAnswers a, WizardHost &host)
{
    Asker &asker = host.asker();
    const TCurrentUser &user = host.settings().CurrentUser;
    const PageSyntax syntax = PageSyntaxOf(user.SyntaxOpt, UserAuthor(user));
    const QString folder = QFileInfo(job.target).absolutePath();
    DecorAnswers &d = a.decor;
    QString linkHref;

    auto page = std::make_unique<TUnit>();
    // The root is found by `job.rootIndex`, but the page and placements carry that root's RootID.
    TProjectRoot *root = job.project ? job.project->GetRoot(job.rootIndex) : nullptr;
    if (root) {
        page->Name = QFileInfo(job.target).fileName();
        page->Dir = job.dir;
        page->SubDir = job.subDir;
        page->RootIndex = root->RootID;
        page->IsOpen = true;
        page->Path = job.target;
        page->Index = root->NumUnits();
        const Placement placement{*job.project, *page, host, root->RootID};
        if (!d.BgPicFn.isEmpty())
            placePicture(placement, d, folder);
        if (!d.CSSfilename.isEmpty())
            placeStyleSheet(placement, d, folder, asker);
        // The page links a sheet only when CSS is used and the sheet is exported or kept in a
        // file.
        if (d.UseCSS && (d.ExportCSS || d.CSSinFile))
            linkHref = d.CSSfilename;
    } else {
        if (!d.BgPicFn.isEmpty())
            copyNextTo(asker, d.BgPicFn, folder, d.BgPicFn);
        if (d.UseCSS && d.CSSinFile && !d.CSSfilename.isEmpty()) {
            const QString sheet = resolved(d.CSSfilename, folder);
            // An exported sheet is copied next to the page. Otherwise a new one is written there,
            // and a refusal to replace stays silent.
            if (d.ExportCSS)
                copyNextTo(asker, sheet, folder, d.CSSfilename);
            else if (Status w = writeStyleSheet(asker, d, QDir(folder).absoluteFilePath(QFileInfo(sheet).fileName()));
                     !w && !w.error().isEmpty())
                asker.error(w.error());
            // The link is the name as the user gave it.
            linkHref = d.CSSfilename;
        }
    }

    const QString text = ComposePage(a, syntax, linkHref) + u"\r\n"_s;
    if (Status written = NewFileLineEnd::writeNewFile(job.target, text, pageEncoding(a, syntax)); !written) {
        asker.error(FileMessages::writeFailed(job.target, written.error()));
        return written;
    }
    // Without a project, the page is opened unless it is a start page. For start pages, the
    // project builders open the whole project afterwards.
    if (!root) {
        if (!job.startPage)
            host.openPage(job.target, -1, -1);
        return {};
    }
    TUnit *raw = page.get();
    // The unit is added only after the file is written. When adding fails, the written file is not
    // removed here.
    if (Status added = job.project->AddUnit(std::move(page), root); !added) {
        asker.error(added.error());
        return added;
    }
    // A start page is neither announced nor opened; the caller handles the project as a whole.
    if (!job.startPage) {
        host.unitAdded(*raw);
        host.openPage(raw->Path, raw->Index, raw->RootIndex);
    }
    return {};
}
