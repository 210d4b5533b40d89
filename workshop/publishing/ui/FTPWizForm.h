// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/publishing/FtpSync.h"
#include "workshop/publishing/PublishState.h"
#include "workshop/publishing/ftpwiz.h"

#include <QDialog>

#include <functional>

class Asker;
class QCheckBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTimeEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TSysUser;

// "FTP upload wizard": lists the files changed in a time window in the checked roots and
// sends them root by root, each through its own account.
class TFTPWizForm : public QDialog
{
    Q_OBJECT
public:
    // What the wizard needs of the workshop besides the project.
    struct Services
    {
        const TSysUser &sysUser;                 // BufSz, the external client's path
        Asker &asker;
        std::function<void()> openVendorSite;    // "Connect..." without the external client
        std::function<void(const QString &)> onLog;   // the FTP session log
        QString caFile;                          // certificates to trust for FTPS (tests)
    };

    TFTPWizForm(TProject &project, Services services, QWidget *parent = nullptr);

    QTreeWidget *ListV;
    QDateEdit *FromDate, *ToDate;
    QTimeEdit *FromTime, *ToTime;
    QListWidget *RootV;
    QPushButton *SellAllRBtn, *DeselAllRBtn, *SelAllUBtn, *DeselAllUBtn, *RefreshBtn, *OkBtn, *CloseBtn;
    QToolButton *SelectedBtn;
    QCheckBox *IgnorChk, *SelFilesChk;
    QCheckBox *MirrorChk;        // "Delete files on the server that are not in the project"
    QTreeWidget *DeleteV;        // what mirror mode will delete, listed by "&Refresh"
    QLabel *FilesQtyLbl, *FilesSzLbl;

    void RefreshBtnClick();
    void OkBtnClick();

private:
    QList<int> checkedRoots() const;
    int selectedRoot() const;
    void checkAllRoots(bool on);
    void checkAllFiles(bool on);
    void SelFilesChkClick();
    void ListVItemChanged(QTreeWidgetItem *item, int column);
    void PropertiesClick();
    void ConnectClick();
    void planDeletions(const QList<int> &roots);
    void applyDeletions();

    TProject &m_project;
    Services m_services;
    PublishState m_state;
    QList<std::pair<int, FtpSync::MirrorPlan>> m_deletions;   // root, plan shown in DeleteV
    QList<int> m_roots;   // the root of each RootV line
    bool m_toFollowsNow = true;   // "to" is now at each refresh until the user edits it
};
