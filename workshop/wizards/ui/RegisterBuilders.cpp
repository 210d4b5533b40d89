// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/RegisterBuilders.h"

#include "workshop/console/ConsolePage.h"
#include "workshop/console/Masters.h"
#include "workshop/project/klPclasses.h"
#include "workshop/settings/WorkshopSettings.h"
#include "workshop/wizards/WizardHost.h"
#include "workshop/wizards/ui/JSMasterForm.h"
#include "workshop/wizards/ui/blockpropForm.h"
#include "workshop/wizards/ui/cssbForm.h"
#include "workshop/wizards/ui/fontForm.h"
#include "workshop/wizards/ui/insertimgForm.h"
#include "workshop/wizards/ui/insobjForm.h"
#include "workshop/wizards/ui/linksForm.h"
#include "workshop/wizards/ui/listForm.h"
#include "workshop/wizards/ui/tablemainForm.h"

using namespace Qt::StringLiterals;

namespace {

// Builds the context a builder form receives. The page, asker and tag style come from the console
// call, the syntax options and user URL are read from the host's settings at each call, and the
// file hooks go back through the host.
BuilderCall makeCall(const MasterCall &call, WizardHost &host, const BuilderServices &services)
{
    WorkshopSettings &settings = host.settings();
    BuilderCall b;
    // Holds pointers into `call`, so the result is only valid while the console call lasts; run
    // uses it only while the form is shown modally.
    b.page = &call.page;
    b.asker = &call.asker;
    b.tagStyle = call.tagStyle;
    b.where = {host.project(), &call.page};
    b.mostCss = settings.CurrentUser.SyntaxOpt.MostCSS;
    b.copyObj = settings.CurrentUser.SyntaxOpt.CopyObj;
    b.userUrl = settings.CurrentUser.URL;
    b.fileTypes = &settings.Owner.FileTypes;
    // With no open project it adds nothing and returns an empty path. The path is also empty when
    // addFileToProject gives no unit.
    b.addFile = [&host](const AddFilePreset &p) {
        TProject *project = host.project();
        if (!project)
            return QString();
        const TUnit *unit = host.addFileToProject(*project, p.rootIndex, p.dir, p.subDir,
                                                  p.sourcePath, p.fileType, false);
        return unit ? unit->Path : QString();
    };
    // A null unit is ignored, so the host hears only of units that exist.
    b.unitAdded = [&host](TUnit *unit) {
        if (unit)
            host.unitAdded(*unit);
    };
    b.showSource = services.showSource;
    b.showHelp = services.showHelp;
    return b;
}

// Shows a builder modally and destroys it afterwards.
template <typename Form, typename... Args>
void run(const MasterCall &call, WizardHost &host, const BuilderServices &services, Args &&...args)
{
    // The hook is asked on each call, so the parent follows the current main window. Without the
    // hook the form has no parent.
    QWidget *parent = services.parentWindow ? services.parentWindow() : nullptr;
    // Extra arguments go between the context and the parent; for example run<TListForm>(c, host,
    // services, text) builds TListForm(context, text, parent).
    Form form(makeCall(call, host, services), std::forward<Args>(args)..., parent);
    form.exec();
}

} // namespace

void RegisterBuilders(MastersRegistry &registry, WizardHost &host, BuilderServices services)
{
    const auto add = [&registry](const QString &word, MastersRegistry::Wizard wizard) {
        registry.registerWizard(word, std::move(wizard));
    };
    // Each wizard copies `services` and refers to `host`, so the registered wizards keep working
    // after this function returns.
    add(u"css"_s, [&host, services](const MasterCall &c) { run<TCSSBForm>(c, host, services); });
    add(u"table"_s, [&host, services](const MasterCall &c) { run<TTableForm>(c, host, services); });
    add(u"list"_s, [&host, services](const MasterCall &c) {
        run<TListForm>(c, host, services, c.page.selectedText());
    });
    add(u"links"_s, [&host, services](const MasterCall &c) {
        run<TLinkForm>(c, host, services, c.page.selectedText());
    });
    // One word per element; the form gets the upper-case name, so "embed" passes "EMBED".
    for (const QString &element : {u"object"_s, u"embed"_s, u"applet"_s})
        add(element, [&host, services, name = element.toUpper()](const MasterCall &c) {
            run<TInsObjForm>(c, host, services, name);
        });
    add(u"font"_s, [&host, services](const MasterCall &c) { run<TFontForm>(c, host, services); });
    // Pairs of a console word and the element handed to the block form; "paragraf" maps to P and
    // "h0" to H.
    const QList<std::pair<QString, QString>> blocks = {
        {u"div"_s, u"DIV"_s}, {u"paragraf"_s, u"P"_s}, {u"h0"_s, u"H"_s}, {u"h1"_s, u"H1"_s},
        {u"h2"_s, u"H2"_s}, {u"h3"_s, u"H3"_s}, {u"h4"_s, u"H4"_s}, {u"h5"_s, u"H5"_s}, {u"h6"_s, u"H6"_s}};
    for (const auto &[word, element] : blocks)
        add(word, [&host, services, element](const MasterCall &c) {
            run<TBlockPropForm>(c, host, services, element);
        });
    add(u"javascript"_s, [&host, services](const MasterCall &c) { run<TJSMasterForm>(c, host, services); });
    add(u"image"_s, [&host, services](const MasterCall &c) { run<TInsertImgForm>(c, host, services); });
}
