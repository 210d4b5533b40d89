// SPDX-License-Identifier: GPL-3.0-or-later
// "&Finish" of the new project wizard over a site that exists: nothing is written into the
// site but the start page the user asks for.
#include "workshop/wizards/newproj.h"

#include "platform/Asker.h"
#include "text/tarvoStr.h"
#include "workshop/console/FileMessages.h"
#include "workshop/project/ProjectNames.h"
#include "workshop/settings/WorkshopSettings.h"
#include "workshop/sitedisk/SiteAdopt.h"
#include "workshop/wizards/WizardHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {


Status stay() { return Status::failure({}); }

bool yes(Asker &asker, const QString &question)
{
    return asker.ask(AskIcon::Warning, question, AskButtons::YesNo) == AskAnswer::Yes;
}

// The project file the user named: beside the site when only a name was typed, the
// default when nothing was.
QString projectFileOf(const NewProjAnswers &a, const QString &site)
{
    QString name = Unquote(a.Filename.trimmed());
    if (name.isEmpty())
        return DefaultProjectFile(site);
    if (QFileInfo(name).suffix().isEmpty())
        name += u".klp"_s;
    if (!name.contains(u'/'))
        name = QFileInfo(QDir::cleanPath(site)).absolutePath() + u'/' + name;
    return QFileInfo(name).absoluteFilePath();
}

// The start page, only when asked: an existing one is replaced only after a question; a
// page the user does not make leaves the file as it was, and it stays in the project.
Status writeStartPage(TProject &project, const NewProjAnswers &a, WizardHost &host,
                      const StartPageMaker &makePage)
{
    const WorkshopSettings &settings = host.settings();
    TProjectRoot *root = project.GetRoot(0);
    const QString ext = settings.Owner.FileTypes.DefaultExt(0);
    const QString path = ProjectNames::withTrailingSlash(root->LocalPath) + u"index."_s
                         + (ext.isEmpty() ? u"htm"_s : ext);
    if (QFileInfo::exists(path)
        && !yes(host.asker(), FileMessages::overwrite(path)))
        return {};
    if (TUnit *old = project.FindUnit(0, path))
        (void)project.RemoveUnit(old, root);
    if (Status made = makePage({path, &project, 0, {}, {}, true}, project.Alias); !made)
        return made;
    Result<RootDiff> again = DiffRoot(project, 0);
    if (!again)
        return again.status();
    return AddFromDisk(project, again.value(), settings.Owner.FileTypes).status();
}

} // namespace

Result<QString> AdoptExistingSite(NewProjAnswers a, WizardHost &host, const StartPageMaker &makePage)
{
    Asker &asker = host.asker();
    const QString site = Unquote(a.Dir.trimmed());
    if (site.isEmpty() || !QFileInfo(site).isDir()) {
        asker.error(QCoreApplication::translate("NewProjAdopt", "The folder \"%1\" does not exist. Choose the folder of the site.").arg(site));
        return stay();
    }
    const QString file = projectFileOf(a, site);
    if (QFileInfo::exists(file)
        && !yes(asker, FileMessages::overwrite(file)))
        return stay();

    const WorkshopSettings &settings = host.settings();
    const TCurrentUser &user = settings.CurrentUser;
    TProjectEnvironment env;
    env.asker = &asker;
    env.decoration.UseCSS = user.SyntaxOpt.MostCSS;
    env.decoration.CodePageName = user.SyntaxOpt.InsCharset;
    AdoptRequest request{site, file, a.ProjName, user.First_Name + u' ' + user.Last_Name, a.WWW, a.FTP};
    Result<AdoptedSite> adopted = AdoptSite(request, settings.Owner.FileTypes, env);
    if (!adopted) {
        asker.error(adopted.error());
        return stay();
    }
    TProject &project = *adopted->project;
    QList<SiteLeftOut> leftOut = adopted->root.found.leftOut;
    const QString second = Unquote(a.SecondRoot.trimmed());
    if (!second.isEmpty()) {
        // A CGI folder keeps its kind; anything else is a root of web pages.
        const int type = QFileInfo(second).fileName().contains(u"cgi"_s, Qt::CaseInsensitive) ? 2 : 0;
        Result<AdoptedRoot> root = AdoptRoot(project, second, {}, type, settings.Owner.FileTypes);
        if (!root) {
            asker.error(root.error());
            return stay();
        }
        leftOut << root->found.leftOut;
    }
    if (a.StartPage) {
        if (Status page = writeStartPage(project, a, host, PageMakerOr(makePage, host)); !page) {
            if (!page.error().isEmpty())
                asker.error(page.error());
            return stay();
        }
    }
    if (Status saved = project.SaveToFile(file); !saved) {
        asker.error(QCoreApplication::translate("NewProjAdopt", "The project file \"%1\" could not be written: %2").arg(file, saved.error()));
        return stay();
    }
    if (!leftOut.isEmpty())
        asker.inform(QCoreApplication::translate("NewProjAdopt", "Left out of the project:\n%1").arg(LeftOutSummary(leftOut)));
    host.closeProject();
    host.openProject(file);
    return file;
}
