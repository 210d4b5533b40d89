// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTreeWidget;
class TProject;
struct SiteDiff;

// "Synchronise with disk": lists the folders and files that appeared on disk, the files
// that vanished and what was left out, and asks what to do. Adding is proposed; dropping
// vanished files from the project is left to the user (nothing is deleted from the disk).
class TSyncForm : public QDialog
{
    Q_OBJECT
public:
    TSyncForm(const TProject &project, const SiteDiff &diff, QWidget *parent = nullptr);

    bool addNew() const;
    bool dropVanished() const;

    QTreeWidget *DiffList = nullptr;
    QCheckBox *AddChk = nullptr;
    QCheckBox *DropChk = nullptr;
    QPushButton *OkBtn = nullptr;
};
