// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/projprop.h"

#include "platform/Asker.h"
#include "platform/AtomicFile.h"
#include "text/RStrLib.h"
#include "text/tarvoStr.h"
#include "workshop/project/ProjectNames.h"
#include "workshop/wizards/WizardHost.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// A HEAD or BODY fragment: a file of the template root, copied there and added when new.
// Returns the fragment's name, empty when the box is cleared.
Result<QString> storeFragment(TProject &project, bool wanted, const QString &field, WizardHost &host)
{
    // An unchecked box or an empty field gives an empty name, which clears the fragment.
    if (!wanted || field.trimmed().isEmpty())
        return QString();
    // Fragments live only in the template root.
    TProjectRoot *templ = project.GetRoot(project.TemplateRootId);
    if (!templ)
        return Status::failure(QCoreApplication::translate("ProjectProperties", "The project has no template root."));
    const QString folder = ProjectNames::withTrailingSlash(templ->LocalPath);
    // A bare name (no '/') is read from the template folder. A path such as "/home/u/head.txt" is
    // copied there as "head.txt".
    QString source = Unquote(field.trimmed());
    if (!source.contains(u'/'))
        source = folder + source;
    const QString name = QFileInfo(source).fileName();
    const QString path = folder + name;
    // A unit already at that path is reused as it is, with no copy and no new unit.
    if (project.FindUnit(templ->RootID, path))
        return name;
    // The copy is skipped when the source already is the destination.
    if (QFileInfo(source) != QFileInfo(path)) {
        if (Status copied = AtomicFile::copy(source, path); !copied)
            return copied;
    }
    auto unit = std::make_unique<TUnit>();
    unit->Name = name;
    unit->Path = path;
    unit->RootIndex = templ->RootID;
    unit->UnitType.TypeIndex = 0;
    // The new unit has type 0 and is numbered after the template root's existing units.
    unit->Index = templ->NumUnits();
    // Kept before the move so the unit can still be reported once AddUnit owns it.
    TUnit *raw = unit.get();
    if (Status ok = project.AddUnit(std::move(unit), templ); !ok)
        return ok;
    host.unitAdded(*raw);
    return name;
}

} // namespace

ProjPropAnswers InitialProjProp(const TProject &project)
{
    ProjPropAnswers a;
    a.ProjName = project.Alias;
    a.WWW = project.ProjUrl;
    a.FTP = project.FTP;
    a.UploadOnSave = project.UploadOnSave;
    // The site texts come from the project's decoration and the template root's folder. The
    // language is derived from the code page.
    a.texts = SiteTextsOf(project.Decoration, project.RootLocalPath(project.TemplateRootId));
    a.texts.Lang = LanguageOf(project.Decoration.CodePage, false);
    return a;
}

Status ApplyProjProp(TProject &project, const ProjPropAnswers &a, WizardHost &host)
{
    const SiteTexts &t = a.texts;
    auto head = storeFragment(project, t.ToHead, t.HeadFile, host);
    // The body fragment is stored only when the head one succeeded. Otherwise `body` carries the
    // head's failure.
    auto body = head ? storeFragment(project, t.ToBody, t.BodyFile, host) : head;
    if (!head || !body) {
        // The first failure is shown once, and an empty failure is returned. The project fields
        // below are then left unchanged.
        host.asker().error(!head ? head.error() : body.error());
        return Status::failure({});
    }
    project.FTP = a.FTP;
    project.UploadOnSave = a.UploadOnSave;
    project.Alias = a.ProjName;
    // With ProjUrlOne set, the project's URL is kept and the answer is ignored.
    if (!project.ProjUrlOne)
        project.ProjUrl = a.WWW;
    TDecoration &d = project.Decoration;
    // An unchecked keyword or description box clears the stored text.
    d.Keywords = t.KeyChk ? t.Key : QString();
    d.Description = t.DescrChk ? t.Descr : QString();
    d.CodePageName = t.Charset;
    d.CodePage = CharsetToCodePage(t.Charset);
    d.AddCharset = AddCharsetOf(t);
    d.ConvertOnFtp = t.ConvertOnFtp;
    d.HeadIns = head.value();
    d.BodyIns = body.value();
    project.Modified = true;
    return {};
}

Status ApplyProjPropToAll(TProject &project, const ProjPropAnswers &a, WizardHost &host)
{
    // Anything but Yes changes nothing.
    if (host.asker().ask(AskIcon::Question, QCoreApplication::translate("ProjectProperties", "Apply the changes to every root of the project?"),
                         AskButtons::YesCancel) != AskAnswer::Yes)
        return Status::failure({});
    if (Status ok = ApplyProjProp(project, a, host); !ok)
        return ok;
    const TDecoration &p = project.Decoration;
    // Each root takes the project's decoration texts, charset options, URL and FTP settings.
    // RootChanged is called for every root.
    for (const auto &root : project.Roots()) {
        TDecoration &d = root->Decoration;
        d.HeadIns = p.HeadIns;
        d.BodyIns = p.BodyIns;
        d.Keywords = p.Keywords;
        d.Description = p.Description;
        d.CodePageName = p.CodePageName;
        d.AddCharset = p.AddCharset;
        d.ConvertOnFtp = p.ConvertOnFtp;
        root->RootURL = project.ProjUrl;
        root->FTP = project.FTP;
        project.RootChanged(root.get());
    }
    return {};
}
