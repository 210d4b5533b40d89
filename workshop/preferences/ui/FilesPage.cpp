// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preferences/ui/FilesPage.h"

#include "workshop/preferences/PrefPages.h"
#include "workshop/settings/FileTypes.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

// m_admin decides, both at store and whenever the buttons are enabled, whether the table may
// change.
FilesPage::FilesPage(bool isAdmin, QWidget *parent) : PrefPage(parent), m_admin(isAdmin)
{
    FileTypesList = named(new QListWidget(this), u"FileTypesList"_s);
    FileExtList = named(new QListWidget(this), u"FileExtList"_s);
    auto *details = new QGroupBox(tr("Extension"), this);
    ExtEd = named(new QLineEdit(details), u"ExtEd"_s);
    DefExtChk = named(new QCheckBox(tr("Default for this file type"), details), u"DefExtChk"_s);
    DefAppChk = named(new QCheckBox(tr("Set this software default to open from explorer"), details),
                      u"DefAppChk"_s);
    AddMenuChk = named(new QCheckBox(tr("Add \"Open with...\" to explorer's context menu"), details),
                       u"AddMenuChk"_s);
    ExtContentEd = named(new QLineEdit(details), u"ExtContentEd"_s);
    AddExtBtn = named(new QPushButton(tr("Add new"), details), u"AddExtBtn"_s);
    ExtModBtn = named(new QPushButton(tr("Modify"), details), u"ExtModBtn"_s);
    DelExtBtn = named(new QPushButton(tr("Remove"), details), u"DelExtBtn"_s);

    auto *form = new QFormLayout(details);
    form->addRow(tr("Extension:"), ExtEd);
    form->addRow(DefExtChk);
    form->addRow(DefAppChk);
    form->addRow(AddMenuChk);
    form->addRow(tr("Content-type:"), ExtContentEd);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {AddExtBtn, ExtModBtn, DelExtBtn})
        buttons->addWidget(button);
    form->addRow(buttons);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(tr("File types:"), this), 0, 0);
    grid->addWidget(new QLabel(tr("Extensions:"), this), 0, 1);
    grid->addWidget(FileTypesList, 1, 0);
    grid->addWidget(FileExtList, 1, 1);
    grid->addWidget(details, 2, 0, 1, 2);
    grid->setRowStretch(1, 1);
    // The lists stay enabled, so a user who is not the administrator can still browse types and
    // extensions but cannot edit them.
    if (!isAdmin) {
        grid->addWidget(new QLabel(tr("Only the administrator can change the file types."), this),
                        3, 0, 1, 2);
        for (QWidget *field : std::initializer_list<QWidget *>{ExtEd, DefExtChk, DefAppChk, AddMenuChk,
                                                               ExtContentEd, AddExtBtn, ExtModBtn,
                                                               DelExtBtn}) {
            field->setEnabled(false);
        }
    }

    connect(FileTypesList, &QListWidget::currentRowChanged, this, &FilesPage::typeChosen);
    connect(FileExtList, &QListWidget::currentRowChanged, this, &FilesPage::extensionChosen);
    connect(AddExtBtn, &QPushButton::clicked, this, &FilesPage::addClicked);
    connect(ExtModBtn, &QPushButton::clicked, this, &FilesPage::modifyClicked);
    connect(DelExtBtn, &QPushButton::clicked, this, &FilesPage::removeClicked);
}

// m_table is the working copy that the buttons change. It is handed back only at store.
void FilesPage::load(const PrefPages &pages)
{
    m_table = pages.fileTypes;
    const int keep = FileTypesList->currentRow();
    // The blocker stops a call of typeChosen for each clear, addItem and setCurrentRow on a
    // half-built list. typeChosen is then called once below.
    const QSignalBlocker blocker(FileTypesList);
    FileTypesList->clear();
    for (int type = 0; type < m_table.Types.size(); ++type)
        FileTypesList->addItem(FileTypeName(m_table, type));
    // The chosen type row is kept when it still exists. With 3 types, a kept row 5 becomes 0, and
    // with no types the row is -1.
    FileTypesList->setCurrentRow(keep >= 0 && keep < FileTypesList->count() ? keep
                                 : FileTypesList->count() > 0            ? 0
                                                                         : -1);
    typeChosen();
}

// Only the administrator's table replaces the file types, so for other users the page leaves them
// untouched.
void FilesPage::store(PrefPages &pages) const
{
    if (m_admin)
        pages.fileTypes = m_table;
}

// The list is rebuilt for the current type, and row `select` is chosen, limited to the last row.
// With 2 extensions, a select of 4 gives row 1, and with none it gives -1.
void FilesPage::showExtensions(int select)
{
    const int type = FileTypesList->currentRow();
    const QSignalBlocker blocker(FileExtList);
    FileExtList->clear();
    if (type >= 0) {
        for (const TFileExtOpt &ext : std::as_const(m_table.Types.at(type).Exts))
            FileExtList->addItem(ext.Ext.isEmpty() ? tr("(new)") : ext.Ext);
    }
    FileExtList->setCurrentRow(select < FileExtList->count() ? select : FileExtList->count() - 1);
    // The blocker held back currentRowChanged, so the detail fields are filled here.
    extensionChosen();
}

void FilesPage::typeChosen()
{
    showExtensions(0);
}

void FilesPage::extensionChosen()
{
    const int type = FileTypesList->currentRow();
    const int index = FileExtList->currentRow();
    const bool chosen = type >= 0 && index >= 0;
    // With no extension chosen, a default TFileExtOpt clears all the detail fields.
    const TFileExtOpt ext = chosen ? m_table.Types.at(type).Exts.at(index) : TFileExtOpt();
    ExtEd->setText(ext.Ext);
    DefExtChk->setChecked(ext.IsDefault);
    DefAppChk->setChecked(ext.OpenWithKl);
    AddMenuChk->setChecked(ext.OpenWithMenu);
    ExtContentEd->setText(ext.ContentType);
    // Only the administrator gets buttons. Adding needs a type, and modifying or removing needs an
    // extension too.
    ExtModBtn->setEnabled(m_admin && chosen);
    DelExtBtn->setEnabled(m_admin && chosen);
    AddExtBtn->setEnabled(m_admin && type >= 0);
}

void FilesPage::addClicked()
{
    // A negative result means nothing was added. Otherwise the list is rebuilt on the new, empty
    // entry and the cursor goes to its field for typing.
    const int added = m_table.AddExt(FileTypesList->currentRow());
    if (added < 0)
        return;
    showExtensions(added);
    ExtEd->setFocus();
}

void FilesPage::modifyClicked()
{
    TFileExtOpt ext;
    // Every field of the entry is rebuilt from the widgets. Only one leading dot is removed:
    // ".htm" gives "htm", and "..htm" gives ".htm".
    ext.Ext = ExtEd->text().trimmed();
    if (ext.Ext.startsWith(u'.'))
        ext.Ext.remove(0, 1);
    // An empty extension is not stored, and the cursor goes back to its field.
    if (ext.Ext.isEmpty()) {
        ExtEd->setFocus();
        return;
    }
    ext.IsDefault = DefExtChk->isChecked();
    ext.OpenWithKl = DefAppChk->isChecked();
    ext.OpenWithMenu = AddMenuChk->isChecked();
    ext.ContentType = ExtContentEd->text().trimmed();
    // The row is read before showExtensions rebuilds the list, so the same row is chosen again.
    const int index = FileExtList->currentRow();
    m_table.ModifyExt(FileTypesList->currentRow(), index, ext);
    showExtensions(index);
}

void FilesPage::removeClicked()
{
    // After removing, the first extension of the type is shown.
    m_table.RemoveExt(FileTypesList->currentRow(), FileExtList->currentRow());
    showExtensions(0);
}
