// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/SaveFilesDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SaveFilesDialog::SaveFilesDialog(const QString &text, const QStringList &names, QWidget *parent)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setObjectName(u"SaveFilesDialog"_s);
    setWindowTitle(QApplication::applicationDisplayName());
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *icon = new QLabel(this);
    // The style's message-box icon size and question icon make the dialog look like a standard
    // question box.
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(size));
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(new QLabel(text, this), 1);
    layout->addLayout(top);
    m_list->setObjectName(u"SaveFilesList"_s);
    // Each name becomes a checkable item that starts checked. Its tooltip shows names too long for
    // the list's width.
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(name, m_list);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Checked);
        item->setToolTip(name);
    }
    layout->addWidget(m_list);
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Save | QDialogButtonBox::Discard | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setDefault(true);
    // Save and Discard both accept and differ only in m_answer. Cancel, and any other button,
    // rejects. A rejected dialog, including one closed with Escape, keeps m_answer at its initial
    // Cancel.
    connect(buttons, &QDialogButtonBox::clicked, this, [this, buttons](QAbstractButton *button) {
        switch (buttons->standardButton(button)) {
        case QDialogButtonBox::Save: m_answer = AskAnswer::Yes; accept(); break;
        case QDialogButtonBox::Discard: m_answer = AskAnswer::No; accept(); break;
        default: reject(); break;
        }
    });
    layout->addWidget(buttons);
    // The dialog is 480 wide, with the height its layout asks for.
    resize(480, sizeHint().height());
}

QList<bool> SaveFilesDialog::checked() const
{
    // There is one flag per list item, in the order the names were given to the constructor.
    QList<bool> flags;
    for (int i = 0; i < m_list->count(); ++i)
        flags.append(m_list->item(i)->checkState() == Qt::Checked);
    return flags;
}
