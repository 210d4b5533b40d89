// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/projecttree/ui/FormParts.h"

#include "workshop/project/klPclasses.h"
#include "workshop/settings/FileTypes.h"

#include "text/sysprocs.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {
// Gives the free functions of this file a tr() under the "FormParts" context, since they have no
// QObject of their own.
struct FormPartsText
{
    Q_DECLARE_TR_FUNCTIONS(FormParts)
};
} // namespace

QString SizeLine(const QString &prefix, qint64 size)
{
    // The exact byte count comes first, followed by SizeText's shorter form of the same size.
    return prefix + QString::number(size) + FormPartsText::tr(" bytes") + SizeText(false, size);
}

TypeGroup::TypeGroup(const TFilesOpt &types, QWidget *parent)
    : QGroupBox(FormPartsText::tr("Type of file"), parent), m_buttons(new QButtonGroup(this))
{
    setObjectName(u"TypeGrp"_s);
    auto *layout = new QGridLayout(this);
    layout->setVerticalSpacing(2);
    // Buttons fill the grid column by column, in three columns. If MaxTypes were 7, rows would be
    // 3, and type 4 would land at row 1, column 1.
    const int rows = (TFilesOpt::MaxTypes + 2) / 3;
    for (int type = 0; type < TFilesOpt::MaxTypes; ++type) {
        auto *button = new QRadioButton(FileTypeName(types, type));
        // The button id is the type number; checkedType and setCheckedType both rely on this.
        m_buttons->addButton(button, type);
        layout->addWidget(button, type % rows, type / rows);
    }
    // QButtonGroup emits idClicked on user clicks only, so setCheckedType does not emit
    // typeClicked.
    connect(m_buttons, &QButtonGroup::idClicked, this, &TypeGroup::typeClicked);
}

int TypeGroup::checkedType() const
{
    // QButtonGroup gives -1 when no button is checked.
    return m_buttons->checkedId();
}

void TypeGroup::setCheckedType(int type)
{
    // An id without a button, such as -1, is ignored and leaves the current check as it is.
    if (QAbstractButton *button = m_buttons->button(type))
        button->setChecked(true);
}

PlaceBoxes::PlaceBoxes(const TProject &project, QComboBox *roots, QComboBox *dirs,
                       QComboBox *subDirs, bool emptyEntries, QObject *parent)
    : QObject(parent), m_project(project), m_roots(roots), m_dirs(dirs), m_subDirs(subDirs),
      m_emptyEntries(emptyEntries)
{
    // The roots are listed in RootNames order, so the box index is the root index that place()
    // hands back.
    m_roots->addItems(project.RootNames());
    // activated is emitted only on a user choice, so preset's own setCurrentIndex does not come
    // through here; preset refills the lists itself.
    connect(m_roots, &QComboBox::activated, this, [this] {
        refillDirs();
        // The sub-folder list stays empty, or holds only the empty entry, until the user picks a
        // folder.
        m_subDirs->clear();
        if (m_emptyEntries)
            m_subDirs->addItem(QString());
    });
    connect(m_dirs, &QComboBox::activated, this, &PlaceBoxes::refillSubDirs);
}

void PlaceBoxes::refillDirs()
{
    // The blocker silences the box while its items are cleared and added, and releases it on
    // return.
    const QSignalBlocker blocker(m_dirs);
    m_dirs->clear();
    if (m_emptyEntries)
        m_dirs->addItem(QString());
    m_dirs->addItems(m_project.DirNames(m_roots->currentIndex()));
}

void PlaceBoxes::refillSubDirs()
{
    const QSignalBlocker blocker(m_subDirs);
    m_subDirs->clear();
    if (m_emptyEntries)
        m_subDirs->addItem(QString());
    // A null list, for example for a folder the project does not know, leaves at most the empty
    // entry.
    if (const QStringList *names = m_project.SubDirNames(m_roots->currentIndex(), m_dirs->currentText()))
        m_subDirs->addItems(*names);
}

void PlaceBoxes::preset(const ProjectPlace &place)
{
    // An index of -1, or one beyond the list, falls back to the first root.
    m_roots->setCurrentIndex(place.rootIndex >= 0 && place.rootIndex < m_roots->count() ? place.rootIndex : 0);
    refillDirs();
    // The match is exact and case-sensitive, so "Img" does not select "img".
    const int dir = m_dirs->findText(place.dir, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (dir >= 0)
        m_dirs->setCurrentIndex(dir);
    else if (m_dirs->isEditable())
        m_dirs->setEditText(place.dir);
    // This must run after the folder is set, because the sub-folders are looked up by the folder
    // box's current text.
    refillSubDirs();
    const int sub = m_subDirs->findText(place.subDir, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An unknown sub-folder leaves the first item selected, which is the empty entry when
    // m_emptyEntries is set.
    if (sub >= 0)
        m_subDirs->setCurrentIndex(sub);
}

ProjectPlace PlaceBoxes::place() const
{
    // currentText is used so that text typed into an editable box counts as the chosen name.
    return {m_roots->currentIndex(), m_dirs->currentText(), m_subDirs->currentText()};
}

QGridLayout *PlaceGrid(QComboBox *roots, QComboBox *dirs, QPushButton *newDir, QComboBox *subDirs,
                       QPushButton *newSubDir, QLineEdit *name, QComboBox *extension)
{
    // The layout is returned without a parent; the caller adds it to a widget or layout, which
    // then owns it. The root box spans both columns, and column 1 takes the spare width.
    auto *place = new QGridLayout;
    place->addWidget(new QLabel(FormPartsText::tr("Root")), 0, 0);
    place->addWidget(roots, 0, 1, 1, 2);
    place->addWidget(new QLabel(FormPartsText::tr("Folder")), 1, 0);
    place->addWidget(dirs, 1, 1);
    place->addWidget(newDir, 1, 2);
    place->addWidget(new QLabel(FormPartsText::tr("Sub-folder")), 2, 0);
    place->addWidget(subDirs, 2, 1);
    place->addWidget(newSubDir, 2, 2);
    place->addWidget(new QLabel(FormPartsText::tr("File name")), 3, 0);
    auto *fileName = new QHBoxLayout;
    fileName->addWidget(name, 1);
    fileName->addWidget(new QLabel(u"."_s));
    fileName->addWidget(extension);
    place->addLayout(fileName, 3, 1, 1, 2);
    place->setColumnStretch(1, 1);
    return place;
}
