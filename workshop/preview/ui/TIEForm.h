// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Asker;
class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QStatusBar;
class QToolButton;
class QPushButton;
class QWebEngineView;
class TCurrentUser;
class TSysUser;

// The internal browsing window (`IEForm`, "Browsing..."): back, forward, stop, reload, the
// size buttons, "Custom..." and a foldable panel over a web view. Closing hides it and keeps
// its history; the placement is stored under the "IEForm" key.
class TIEForm : public QWidget
{
    Q_OBJECT
public:
    static inline const QString VendorSite = QStringLiteral("https://pagekiln.tarvo.example/");

    TIEForm(TSysUser &settings, TCurrentUser &user, Asker &asker, QWidget *parent = nullptr);
    ~TIEForm() override;

    // Restores a minimised window, shows it and loads `address` (errors are ignored). A local
    // page is served with the files beneath its folder, or beneath `siteFolder` when it lies
    // there (the project's folder, so that links up to other roots work).
    void navigate(const QString &address, const QString &siteFolder = {});

    QWidget *BrowsPan;
    QWidget *SubPan;
    QToolButton *FoldBtn;
    QToolButton *UnfoldBtn;
    QToolButton *BackBtn;
    QToolButton *ForwardBtn;
    QToolButton *StopBtn;
    QToolButton *ReloadBtn;
    QToolButton *Size640Btn;
    QToolButton *Size800Btn;
    QToolButton *Size1024Btn;
    QToolButton *CustomBtn;
    QToolButton *CloseBtn;
    QLabel *LogoLbl;
    QGroupBox *SizeGrp;
    QSpinBox *WSpn;
    QSpinBox *HSpn;
    QCheckBox *DefaultChk;
    QPushButton *ApplyBtn;
    QWebEngineView *WebView;
    QStatusBar *AddressBar;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BackBtnClick();
    void ForwardBtnClick();
    void StopBtnClick();
    void ReloadBtnClick();
    void CustomBtnClick();
    void ApplyBtnClick();
    void setFolded(bool folded);
    void loadFinished(bool ok);
    void storePlacement();

    TSysUser &m_settings;
    TCurrentUser &m_user;
    Asker &m_asker;
};
