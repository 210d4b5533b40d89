// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/insobjForm.h"

#include "platform/Asker.h"
#include "workshop/settings/FileTypes.h"
#include "workshop/wizards/ui/cssbForm.h"
#include "workshop/wizards/ui/linksForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Collects the attributes of an object-style element, whose name is passed in, and on OK wraps the
// page selection in that element's opening and closing text. The constructor lays out three groups
// of widgets with object names, and answers() finds them again by those names, so the names here
// and there must match. Two address histories, each tied to a file name, fill the address and
// plugin drop-downs, get the chosen values added on OK and are saved by the destructor, which
// reports save errors through the asker. The style button runs the CSS builder and keeps its
// declaration for answers().
TInsObjForm::TInsObjForm(BuilderCall call, const QString &element, QWidget *parent)
    : BuilderDialog(std::move(call), 85, parent), m_element(element),
      m_addresses(std::make_unique<AddressHistory>(u"lastobj.dat"_s)),
      m_plugins(std::make_unique<AddressHistory>(u"lastplug.dat"_s))
{
    setObjectName(u"InsObjForm"_s);
    setWindowTitle(elementTitle(element));
    auto *layout = new QVBoxLayout(this);

    auto *location = group(tr("Object location"));
    auto *lo = new QGridLayout(location);
    // The scheme list is offered but the text is cleared, so no URI type is preset and an
    // untouched box gives an empty scheme.
    auto *TypeBox = combo(u"TypeBox"_s, UriTypes(), true);
    TypeBox->setCurrentText({});
    auto *URLEd = combo(u"URLEd"_s, {}, true);
    ShowHistory(URLEd, *m_addresses);
    URLEd->setCurrentText({});
    URLEd->setMinimumContentsLength(30);
    auto *SelectUrlBtn = new QPushButton(u"..."_s, this);
    SelectUrlBtn->setObjectName(u"SelectUrlBtn"_s);
    SelectUrlBtn->setAutoDefault(false);
    // The lambda captures both combo pointers, and PickAddress writes the picked scheme and
    // address straight into them.
    connect(SelectUrlBtn, &QPushButton::clicked, this, [this, TypeBox, URLEd] { PickAddress(m_call, TypeBox, URLEd); });
    lo->addWidget(new QLabel(tr("URI type"), location), 0, 0);
    lo->addWidget(TypeBox, 0, 1);
    lo->addWidget(new QLabel(tr("Address"), location), 1, 0);
    lo->addWidget(URLEd, 1, 1);
    lo->addWidget(SelectUrlBtn, 1, 2);

    auto *type = group(tr("Object type"));
    auto *ty = new QGridLayout(type);
    // Without a file-type table the MIME drop-down has no entries but stays editable.
    auto *MimeBox = combo(u"MimeBox"_s, m_call.fileTypes ? m_call.fileTypes->AllMimeTypes() : QStringList(), true);
    MimeBox->setCurrentText({});
    auto *PluginBox = combo(u"PluginBox"_s, {}, true);
    ShowHistory(PluginBox, *m_plugins);
    PluginBox->setCurrentText({});
    ty->addWidget(new QLabel(tr("MIME type"), type), 0, 0);
    ty->addWidget(MimeBox, 0, 1);
    ty->addWidget(new QLabel(tr("Plugin location"), type), 1, 0);
    ty->addWidget(PluginBox, 1, 1);

    auto *properties = group(tr("Object properties"));
    auto *pr = new QGridLayout(properties);
    pr->addWidget(check(u"AutoChk"_s, tr("Auto-run")), 0, 0);
    pr->addWidget(check(u"HideChk"_s, tr("Invisible")), 0, 1);
    pr->addWidget(check(u"CSSChk"_s, tr("Decoration ->")), 1, 0);
    auto *SpeedButton1 = new QPushButton(u"..."_s, this);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setAutoDefault(false);
    connect(SpeedButton1, &QPushButton::clicked, this, &TInsObjForm::styleClick);
    pr->addWidget(SpeedButton1, 1, 1, Qt::AlignLeft);
    pr->addWidget(new QLabel(tr("CSS Class"), properties), 2, 0);
    pr->addWidget(edit(u"CSSClassEd"_s), 2, 1);
    pr->addWidget(new QLabel(tr("ID"), properties), 3, 0);
    pr->addWidget(edit(u"IdEd"_s), 3, 1);
    pr->addWidget(check(u"AndNameChk"_s, tr("Repeat as NAME")), 4, 1);
    pr->addWidget(new QLabel(tr("Title (tooltip)"), properties), 5, 0);
    pr->addWidget(edit(u"TitleEd"_s), 5, 1);

    layout->addWidget(location);
    layout->addWidget(type);
    layout->addWidget(properties);
    layout->addLayout(buttonRow(tr("&Cancel")));
    connect(OkBtn, &QPushButton::clicked, this, &TInsObjForm::okClick);
}

TInsObjForm::~TInsObjForm()
{
    // Both histories are saved in turn, and a failed save is only reported, so the second history
    // is still saved when the first fails.
    for (const AddressHistory *history : {m_addresses.get(), m_plugins.get()}) {
        const Status saved = history->save();
        if (!saved.ok())
            m_call.asker->error(saved.error());
    }
}

ObjectAnswers TInsObjForm::answers() const
{
    // Each lookup helper finds a child by object name, so these names must match those set in the
    // constructor.
    const auto text = [this](const QString &n) { return findChild<QLineEdit *>(n)->text(); };
    const auto box = [this](const QString &n) { return findChild<QComboBox *>(n)->currentText(); };
    const auto chk = [this](const QString &n) { return findChild<QCheckBox *>(n)->isChecked(); };
    ObjectAnswers a;
    a.element = m_element;
    a.scheme = box(u"TypeBox"_s);
    a.address = box(u"URLEd"_s);
    a.mimeType = box(u"MimeBox"_s);
    a.pluginPage = box(u"PluginBox"_s);
    a.autoStart = chk(u"AutoChk"_s);
    a.hidden = chk(u"HideChk"_s);
    a.useCss = chk(u"CSSChk"_s);
    // Empty until styleClick has received a non-empty declaration from the CSS builder.
    a.declaration = m_declaration;
    // The identity fields, in order: CSS class, ID, the repeat-as-NAME flag and the title.
    a.identity = {text(u"CSSClassEd"_s), text(u"IdEd"_s), chk(u"AndNameChk"_s), text(u"TitleEd"_s)};
    return a;
}

void TInsObjForm::styleClick()
{
    TCSSBForm builder(m_call, this);
    TCSSBForm::Preset preset;
    preset.tag = m_element;
    preset.blockLevel = true;
    preset.textGroup = false;
    // The builder is preset with this element as a block-level tag and asked for a declaration
    // only, not a full rule.
    builder.setDeclarationOnly(preset);
    builder.exec();
    // An empty declaration, for example after closing the builder without one, keeps the previous
    // declaration and checkbox state.
    if (builder.declaration().isEmpty())
        return;
    m_declaration = builder.declaration();
    // Ticks "Decoration" so the new declaration is marked for use without a second click.
    findChild<QCheckBox *>(u"CSSChk"_s)->setChecked(true);
}

void TInsObjForm::okClick()
{
    const ObjectAnswers a = answers();
    // With no page nothing is inserted, but the histories are still updated and the dialog is
    // still accepted.
    if (m_call.page)
        InsertTagPair(*m_call.page, m_call.tagStyle, ObjectOpenText(a), ObjectCloseText(a), true, 0, 2);
    // The histories change only in memory here; they are written when the dialog is destroyed.
    m_addresses->add(a.address);
    m_plugins->add(a.pluginPage);
    accept();
}
