// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preferences/ui/PanelsPages.h"

#include "collectioneditor/ui/HotKeyEdit.h"
#include "platform/Shell.h"
#include "workshop/collections/ShippedTexts.h"
#include "workshop/preferences/PackListEditor.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// These pages derive from QWidget rather than PrefPage, so they have their own helper that names a
// widget and returns it, letting creation and naming fit in one expression.
template <typename W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// The label's buddy is the given widget, so the label's shortcut moves focus there.
QLabel *labelFor(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// --- Panels ----------------------------------------------------------------------------------

PanelsPage::PanelsPage(PackListEditor &packs, Asker &asker, QString collectionEditor,
                       QWidget *parent)
    : QWidget(parent), m_packs(packs), m_asker(asker), m_collectionEditor(std::move(collectionEditor))
{
    PackChkBox = named(new QListWidget(this), u"PackChkBox"_s);
    PackDescrMemo = named(new QPlainTextEdit(this), u"PackDescrMemo"_s);
    PackDescrMemo->setReadOnly(true);
    PackDescrMemo->setMaximumHeight(80);
    PackFileNameEd = named(new QLineEdit(this), u"PackFileNameEd"_s);
    PackFileNameEd->setReadOnly(true);

    auto *actions = new QGroupBox(tr("Actions"), this);
    EditPkBtn = named(new QPushButton(tr("Edit Existing"), actions), u"EditPkBtn"_s);
    AddPkBtn = named(new QPushButton(tr("Add Existing"), actions), u"AddPkBtn"_s);
    RemovePkBtn = named(new QPushButton(tr("Remove"), actions), u"RemovePkBtn"_s);
    NewPkBtn = named(new QPushButton(tr("Create New"), actions), u"NewPkBtn"_s);
    auto *actionBox = new QVBoxLayout(actions);
    for (QPushButton *button : {EditPkBtn, AddPkBtn, RemovePkBtn, NewPkBtn})
        actionBox->addWidget(button);
    actionBox->addStretch();
    // Edit and Create both need the collection editor's path; when it is empty they are disabled
    // and explain why. Later, entryChosen re-enables Edit only when a row is selected, while
    // Create keeps the state set here.
    const bool editorKnown = !m_collectionEditor.isEmpty();
    for (QPushButton *button : {EditPkBtn, NewPkBtn}) {
        button->setEnabled(editorKnown);
        if (!editorKnown)
            button->setToolTip(tr("The collection editor is not installed."));
    }

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // The list and the action buttons share row 1, which together with column 0 takes all spare
    // space; the description and file name rows span both columns.
    grid->addWidget(labelFor(tr("All installed packages"), PackChkBox, this), 0, 0);
    grid->addWidget(PackChkBox, 1, 0);
    grid->addWidget(actions, 1, 1);
    grid->addWidget(labelFor(tr("Package description"), PackDescrMemo, this), 2, 0, 1, 2);
    grid->addWidget(PackDescrMemo, 3, 0, 1, 2);
    grid->addWidget(labelFor(tr("Package full filename"), PackFileNameEd, this), 4, 0, 1, 2);
    grid->addWidget(PackFileNameEd, 5, 0, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);

    connect(PackChkBox, &QListWidget::currentRowChanged, this, &PanelsPage::entryChosen);
    connect(PackChkBox, &QListWidget::itemChanged, this, &PanelsPage::entryTicked);
    connect(AddPkBtn, &QPushButton::clicked, this, &PanelsPage::addClicked);
    connect(RemovePkBtn, &QPushButton::clicked, this, &PanelsPage::removeClicked);
    // Opens the selected package's file in the collection editor, and does nothing while no row is
    // selected and the file name field is empty.
    connect(EditPkBtn, &QPushButton::clicked, this, [this] {
        if (!PackFileNameEd->text().isEmpty())
            Shell::RunWith(m_collectionEditor, PackFileNameEd->text(), m_asker);
    });
    // Starts the collection editor with the "-new" argument instead of a file.
    connect(NewPkBtn, &QPushButton::clicked, this,
            [this] { Shell::RunWith(m_collectionEditor, u"-new"_s, m_asker); });
}

// m_filling is set while the items are built, because setting a check state on an item already in
// the list emits itemChanged, and entryTicked would otherwise call SetInUse for every row.
// entryChosen is called explicitly because an empty list goes from -1 to -1 and emits no
// currentRowChanged, so the description and file name would otherwise not be cleared.
void PanelsPage::refresh()
{
    m_filling = true;
    PackChkBox->clear();
    const TAllCmd &all = m_packs.All();
    for (int i = 0; i < all.PackCount; ++i) {
        auto *item = new QListWidgetItem(all.ShownPackName(i), PackChkBox);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(all.IsPackInUse(i) ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
    PackChkBox->setCurrentRow(all.PackCount > 0 ? 0 : -1);
    entryChosen();
}

// Row -1 clears the description and file name and disables Remove and Edit.
void PanelsPage::entryChosen()
{
    const int i = PackChkBox->currentRow();
    const TAllCmd &all = m_packs.All();
    PackDescrMemo->setPlainText(i >= 0 ? all.ShownPackInfo(i) : QString());
    PackFileNameEd->setText(i >= 0 ? all.GetPackFile(i) : QString());
    RemovePkBtn->setEnabled(i >= 0);
    EditPkBtn->setEnabled(i >= 0 && !m_collectionEditor.isEmpty());
}

void PanelsPage::entryTicked(QListWidgetItem *item)
{
    if (m_filling)
        return;
    // The list is built in pack order, so an item's row is its pack index in the editor.
    m_packs.SetInUse(PackChkBox->row(item), item->checkState() == Qt::Checked);
}

void PanelsPage::addClicked()
{
    // A negative result means nothing was added. refresh selects row 0, so the new entry is
    // selected again afterwards, and listChanged lets the Buttons page list the collections again.
    const int added = m_packs.AddExisting();
    if (added < 0)
        return;
    refresh();
    PackChkBox->setCurrentRow(added);
    Q_EMIT listChanged();
}

void PanelsPage::removeClicked()
{
    const int row = PackChkBox->currentRow();
    if (!m_packs.Remove(row))
        return;
    refresh();
    // The selection stays at the same index, clamped to the new last row: removing index 4 of five
    // leaves four rows and selects min(4, 3) = 3, and an emptied list gets min(row, -1) = -1.
    PackChkBox->setCurrentRow(std::min(row, PackChkBox->count() - 1));
    Q_EMIT listChanged();
}

// --- Buttons ---------------------------------------------------------------------------------

ButtonsPage::ButtonsPage(PackListEditor &packs, QWidget *parent) : QWidget(parent), m_packs(packs)
{
    PackListBox = named(new QListWidget(this), u"PackListBox"_s);
    CompsList = named(new QListWidget(this), u"CompsList"_s);
    auto *options = new QGroupBox(tr("Component options"), this);
    HotKeyEd = named(new HotKeyEdit(options), u"HotKeyEd"_s);
    ShortNameEd = named(new QLineEdit(options), u"ShortNameEd"_s);
    LongNameEd = named(new QLineEdit(options), u"LongNameEd"_s);
    MacroMemo = named(new QPlainTextEdit(options), u"MacroMemo"_s);
    MacroMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    MacroMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CompModBtn = named(new QPushButton(tr("Modify"), options), u"CompModBtn"_s);
    auto *form = new QFormLayout(options);
    form->addRow(tr("HotKey"), HotKeyEd);
    form->addRow(tr("Menu name"), ShortNameEd);
    form->addRow(tr("ToolTip"), LongNameEd);
    form->addRow(MacroMemo);
    form->addRow(CompModBtn);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(labelFor(tr("Pages"), PackListBox, this), 0, 0);
    grid->addWidget(labelFor(tr("Components"), CompsList, this), 0, 1);
    grid->addWidget(PackListBox, 1, 0);
    grid->addWidget(CompsList, 1, 1);
    // The options group spans both rows of column 2, and that column gets twice the stretch of
    // each list.
    grid->addWidget(options, 0, 2, 2, 1);
    grid->setColumnStretch(2, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    connect(PackListBox, &QListWidget::currentRowChanged, this, &ButtonsPage::packChosen);
    connect(CompsList, &QListWidget::currentRowChanged, this, &ButtonsPage::componentChosen);
    connect(CompModBtn, &QPushButton::clicked, this, &ButtonsPage::modifyClicked);
}

void ButtonsPage::refresh()
{
    // Blocking signals stops clear and setCurrentRow from running packChosen partway through; it
    // runs once, explicitly, after the list is complete.
    const QSignalBlocker blocker(PackListBox);
    PackListBox->clear();
    for (int i = 0; i < m_packs.All().PackCount; ++i)
        PackListBox->addItem(m_packs.All().ShownPackName(i));
    PackListBox->setCurrentRow(PackListBox->count() > 0 ? 0 : -1);
    packChosen();
}

void ButtonsPage::packChosen()
{
    // m_positions maps each CompsList row to an index in All().Commands. CompsList signals are
    // blocked so that componentChosen runs only once, after the list and m_positions agree.
    m_positions = m_packs.ComponentsOf(PackListBox->currentRow());
    const QSignalBlocker blocker(CompsList);
    CompsList->clear();
    for (int position : std::as_const(m_positions))
        CompsList->addItem(shown(m_packs.All().Commands.at(position).ShortName));
    CompsList->setCurrentRow(m_positions.isEmpty() ? -1 : 0);
    componentChosen();
}

void ButtonsPage::componentChosen()
{
    const int row = CompsList->currentRow();
    // Row -1 gives a null command, which clears every field.
    const TMyCmd *command = row >= 0 ? &m_packs.All().Commands.at(m_positions.at(row)) : nullptr;
    // The fields can be edited only for a command whose TrueButton is set; other commands are
    // shown with the fields disabled.
    const bool editable = command && command->TrueButton;
    HotKeyEd->setHotKey(command ? command->HotKey : QKeyCombination());
    ShortNameEd->setText(command ? shown(command->ShortName) : QString());
    LongNameEd->setText(command ? shown(command->LongName) : QString());
    // The stored macro's CRLF line ends become LF for the editor; toPlainText later gives LF
    // separators, so Modify receives LF text.
    MacroMemo->setPlainText(command ? QString(command->Macro).replace(u"\r\n"_s, u"\n"_s) : QString());
    for (QWidget *field : {static_cast<QWidget *>(HotKeyEd), static_cast<QWidget *>(ShortNameEd),
                           static_cast<QWidget *>(LongNameEd), static_cast<QWidget *>(MacroMemo),
                           static_cast<QWidget *>(CompModBtn)}) {
        field->setEnabled(editable);
    }
}

void ButtonsPage::modifyClicked()
{
    const int row = CompsList->currentRow();
    if (row < 0)
        return;
    const TMyCmd &command = m_packs.All().Commands.at(m_positions.at(row));
    // A shipped text left as shown is kept as stored, in the language of the file.
    const auto edited = [this](const QLineEdit *field, const QString &stored) {
        return field->text() == shown(stored) ? stored : field->text();
    };
    m_packs.Modify(PackListBox->currentRow(), m_positions.at(row),
                   {HotKeyEd->hotKey(), edited(ShortNameEd, command.ShortName),
                    edited(LongNameEd, command.LongName), MacroMemo->toPlainText()});
}

// The translation depends on the pack file of the page currently selected in PackListBox, so this
// must only be used while that selection is the pack whose texts are shown.
QString ButtonsPage::shown(const QString &stored) const
{
    return ShippedTexts::ShownInCollection(m_packs.All().GetPackFile(PackListBox->currentRow()), stored);
}
