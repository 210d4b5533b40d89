// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preferences/ui/TPrefForm.h"

#include "platform/Asker.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/LanguageFile.h"
#include "workshop/preferences/PackListEditor.h"
#include "workshop/preferences/PrefApply.h"
#include "workshop/preferences/ui/ColorsPage.h"
#include "workshop/preferences/ui/EditorPage.h"
#include "workshop/preferences/ui/FilesPage.h"
#include "workshop/preferences/ui/GeneralPages.h"
#include "workshop/preferences/ui/PanelsPages.h"
#include "workshop/preferences/ui/SampleEdit.h"
#include "workshop/preferences/ui/SyntaxPage.h"
#include "workshop/preferences/ui/UserPages.h"
#include "workshop/settings/WorkshopSettings.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The order is that of the tree, of Pages, of the widgets in buildPages and of the PropBook
// indices; a position is used as an index into all four.
enum Position {
    Appearance, OnStart, OnClose, Editor, Colors, Syntax, Panels, Buttons, System,
    Applications, Files, User, Advanced, PageCount
};

struct PageInfo
{
    const char *TreeCaption;   // shown in the tree and above the page
    const char16_t *Title;
    // A parent must come earlier in the table, because buildTree looks up the parent's item among
    // the items already made.
    int Parent;   // -1: top level
    int HelpTopic;
};

const PageInfo Pages[PageCount] = {
    {QT_TRANSLATE_NOOP("TPrefForm", "Appearance"), u"Appearance", -1, 35},
    {QT_TRANSLATE_NOOP("TPrefForm", "On start"), u"On start", Appearance, 35},
    {QT_TRANSLATE_NOOP("TPrefForm", "On close"), u"On close", Appearance, 35},
    {QT_TRANSLATE_NOOP("TPrefForm", "Editor"), u"Editor", -1, 36},
    {QT_TRANSLATE_NOOP("TPrefForm", "Colors"), u"Colors", Editor, 36},
    {QT_TRANSLATE_NOOP("TPrefForm", "Syntax"), u"Syntax", Editor, 36},
    {QT_TRANSLATE_NOOP("TPrefForm", "Collections"), u"Panels", -1, 37},
    {QT_TRANSLATE_NOOP("TPrefForm", "Buttons"), u"Buttons", Panels, 37},
    {QT_TRANSLATE_NOOP("TPrefForm", "System"), u"System", -1, 38},
    {QT_TRANSLATE_NOOP("TPrefForm", "Applications"), u"Applications", System, 38},
    {QT_TRANSLATE_NOOP("TPrefForm", "File types"), u"Files", System, 38},
    {QT_TRANSLATE_NOOP("TPrefForm", "Users"), u"User", -1, 39},
    {QT_TRANSLATE_NOOP("TPrefForm", "Administrator"), u"Advanced", User, 39},
};

// A page of PropBook with its title above it; tall pages scroll.
QWidget *framed(QWidget *page, const QString &title, const QString &name)
{
    // The frame takes the page's object name, so each PropBook entry can be found by the page
    // title.
    auto *frame = new QWidget;
    frame->setObjectName(name);
    auto *heading = new QLabel(title, frame);
    QFont font = heading->font();
    font.setBold(true);
    // The heading is the page's font, bold and 1.2 times its size; for example, 10 pt becomes 12
    // pt.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    heading->setFont(font);
    auto *scroll = new QScrollArea(frame);
    // A resizable scroll widget makes the page fill the visible width and scroll only when it is
    // taller than the frame.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addWidget(scroll, 1);
    return frame;
}

} // namespace

TPrefForm::TPrefForm(PreferencesContext context, QWidget *parent)
    : QDialog(parent), m_context(std::move(context)),
      m_packs(std::make_unique<PackListEditor>(m_context.asker, m_context.packagesDir))
{
    setObjectName(u"PrefForm"_s);
    setWindowTitle(tr("Preferences"));

    PrefTree = new QTreeWidget(this);
    PrefTree->setObjectName(u"PrefTree"_s);
    PrefTree->setHeaderHidden(true);
    PrefTree->setMaximumWidth(200);
    PropBook = new QStackedWidget(this);
    PropBook->setObjectName(u"PropBook"_s);

    auto *buttons = new QDialogButtonBox(this);
    OkBtn = buttons->addButton(u"&Ok"_s, QDialogButtonBox::AcceptRole);
    CancelBtn = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    ApplyBtn = buttons->addButton(tr("&Apply"), QDialogButtonBox::ApplyRole);
    HelpBtn = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    OkBtn->setObjectName(u"OkBtn"_s);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    ApplyBtn->setObjectName(u"ApplyBtn"_s);
    HelpBtn->setObjectName(u"HelpBtn"_s);
    OkBtn->setDefault(true);

    auto *body = new QHBoxLayout;
    body->addWidget(PrefTree);
    body->addWidget(PropBook, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);

    // Order matters: the tree stores PropBook indices of pages that must already exist, and
    // loadPages fills the pages that buildPages listed.
    buildPages();
    buildTree();
    loadPages();
    // The collections are read before the panel and button pages show them.
    m_packs->Reload();
    m_panels->refresh();
    m_buttons->refresh();
    resize(780, 560);
    ApplyRunLanguageFile(this);

    // "&Ok" closes the dialog only when the settings took the pages; otherwise it stays open with
    // the error shown.
    connect(OkBtn, &QPushButton::clicked, this, [this] {
        if (ApplyBtnClick())
            accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ApplyBtn, &QPushButton::clicked, this, &TPrefForm::ApplyBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this,
            [this] { Desktop::ShowHelpTopic(helpTopic(currentPage()), this); });
}

TPrefForm::~TPrefForm() = default;

int TPrefForm::helpTopic(int position)
{
    // A position outside 0..PageCount-1 falls back to the first page's topic.
    return position >= 0 && position < PageCount ? Pages[position].HelpTopic : Pages[0].HelpTopic;
}

void TPrefForm::buildPages()
{
    WorkshopSettings &settings = m_context.settings;
    Asker &asker = m_context.asker;
    const bool admin = settings.CurrentUser.IsAdmin;
    m_editor = new EditorPage(asker);
    m_colors = new ColorsPage(asker);
    m_onStart = new OnStartPage;
    m_panels = new PanelsPage(*m_packs, asker, settings.SysUser.CollectionEditorPath);
    m_buttons = new ButtonsPage(*m_packs);
    // A user who is not the administrator gets a null entry here, so the widget list still has one
    // entry per position.
    AdvancedPage *advanced = admin ? new AdvancedPage(settings, asker) : nullptr;

    const QList<QWidget *> widgets = {new AppearancePage, m_onStart, new OnClosePage(admin),
                                      m_editor, m_colors, new SyntaxPage, m_panels, m_buttons,
                                      new SystemPage, new ApplicationsPage(asker),
                                      new FilesPage(admin), new UserPage, advanced};
    for (int position = 0; position < PageCount; ++position) {
        const PageInfo &info = Pages[position];
        QWidget *page = widgets.at(position);
        // Without the administrator's page its place stays, empty, so that positions hold.
        PropBook->addWidget(page ? framed(page, tr(info.TreeCaption),
                                          QString::fromUtf16(info.Title))
                                 : new QWidget);
        // qobject_cast gives null for the missing administrator's page and for a widget that is
        // not a PrefPage, so m_pages holds only pages that load and store values, in tree order.
        if (auto *prefPage = qobject_cast<PrefPage *>(page))
            m_pages.append(prefPage);
    }

    // Every change on the editor or colours page redraws both samples from unapplied values.
    connect(m_editor, &EditorPage::changed, this, &TPrefForm::updateSamples);
    connect(m_colors, &ColorsPage::changed, this, &TPrefForm::updateSamples);
    connect(m_panels, &PanelsPage::listChanged, m_buttons, &ButtonsPage::refresh);
    // The list of collections is written at once, so the palette follows at once too.
    connect(m_panels, &PanelsPage::listChanged, this, [this] {
        if (m_context.applied)
            m_context.applied(true);
    });
}

void TPrefForm::buildTree()
{
    const bool admin = m_context.settings.CurrentUser.IsAdmin;
    QList<QTreeWidgetItem *> items;
    for (int position = 0; position < PageCount; ++position) {
        const PageInfo &info = Pages[position];
        // The missing administrator's page gets a null placeholder, so items.at(position) still
        // matches positions; no entry has Advanced as its parent.
        if (position == Advanced && !admin) {
            items.append(nullptr);
            continue;
        }
        auto *item = info.Parent < 0 ? new QTreeWidgetItem(PrefTree)
                                     : new QTreeWidgetItem(items.at(info.Parent));
        item->setText(0, tr(info.TreeCaption));
        // The position kept in the item is the PropBook index, because buildPages added exactly
        // one widget per position.
        item->setData(0, Qt::UserRole, position);
        items.append(item);
    }
    PrefTree->expandAll();
    // The first item is Appearance; it is made current before the signal is connected, so PropBook
    // stays on its own first index, which is the same page.
    PrefTree->setCurrentItem(items.first());
    connect(PrefTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            PropBook->setCurrentIndex(item->data(0, Qt::UserRole).toInt());
    });
}

void TPrefForm::showPage(int position)
{
    // The wildcard "*" with a recursive search returns every item, children included; a position
    // that has no item, such as Advanced for a user who is not the administrator, changes nothing.
    const QList<QTreeWidgetItem *> all =
        PrefTree->findItems(u"*"_s, Qt::MatchWildcard | Qt::MatchRecursive);
    for (QTreeWidgetItem *item : all) {
        if (item->data(0, Qt::UserRole).toInt() == position)
            PrefTree->setCurrentItem(item);
    }
}

int TPrefForm::currentPage() const
{
    // PropBook indices equal tree positions, so this is also the position of the page shown.
    return PropBook->currentIndex();
}

void TPrefForm::loadPages()
{
    // Everything typed and not applied is replaced by what the settings hold now.
    m_values = Preferences::FillPages(m_context.settings);
    for (PrefPage *page : std::as_const(m_pages))
        page->load(m_values);
    updateSamples();
}

void TPrefForm::updateSamples()
{
    // The two pages are stored into m_values first, so the samples show the look and colours as
    // typed, before any "&Apply".
    m_editor->store(m_values);
    m_colors->store(m_values);
    m_editor->SampleEd->showSample(m_values.colours, m_values.editor, TEditorOpt::HTML);
    m_colors->setEditorLook(m_values.editor);
}

void TPrefForm::prepareShow()
{
    m_applied = false;
    // Only "On start" is reread from the settings before each showing; the other pages keep what
    // was typed.
    PrefPages current = Preferences::FillPages(m_context.settings);
    m_onStart->load(current);
    // Each PasswordFields in the dialog, whatever page holds it, is emptied.
    for (PasswordFields *fields : findChildren<PasswordFields *>())
        fields->clear();
}

bool TPrefForm::ApplyBtnClick()
{
    // All pages write into m_values before the settings see them; if the settings refuse, m_values
    // keeps these typed values.
    for (PrefPage *page : std::as_const(m_pages))
        page->store(m_values);
    WorkshopSettings &settings = m_context.settings;
    if (const Status taken = Preferences::ApplyPages(m_values, settings, m_context.asker); !taken) {
        m_context.asker.error(taken.error());
        return false;
    }
    // The flag is read before ClearChanged resets it, and the workshop is told before the
    // collections are reloaded here.
    const bool paletteChanged = m_packs->Changed();
    if (m_context.applied)
        m_context.applied(paletteChanged);
    m_packs->ClearChanged();
    Preferences::ApplySystemPages(m_values, settings.SysUser);
    if (paletteChanged) {
        m_packs->Reload();
        m_panels->refresh();
        m_buttons->refresh();
    }
    // The pages are refilled from the settings, so they show what was stored rather than what was
    // typed.
    loadPages();
    m_applied = true;
    return true;
}

bool RunPreferences(const PreferencesContext &context, QWidget *parent)
{
    std::unique_ptr<TPrefForm> unowned;
    // Only a direct child named "PrefForm" is reused, and a reused form keeps the context it was
    // made with; `context` is used only when a form is made.
    TPrefForm *form = parent ? parent->findChild<TPrefForm *>(u"PrefForm"_s, Qt::FindDirectChildrenOnly)
                             : nullptr;
    if (!form) {
        form = new TPrefForm(context, parent);
        // Without a parent nothing else owns the form, so the unique_ptr deletes it when this
        // function returns; with a parent, Qt's parent keeps it for the next call.
        if (!parent)
            unowned.reset(form);
    }
    form->prepareShow();
    form->exec();
    // The form is still alive here in both cases, since the unique_ptr only deletes it on return.
    return form->appliedSinceShown();
}
