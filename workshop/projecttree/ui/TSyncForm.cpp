// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/projecttree/ui/TSyncForm.h"

#include "workshop/project/klPclasses.h"
#include "workshop/sitedisk/SiteSync.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One group of the list with its lines; groups without lines are not shown.
void addGroup(QTreeWidget *list, const QString &caption, const QStringList &lines)
{
    // Empty groups are skipped, so the list shows only the kinds of difference that exist.
    if (lines.isEmpty())
        return;
    // The caption's %1 takes the line count, e.g. "New files on disk (3)".
    auto *group = new QTreeWidgetItem(list, {caption.arg(lines.size())});
    for (const QString &line : lines)
        new QTreeWidgetItem(group, {line});
    // Groups of up to 200 lines start expanded. With 201 vanished files, that group shows as one
    // folded row.
    group->setExpanded(lines.size() <= 200);
}

} // namespace

TSyncForm::TSyncForm(const TProject &project, const SiteDiff &diff, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"SyncForm"_s);
    setWindowTitle(tr("Synchronise with disk"));
    // Lines from all roots go into four lists. Each line starts with its root's alias and ": ", so
    // the same path under two roots stays distinct.
    QStringList folders, files, vanished, leftOut;
    for (const RootDiff &root : diff.roots) {
        const QString alias = project.GetRoot(root.rootIndex)->Alias + u": "_s;
        for (const QString &dir : root.newDirs)
            folders << alias + dir + u'/';
        // Each pair gives a line of the form "alias: dir/sub/".
        for (const auto &[dir, sub] : root.newSubDirs)
            folders << alias + dir + u'/' + sub + u'/';
        for (const SiteFile &file : root.newFiles)
            files << alias + file.relativePath();
        for (const TUnit *unit : root.vanished)
            vanished << alias + SiteFile{unit->Dir, unit->SubDir, unit->Name, {}}.relativePath();
        for (const SiteLeftOut &left : root.leftOut)
            leftOut << alias + left.text();
    }
    // Problems that belong to the whole diff join the left-out group without an alias.
    leftOut << diff.problems;

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The project and its folders on disk differ:"), this));
    DiffList = new QTreeWidget(this);
    DiffList->setObjectName(u"DiffList"_s);
    DiffList->header()->hide();
    addGroup(DiffList, tr("New folders on disk (%1)"), folders);
    addGroup(DiffList, tr("New files on disk (%1)"), files);
    addGroup(DiffList, tr("Files the disk no longer holds (%1)"), vanished);
    addGroup(DiffList, tr("Left out (%1)"), leftOut);
    layout->addWidget(DiffList, 1);

    AddChk = new QCheckBox(tr("&Add the new folders and files to the project"), this);
    AddChk->setObjectName(u"AddChk"_s);
    // Adding is possible only when something new exists, and it is then checked by default.
    // Dropping is never checked at first.
    AddChk->setEnabled(!folders.isEmpty() || !files.isEmpty());
    AddChk->setChecked(AddChk->isEnabled());
    DropChk = new QCheckBox(tr("&Drop the vanished files from the project (nothing is deleted from the disk)"), this);
    DropChk->setObjectName(u"DropChk"_s);
    DropChk->setEnabled(!vanished.isEmpty());
    layout->addWidget(AddChk);
    layout->addWidget(DropChk);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OkBtn = buttons->button(QDialogButtonBox::Ok);
    OkBtn->setObjectName(u"OkBtn"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"CancelBtn"_s);
    // Ok is enabled only while at least one box is checked. It is called once after connecting,
    // because the setChecked above happened before any connection. With only vanished files, both
    // boxes start unchecked and Ok starts disabled.
    const auto allowOk = [this] { OkBtn->setEnabled(AddChk->isChecked() || DropChk->isChecked()); };
    connect(AddChk, &QCheckBox::toggled, this, allowOk);
    connect(DropChk, &QCheckBox::toggled, this, allowOk);
    allowOk();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 440);
}

// The caller reads these after the dialog closes; they report the boxes as left.
bool TSyncForm::addNew() const { return AddChk->isChecked(); }
bool TSyncForm::dropVanished() const { return DropChk->isChecked(); }
