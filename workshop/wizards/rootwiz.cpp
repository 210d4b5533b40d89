// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/rootwiz.h"

#include "platform/Asker.h"
#include "platform/NewFileLineEnd.h"
#include "text/RStrLib.h"
#include "workshop/console/FileMessages.h"
#include "workshop/project/ProjectNames.h"
#include "workshop/wizards/WizardHost.h"
#include "workshop/wizards/WizardNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// File-type index for stylesheet units added or written below.
constexpr int StyleSheetType = 1;
// File-type index for background pictures added below.
constexpr int ImageFilterType = 11;

// The last path component, e.g. "/p/css/main.css" gives "main.css".
QString fileNamePart(const QString &path) { return QFileInfo(path).fileName(); }

// The decoration of the pages into `to` (the root's folder is `folder`).
Status storeRootDecoration(TProject &project, TProjectRoot &root, const RootWizAnswers &a,
                           WizardHost &host)
{
    // Fields are written in place as they are worked out; when a failure is returned, CreateRoot
    // removes the whole root.
    TDecoration &to = root.Decoration;
    if (a.NoDecor) {
        // The localisation and fragment fields set at the end still overwrite this copy.
        to.Assign(project.Decoration);
    } else {
        StoreDecoration(a.decor, to);
        to.StyleFile = a.decor.CSSfilename;
        const QString folder = ProjectNames::withTrailingSlash(root.LocalPath);
        TUnit rootPage;   // where links from the root's files start
        rootPage.RootIndex = root.RootID;
        if (!a.decor.CSSfilename.isEmpty()) {
            // A name with '/' is a path; a bare name lies in the root's folder, e.g. "site.css" in
            // "/p/Root_3" gives "/p/Root_3/site.css".
            const QString sheet = a.decor.CSSfilename.contains(u'/')
                                      ? a.decor.CSSfilename : folder + a.decor.CSSfilename;
            const int owner = project.RootOfFile(sheet);
            const TUnit *own = owner >= 0 ? project.FindUnit(owner, sheet) : nullptr;
            // A unit of this root is linked by index. Another root's unit gives -2 with its path
            // in StyleFile. An existing outside file is added to this root. A missing one is
            // written only when stylesheets go into a separate file.
            if (own && owner == root.RootID) {
                to.CSSFileID = own->Index;
            } else if (own) {
                to.CSSFileID = -2;
                to.StyleFile = sheet;
            } else if (QFileInfo(sheet).isFile()) {
                // When the host adds nothing, StyleFile keeps the typed name.
                if (TUnit *added = host.addFileToProject(project, root.RootID, {}, {}, sheet, StyleSheetType, false)) {
                    to.StyleFile = ProjectNames::withTrailingSlash(added->Dir)
                                   + ProjectNames::withTrailingSlash(added->SubDir) + added->Name;
                    to.CSSFileID = added->Index;
                }
            } else if (a.decor.UseCSS && a.decor.CSSinFile) {
                // Only the file part is checked, and before anything is written.
                if (Status ok = WizardNames::checkTypedName(fileNamePart(sheet), WizardNames::fileNameWhat()); !ok)
                    return ok;
                DecorAnswers written = a.decor;
                written.ExportCSS = false;
                if (Status ok = NewFileLineEnd::writeNewFile(sheet, ComposeStyleText(written, fileNamePart(a.decor.BgPicFn)) + u"\r\n"_s, "UTF-8"); !ok)
                    return Status::failure(FileMessages::writeFailed(sheet, ok.error()));
                auto unit = std::make_unique<TUnit>();
                unit->Name = fileNamePart(sheet);
                unit->RootIndex = root.RootID;
                unit->UnitType.TypeIndex = StyleSheetType;
                unit->Path = sheet;
                // The unit count before adding, so an empty root's first unit gets 0.
                unit->Index = root.NumUnits();
                // Taken before the move empties the unique_ptr; the project owns the unit
                // afterwards.
                TUnit *raw = unit.get();
                if (Status ok = project.AddUnit(std::move(unit), &root); !ok)
                    return ok;
                host.unitAdded(*raw);
                to.CSSFileID = raw->Index;
            }
        }
        const QString picture = a.decor.BgPicFn;
        // Only an absolute path to an existing file becomes a link here.
        if (!picture.isEmpty() && QFileInfo(picture).isAbsolute() && QFileInfo(picture).isFile()) {
            // An outside picture is added to this root and linked with its unit index; one already
            // in the project is linked without setting IMGFileID.
            if (project.RootOfFile(picture) < 0) {
                if (TUnit *added = host.addFileToProject(project, root.RootID, {}, {}, picture, ImageFilterType, false)) {
                    to.BGImage = LinkFromPage(project, rootPage, added->Path);
                    to.IMGFileID = added->Index;
                }
            } else {
                to.BGImage = LinkFromPage(project, rootPage, picture);
            }
        }
    }
    const SiteTexts &t = a.texts;
    // Only bare fragment names are stored, and SiteTextsOf joins them back to a folder. An
    // unchecked box clears its field.
    to.HeadIns = t.ToHead && !t.HeadFile.isEmpty() ? fileNamePart(t.HeadFile) : QString();
    to.BodyIns = t.ToBody && !t.BodyFile.isEmpty() ? fileNamePart(t.BodyFile) : QString();
    to.Keywords = t.KeyChk ? t.Key : QString();
    to.Description = t.DescrChk ? t.Descr : QString();
    to.CodePageName = t.Charset;
    to.CodePage = CharsetToCodePage(t.Charset);
    to.AddCharset = AddCharsetOf(t);
    to.ConvertOnFtp = t.ConvertOnFtp;
    return {};
}

} // namespace

// Candidates are tried in the order n, n-1 ... n-8, n+1 ... n+9, with n roots; e.g. 3 roots give
// Root_3 ... Root_-5, then Root_4 ... Root_12. If all 18 are taken, Root_(n+9) is returned anyway.
QString ProposeRootAlias(const TProject &project)
{
    const int n = project.NumRoots();
    QList<int> tries{n};
    for (int i = 1; i <= 8; ++i)
        tries << n - i;
    for (int i = 1; i <= 9; ++i)
        tries << n + i;
    QString alias;
    for (int k : tries) {
        alias = u"Root_"_s + QString::number(k);
        if (project.IsRootAliasFree(alias))
            break;
    }
    return alias;
}

QString LanguageOf(int codePage, bool koi8IsRussian)
{
    // 1251 is always Russian; 8 only with the flag, which InitialRootAnswers sets for existing
    // roots.
    return codePage == 1251 || (koi8IsRussian && codePage == 8) ? QCoreApplication::translate("RootWizard", "Russian", "a site's language")
                                                                  : QString();
}

int AddCharsetOf(const SiteTexts &t)
{
    // CharsetOnFtp counts only when AddCharset is set; SiteTextsOf reverses this.
    return t.AddCharset ? (t.CharsetOnFtp ? 2 : 1) : 0;
}

// Each box is checked exactly when its value is non-empty; e.g. HeadIns "head.htm" and folder
// "/p/tpl" give "/p/tpl/head.htm".
SiteTexts SiteTextsOf(const TDecoration &d, const QString &fragmentFolder)
{
    SiteTexts t;
    t.KeyChk = !d.Keywords.isEmpty();
    t.Key = d.Keywords;
    t.DescrChk = !d.Description.isEmpty();
    t.Descr = d.Description;
    t.ToHead = !d.HeadIns.isEmpty();
    t.HeadFile = t.ToHead ? ProjectNames::withTrailingSlash(fragmentFolder) + d.HeadIns : QString();
    t.ToBody = !d.BodyIns.isEmpty();
    t.BodyFile = t.ToBody ? ProjectNames::withTrailingSlash(fragmentFolder) + d.BodyIns : QString();
    t.Charset = d.CodePageName;
    t.AddCharset = d.AddCharset > 0;
    t.CharsetOnFtp = d.AddCharset == 2;
    t.ConvertOnFtp = d.ConvertOnFtp;
    return t;
}

RootWizAnswers InitialRootAnswers(const TProject &project, const TProjectRoot *root)
{
    RootWizAnswers a;
    const QString fragments = project.RootLocalPath(project.TemplateRootId);
    // A new root gets a proposed alias, a folder of the same name, the project's URL and FTP, and
    // NoDecor so it takes the project's decoration.
    if (!root) {
        a.Alias = ProposeRootAlias(project);
        a.RootDir = a.Alias;
        a.URL = project.ProjUrl;
        a.FTP = project.FTP;
        a.texts = SiteTextsOf(project.Decoration, fragments);
        a.texts.Lang = LanguageOf(project.Decoration.CodePage, false);
        LoadDecoration(project.Decoration, a.decor);
        a.decor.CSSinFile = true;
        a.NoDecor = true;
        return a;
    }
    a.Alias = root->Alias;
    a.RootDir = root->RootDir;
    a.RootType = root->RootType;
    a.URL = root->RootURL;
    a.Upload = root->Uploaded;
    a.FTP = root->FTP;
    a.texts = SiteTextsOf(root->Decoration, fragments);
    a.texts.Lang = LanguageOf(root->Decoration.CodePage, true);
    LoadDecoration(root->Decoration, a.decor);
    a.decor.CSSinFile = true;
    return a;
}

Status CheckRootFirstPage(const TProject &project, const RootWizAnswers &a, bool isNew, Asker &asker)
{
    if (!isNew)
        return {};
    // The message is shown here, so the failure carries an empty one.
    if (!project.IsRootAliasFree(a.Alias)) {
        asker.error(WizardNames::rootTakenText(a.Alias));
        return Status::failure({});
    }
    for (const auto &[text, what] : {std::pair{a.Alias, WizardNames::rootNameWhat()},
                                         std::pair{a.RootDir, WizardNames::folderNameWhat()}}) {
        if (Status ok = WizardNames::checkTypedName(text, what); !ok) {
            asker.error(ok.error());
            return Status::failure({});
        }
    }
    return {};
}

Result<TProjectRoot *> CreateRoot(TProject &project, const RootWizAnswers &a, WizardHost &host)
{
    // The first-page checks run again, so Finish fails on a taken alias even without Next.
    if (Status ok = CheckRootFirstPage(project, a, true, host.asker()); !ok)
        return ok;
    auto root = std::make_unique<TProjectRoot>();
    root->Alias = a.Alias;
    root->RootType = a.RootType;
    root->Uploaded = a.Upload;
    root->RootURL = a.URL;
    // Set only when the root's URL differs from the project's.
    root->FullPath = a.URL != project.ProjUrl;
    root->RootDir = a.RootDir;
    root->FTP = a.FTP;
    root->Decoration.CSSFileID = -1;
    root->Decoration.IMGFileID = -1;
    TProjectRoot *raw = root.get();
    if (!project.AddRoot(std::move(root), false)) {
        host.asker().error(WizardNames::rootNotMadeText(a.Alias, project.GetRootDir() + a.RootDir));
        return Status::failure({});
    }
    // Built while the root is still in the project, because the folder branch removes it before
    // showing this.
    const QString failed = WizardNames::rootNotMadeText(a.Alias, raw->LocalPath);
    if (!QDir().mkpath(raw->LocalPath)) {
        (void)project.RemoveRoot(raw);
        host.asker().error(failed);
        return Status::failure({});
    }
    if (Status ok = storeRootDecoration(project, *raw, a, host); !ok) {
        // A non-empty detail follows on a second line; the root is then removed again.
        host.asker().error(failed + (ok.error().isEmpty() ? QString() : u"\n"_s + ok.error()));
        (void)project.RemoveRoot(raw);
        return Status::failure({});
    }
    // Only after folder and decoration succeeded.
    host.rootAdded(*raw);
    return raw;
}

Status UpdateRoot(TProject &project, TProjectRoot &root, const RootWizAnswers &a, WizardHost &host)
{
    // Asked only when uploading goes from off to on. No still turns it on, except for the template
    // root, and leaves each file's flag as it was.
    if (!root.Uploaded && a.Upload) {
        const AskAnswer answer = host.asker().ask(
            AskIcon::Question,
            QCoreApplication::translate("RootWizard", "Mark every file of the root \"%1\" for uploading?").arg(root.Alias),
            AskButtons::YesNoCancel);
        if (answer == AskAnswer::Cancel)
            return Status::failure({});
        if (answer == AskAnswer::Yes) {
            for (const auto &unit : root.Units())
                unit->Uploadable = true;
        }
    }
    // The template root (type 4) keeps its upload flag and type, ignoring the answers'.
    root.Uploaded = root.RootType == 4 ? root.Uploaded : a.Upload;
    root.Alias = a.Alias;
    if (root.RootType != 4)
        root.RootType = a.RootType;
    root.RootURL = a.URL;
    root.FullPath = a.URL != project.ProjUrl;
    root.FTP = a.FTP;
    if (Status ok = storeRootDecoration(project, root, a, host); !ok) {
        host.asker().error(ok.error());
        return Status::failure({});
    }
    project.RootChanged(&root);
    host.rootChanged(root);
    return {};
}
