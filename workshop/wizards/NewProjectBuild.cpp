// SPDX-License-Identifier: GPL-3.0-or-later
// "&Finish" of the new project wizard: the project, its roots, folders and files.
#include "workshop/wizards/newproj.h"

#include "platform/Asker.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramDir.h"
#include "platform/NewFileLineEnd.h"
#include "platform/TextFile.h"
#include "text/RStrLib.h"
#include "text/tarvoStr.h"
#include "workshop/console/FileMessages.h"
#include "workshop/project/ProjectNames.h"
#include "workshop/settings/WorkshopSettings.h"
#include "workshop/wizards/WizardHost.h"
#include "workshop/wizards/WizardNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// File type indices, used as unit types and for the add-file step.
constexpr int HtmlType = 0;
constexpr int StyleSheetType = 1;
constexpr int ImageFilterType = 11;

// A failure with an empty message: build stops without showing an error.
Status stay() { return Status::failure({}); }

// The frames the chosen layout shows, then the hidden one.
QList<const FrameAnswers *> shownFrames(const NewProjAnswers &a)
{
    // The pointers point into `a`, so the list is valid only while `a` lives.
    QList<const FrameAnswers *> frames;
    if (!a.UseFrames)
        return frames;
    // The layout decides how many of the first frames count.
    for (int i = 0; i < FramesOfLayout(a.Layout); ++i)
        frames << &a.frames[i];
    if (a.Hidden)
        frames << &a.hidden;
    return frames;
}

// Visible frames need a name and a size; the hidden frame needs only a name. A missing one stops
// silently, while a repeated name or a bad file name is reported. Frames without a file name cost
// one question for all of them.
Status checkFrames(NewProjAnswers &a, Asker &asker)
{
    const QList<const FrameAnswers *> frames = shownFrames(a);
    if (frames.isEmpty())
        return {};
    QSet<QString> names;
    QStringList unnamed;
    for (const FrameAnswers *f : frames) {
        const bool isHidden = f == &a.hidden;
        if (f->name.trimmed().isEmpty() || (!isHidden && f->size.trimmed().isEmpty()))
            return stay();
        if (names.contains(f->name)) {
            asker.error(QCoreApplication::translate("NewProject", "The frame name \"%1\" is used twice; frame names must be unique.")
                            .arg(f->name));
            return stay();
        }
        names.insert(f->name);
        const QString file = Unquote(f->file.trimmed());
        if (file.isEmpty())
            unnamed << f->name;
        else if (Status ok = WizardNames::checkTypedName(file, WizardNames::fileNameWhat()); !ok) {
            asker.error(ok.error());
            return stay();
        }
    }
    if (unnamed.isEmpty())
        return {};
    // The frame count chooses the plural form of the translation.
    const QString text = QCoreApplication::translate("NewProject", "No file name is given for the frame(s) %1.\nContinue?",
                                                     nullptr, int(unnamed.size()))
                             .arg(unnamed.join(u", "_s));
    if (asker.ask(AskIcon::Warning, text, AskButtons::YesNo) != AskAnswer::Yes)
        return stay();
    return {};
}

// Dir and SubDir stay at their defaults, so the unit lies at its root's top folder. Index is the
// next free one.
std::unique_ptr<TUnit> newUnit(const TProjectRoot &root, const QString &path, int type, bool open)
{
    auto unit = std::make_unique<TUnit>();
    unit->Name = QFileInfo(path).fileName();
    unit->RootIndex = root.RootID;
    unit->UnitType.TypeIndex = type;
    unit->IsOpen = open;
    unit->Path = path;
    unit->Index = root.NumUnits();
    return unit;
}

// Builds a new project from the wizard answers in one pass. build() creates the project, then the
// roots, style sheet, fragments, frames and start page, and finally saves. Every step after
// makeRoots relies on root 0 and the template root it creates.
class ProjectBuilder
{
public:
    ProjectBuilder(NewProjAnswers &a, WizardHost &host, const StartPageMaker &makePage)
        : a(a), host(host), asker(host.asker()), settings(host.settings()), makePage(makePage) {}

    Result<QString> build();

private:
    Status makeRoots();
    Status addRoot(const QString &alias, int type, const QString &url, bool fullPath,
                   bool withFtp);
    Status styleSheet();
    Status fragment(bool wanted, const QString &file, QString &ins);
    Status frames();
    Status startPage();
    // Needs root 0, so it is valid only after makeRoots.
    QString firstFolder() const { return project->GetRoot(0)->LocalPath + u'/'; }

    NewProjAnswers &a;
    WizardHost &host;
    Asker &asker;
    const WorkshopSettings &settings;
    const StartPageMaker &makePage;
    std::unique_ptr<TProject> project;
    // Set by build before startPage composes a frameset with it.
    PageSyntax syntax;
};

// Each root copies the project decoration with both file IDs reset. A type 4 root is not uploaded
// and becomes the template root. Its folder is created, and a failed add or folder yields the
// "root not made" message.
Status ProjectBuilder::addRoot(const QString &alias, int type, const QString &url,
                               bool fullPath, bool withFtp)
{
    auto root = std::make_unique<TProjectRoot>();
    root->Alias = alias;
    root->RootDir = alias;
    root->RootType = type;
    root->RootURL = url;
    root->FullPath = fullPath;
    root->Uploaded = type != 4;
    if (withFtp)
        root->FTP = project->FTP;
    root->Decoration.Assign(project->Decoration);
    root->Decoration.CSSFileID = -1;
    root->Decoration.IMGFileID = -1;
    TProjectRoot *raw = root.get();
    // LocalPath is read only after AddRoot has accepted the root.
    if (!project->AddRoot(std::move(root), true) || !QDir().mkpath(raw->LocalPath))
        return Status::failure(WizardNames::rootNotMadeText(alias, raw->LocalPath));
    if (type == 4)
        project->TemplateRootId = raw->RootID;
    return {};
}

Status ProjectBuilder::makeRoots()
{
    // With one domain (0), extra roots use the site's address with a full path and no FTP of their
    // own. Otherwise they use their own host and the project's FTP. -1 means no domain choice,
    // which extra roots do not allow.
    const bool single = a.Domains == 0;
    if ((a.CgiRoot || a.FtpRoot || a.ImgRoot) && a.Domains == -1)
        return Status::failure(WizardNames::domainFirstText());
    if (Status ok = addRoot(a.DefRootName, a.DefRootType, a.WWW, false, true); !ok)
        return ok;
    // Marks root 0 as having a sheet. build replaces this ID with the sheet unit's index once
    // styleSheet has run.
    if (!project->Decoration.StyleFile.isEmpty())
        project->GetRoot(0)->Decoration.CSSFileID = 1;
    const struct { bool on; QString name; int type; QString host; } extra[] = {
        {a.CgiRoot, a.CgiRootName, 2, a.CgiHost},
        {a.FtpRoot, a.FtpRootName, 1, a.FtpHost},
        {a.ImgRoot, a.ImgRootName, 3, a.ImgHost}};
    for (const auto &r : extra) {
        if (!r.on)
            continue;
        if (Status ok = addRoot(r.name, r.type, single ? a.WWW : r.host, single, !single); !ok)
            return ok;
    }
    // The template root is always added, and added last.
    return addRoot(TemplateRootAlias(), 4, {}, true, false);
}

// Without a sheet kept in a file, only a non-exported picture is added, linked as seen from the
// top of root 0. With a sheet, the sheet unit is added first, and the picture link is made
// relative to it.
Status ProjectBuilder::styleSheet()
{
    DecorAnswers &d = a.decor;
    TProjectRoot *first = project->GetRoot(0);
    TDecoration &dec = project->Decoration;
    if (!d.CSSinFile || d.CSSfilename.isEmpty()) {
        if (!d.BgPicFn.isEmpty() && !d.ExportCSS) {
            TUnit virtualPage;
            virtualPage.RootIndex = 0;
            if (TUnit *added = host.addFileToProject(*project, 0, {}, {}, d.BgPicFn, ImageFilterType, false)) {
                dec.BGImage = LinkFromPage(*project, virtualPage, added->Path);
                dec.IMGFileID = added->Index;
            }
        }
        return {};
    }
    // The sheet always lands in root 0's folder under the chosen file's name.
    const QString target = firstFolder() + QFileInfo(d.CSSfilename).fileName();
    auto sheet = newUnit(*first, target, StyleSheetType, false);
    TUnit *sheetUnit = sheet.get();
    if (Status ok = project->AddUnit(std::move(sheet), first); !ok)
        return ok;
    QString picture = QFileInfo(d.BgPicFn).fileName();
    if (!d.BgPicFn.isEmpty() && !d.ExportCSS) {
        if (TUnit *added = host.addFileToProject(*project, 0, {}, {}, d.BgPicFn, ImageFilterType, false)) {
            picture = LinkFromPage(*project, *sheetUnit, added->Path);
            dec.BGImage = picture;
            dec.IMGFileID = added->Index;
        }
    }
    // A refused replacement stops the build silently; a failed copy stops it with a message.
    if (d.ExportCSS) {
        // The chosen sheet is copied to where its project file points.
        if (QFileInfo(target) != QFileInfo(d.CSSfilename)) {
            if (QFileInfo::exists(target)
                && asker.ask(AskIcon::Warning, FileMessages::overwrite(target), AskButtons::YesNo) != AskAnswer::Yes)
                return stay();
            if (Status copied = AtomicFile::copy(d.CSSfilename, target); !copied)
                return Status::failure(FileMessages::copyFailed(d.CSSfilename, target, copied.error()));
        }
    } else {
        DecorAnswers written = d;
        written.ExportCSS = false;
        if (Status ok = NewFileLineEnd::writeNewFile(target, ComposeStyleText(written, picture) + u"\r\n"_s, "UTF-8"); !ok)
            return Status::failure(FileMessages::writeFailed(target, ok.error()));
    }
    // The sheet unit's index becomes CSSFileID, which LoadDecoration later reads as "has a sheet".
    dec.CSSFileID = sheetUnit->Index;
    return {};
}

// Nothing happens, and `ins` is unchanged, when the fragment is not wanted or has no file.
// Otherwise the file is copied into the template root's folder unless it is already there. `ins`
// gets the bare name that InitialFileWizAnswers joins to that folder.
Status ProjectBuilder::fragment(bool wanted, const QString &file, QString &ins)
{
    if (!wanted || file.isEmpty())
        return {};
    TProjectRoot *templ = project->GetRoot(project->TemplateRootId);
    ins = QFileInfo(file).fileName();
    const QString target = templ->LocalPath + u'/' + ins;
    if (QFileInfo(target) != QFileInfo(file)) {
        if (Status copied = AtomicFile::copy(file, target); !copied)
            return Status::failure(FileMessages::copyFailed(file, target, copied.error()));
    }
    return project->AddUnit(newUnit(*templ, target, HtmlType, false), templ);
}

Status ProjectBuilder::frames()
{
    // Every shown frame's name joins FrameList, even when it has no file. An existing file is
    // added; a missing one is made as a start page.
    for (const FrameAnswers *f : shownFrames(a)) {
        project->FrameList << f->name;
        const QString name = QFileInfo(Unquote(f->file.trimmed())).fileName();
        if (name.isEmpty())
            continue;
        const QString path = firstFolder() + name;
        if (QFileInfo::exists(path)) {
            if (!host.addFileToProject(*project, 0, {}, {}, path, HtmlType, false))
                return Status::failure(QCoreApplication::translate("NewProject", "Could not add the file %1 to the project.").arg(path));
        } else if (Status ok = makePage({path, project.get(), 0, {}, {}, true}, a.ProjName); !ok) {
            return ok;
        }
    }
    return {};
}

// Without frames, the start page is an ordinary page made by the page maker. With frames, a
// frameset is written instead and added as an open unit of root 0.
Status ProjectBuilder::startPage()
{
    const QString ext = settings.Owner.FileTypes.DefaultExt(HtmlType);
    const QString path = firstFolder() + u"index."_s + (ext.isEmpty() ? u"htm"_s : ext);
    if (project->FrameList.isEmpty())
        return makePage({path, project.get(), 0, {}, {}, true}, a.ProjName);
    const TDecoration &dec = project->Decoration;
    // When noframes.txt cannot be read, the frameset gets an empty no-frames text.
    const auto noFrames = TextFile::readSuiteLines(ProgramDirFile(u"templates/noframes.txt"_s));
    const QString text = ComposeFrameset(a, syntax, settings.CurrentUser.SyntaxOpt.DoctypeStr,
                                         dec.Keywords, dec.Description,
                                         noFrames ? NoFramesText(noFrames->join(u"\r\n"_s)) : QString());
    if (Status ok = NewFileLineEnd::writeNewFile(path, text, "UTF-8"); !ok)
        return Status::failure(FileMessages::writeFailed(path, ok.error()));
    TProjectRoot *first = project->GetRoot(0);
    auto unit = newUnit(*first, path, HtmlType, true);
    unit->Uploadable = first->Uploaded;
    return project->AddUnit(std::move(unit), first);
}

// Runs the steps in order, and each one runs only if all before it succeeded. On failure, a
// non-empty message is shown; the files and folders already made are not removed here.
Result<QString> ProjectBuilder::build()
{
    if (Status ok = checkFrames(a, asker); !ok)
        return ok;
    const TCurrentUser &user = settings.CurrentUser;
    syntax = PageSyntaxOf(user.SyntaxOpt, UserAuthor(user));
    TProjectEnvironment env;
    env.asker = &asker;
    env.decoration.UseCSS = user.SyntaxOpt.MostCSS;
    env.decoration.CodePageName = user.SyntaxOpt.InsCharset;
    project = std::make_unique<TProject>(a.ProjName, a.StorePath, a.WWW, a.Filename,
                                         user.First_Name + u' ' + user.Last_Name, env);
    project->SetRootDir(a.Dir);
    project->FTP = a.FTP;

    // Decoration, description and localisation.
    TDecoration &dec = project->Decoration;
    StoreDecoration(a.decor, dec);
    dec.Keywords = a.KeyChk ? a.Key : QString();
    dec.Description = a.DescrChk ? a.Descr : QString();
    // StyleFile keeps only the file name; the sheet is written into root 0's folder.
    dec.StyleFile = a.decor.CSSinFile ? QFileInfo(a.decor.CSSfilename).fileName() : QString();
    dec.CodePageName = a.Charset;
    // Only a Russian site has pages in a Cyrillic code page to convert.
    dec.CodePage = IsRussianLanguageName(a.Lang) ? CharsetToCodePage(a.Charset) : 0;
    // 0 means no charset, 1 means insert it, and 2 means on FTP. InitialFileWizAnswers inserts a
    // charset only for 1.
    dec.AddCharset = a.AddCharset ? (a.CharsetOnFtp ? 2 : 1) : 0;
    dec.ConvertOnFtp = a.ConvertOnFtp;
    dec.CSSFileID = -1;
    dec.IMGFileID = -1;

    Status ok = makeRoots();
    if (ok)
        ok = styleSheet();
    if (ok)
        ok = fragment(a.ToHead, a.HeadFile, dec.HeadIns);
    if (ok)
        ok = fragment(a.ToBody, a.BodyFile, dec.BodyIns);
    // Root 0 takes the decoration only now, after styleSheet and the fragments filled in the file
    // IDs, HeadIns and BodyIns. This replaces the CSSFileID of 1 set in makeRoots.
    if (ok) {
        TDecoration &firstDec = project->GetRoot(0)->Decoration;
        firstDec.Assign(dec);
        firstDec.CSSFileID = dec.CSSFileID;
        firstDec.IMGFileID = dec.IMGFileID;
        ok = frames();
    }
    if (ok)
        ok = startPage();
    if (ok)
        ok = project->WriteHeader(a.Filename);
    if (ok)
        ok = project->SaveToFile(a.Filename);
    if (!ok) {
        if (!ok.error().isEmpty())
            asker.error(ok.error());
        return stay();
    }
    return a.Filename;
}

} // namespace

// The default maker runs the file wizard's finish step with starting answers taken from the job's
// project.
StartPageMaker PageMakerOr(const StartPageMaker &makePage, WizardHost &host)
{
    if (makePage)
        return makePage;
    // The pages are written into the new project, not the host's open one.
    return [&host](const FileWizJob &job, const QString &title) {
        return FinishFileWizard(job, InitialFileWizAnswers(host.settings(), job.project, job.rootIndex, title), host);
    };
}

// On success, the host's current project is closed and the new file opened. On failure, the host's
// project is left as it was.
Result<QString> BuildNewProject(NewProjAnswers answers, WizardHost &host,
                                const StartPageMaker &makePage)
{
    // Kept as a local because ProjectBuilder holds only a reference to the maker.
    const StartPageMaker maker = PageMakerOr(makePage, host);
    ProjectBuilder builder(answers, host, maker);
    Result<QString> made = builder.build();
    if (!made)
        return made;
    host.closeProject();
    host.openProject(made.value());
    return made;
}
