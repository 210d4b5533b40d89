// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/sitedisk/SiteAdopt.h"

#include "workshop/project/ProjectNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Gives the messages of this file the translation context SiteAdopt.
struct SiteAdoptText
{
    Q_DECLARE_TR_FUNCTIONS(SiteAdopt)
};

QString cleanFolder(const QString &folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

} // namespace

Result<AdoptedRoot> AdoptRoot(TProject &project, const QString &folder, const QString &alias,
                              int rootType, const TFilesOpt &types)
{
    const QFileInfo info(cleanFolder(folder));
    if (!info.isDir())
        return Result<AdoptedRoot>::failure(SiteAdoptText::tr("The folder \"%1\" does not exist.").arg(folder));
    const QString parent = ProjectNames::withTrailingSlash(info.absolutePath());
    // Canonical paths resolve symbolic links on both sides, e.g. a project folder /w/proj accepts
    // /w/proj/site but refuses /w/proj/a/site.
    if (QDir(parent).canonicalPath() != QDir(project.GetRootDir()).canonicalPath())
        return Result<AdoptedRoot>::failure(
            SiteAdoptText::tr("The folder \"%1\" does not lie directly in the project's folder \"%2\"; a root has "
               "to be a folder there.").arg(info.absoluteFilePath(), project.GetRootDir()));
    for (const auto &root : project.Roots()) {
        // Root folders are matched by their exact folder name within the project folder.
        if (root->RootDir == info.fileName())
            return Result<AdoptedRoot>::failure(
                SiteAdoptText::tr("The folder \"%1\" is already the root \"%2\".").arg(info.absoluteFilePath(), root->Alias));
    }
    auto made = std::make_unique<TProjectRoot>(project.environment().decoration);
    made->Alias = alias.isEmpty() ? info.fileName() : alias;
    made->RootDir = info.fileName();
    made->RootType = rootType;
    // The new root starts with the project's URL, FTP account and decoration.
    made->RootURL = project.ProjUrl;
    made->FTP = project.FTP;
    made->Decoration.Assign(project.Decoration);
    TProjectRoot *root = made.get();
    // This is kept so that a failed adoption can restore the project's modified flag as it stood
    // before AddRoot.
    const bool wasModified = project.Modified;
    // A template root stays last; a project without one takes the new root at the end.
    const bool append = project.NumRoots() == 0 || project.Roots().back()->RootType != 4;
    if (Status added = project.AddRoot(std::move(made), append); !added)
        return added;

    // undo removes the root through the pointer taken before the move into AddRoot, so the project
    // returns to its former roots.
    const auto undo = [&](const QString &message) {
        (void)project.RemoveRoot(root);
        project.Modified = wasModified;
        return Result<AdoptedRoot>::failure(message);
    };
    // DiffRoot finds the root by its RootID, so it can run only after the root has been added.
    Result<RootDiff> found = DiffRoot(project, root->RootID);
    if (!found)
        return undo(found.error());
    Result<SiteAdded> added = AddFromDisk(project, found.value(), types);
    if (!added)
        return undo(added.error());
    return AdoptedRoot{root, std::move(found).value(), std::move(added).value()};
}

QString DefaultProjectFile(const QString &siteFolder)
{
    const QFileInfo info(cleanFolder(siteFolder));
    // The project file goes beside the folder with the folder's name, e.g. /w/site gives
    // /w/site.klp.
    return info.absolutePath() + u'/' + info.fileName() + u".klp"_s;
}

Result<AdoptedSite> AdoptSite(const AdoptRequest &request, const TFilesOpt &types,
                              const TProjectEnvironment &environment)
{
    const QFileInfo site(cleanFolder(request.siteFolder));
    if (!site.isDir())
        return Result<AdoptedSite>::failure(SiteAdoptText::tr("The folder \"%1\" does not exist.").arg(request.siteFolder));
    const QString projectFile = request.projectFile.isEmpty()
                                    ? DefaultProjectFile(request.siteFolder)
                                    : QFileInfo(request.projectFile).absoluteFilePath();
    const QString parent = site.absolutePath();
    // relative is true when the project file lies in the site folder's parent, as in the default
    // /w/site.klp for /w/site.
    const bool relative = QDir(QFileInfo(projectFile).absolutePath()).canonicalPath()
                          == QDir(parent).canonicalPath();
    AdoptedSite result;
    result.project = std::make_unique<TProject>(request.alias.isEmpty() ? site.fileName() : request.alias,
                                                relative, request.projUrl, projectFile, request.author,
                                                environment);
    TProject &project = *result.project;
    // With the site's parent as the project folder, AdoptRoot's check that a root lies directly in
    // the project folder holds for the site itself.
    project.SetRootDir(parent);
    project.FTP = request.ftp;
    // A new project counts its files as sent when it is made; an adopted site's files were
    // never sent by it, so its first publish must offer them all.
    project.LastFTP = 0;
    // The site becomes a root of type 0 named after its folder; on failure the new project in
    // result is dropped with it.
    Result<AdoptedRoot> root = AdoptRoot(project, site.absoluteFilePath(), site.fileName(), 0, types);
    if (!root)
        return root.status();
    result.root = std::move(root).value();
    return result;
}

Result<TFTPInfo> ParseFtpAddress(const QString &address)
{
    // StrictMode makes a malformed address invalid rather than accepting it in a repaired form.
    const QUrl url(address, QUrl::StrictMode);
    // The message never repeats a password that was typed into the address.
    const QString shown = url.isValid() ? url.toString(QUrl::RemovePassword) : SiteAdoptText::tr("the address");
    const auto bad = [&shown](const QString &why) {
        return Result<TFTPInfo>::failure(SiteAdoptText::tr("\"%1\" is no FTP address of the form "
                                            "ftp://USER@HOST[:PORT]/DIR: %2").arg(shown, why));
    };
    if (!url.isValid() || url.scheme() != u"ftp")
        return bad(SiteAdoptText::tr("it does not start with ftp://"));
    if (url.host().isEmpty())
        return bad(SiteAdoptText::tr("the server is missing"));
    if (!url.password().isEmpty())
        return bad(SiteAdoptText::tr("a password never goes on the command line; the workshop asks for it"));
    TFTPInfo ftp;
    ftp.Server = url.host();
    // A missing port reads as 21 and an empty path as "/", e.g. user web, no port and path /site
    // give Port 21, User web, Dir /site.
    ftp.Port = url.port(21);
    ftp.User = url.userName();
    ftp.Dir = url.path().isEmpty() ? u"/"_s : url.path();
    return ftp;
}
