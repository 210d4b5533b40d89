// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/project/klPclasses.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "FTP settings": edits its own copy of an account. "&Ok" copies every control into the
// copy; "&Close" leaves it as it was; "&Help" opens help topic 82.
class TFtpSetupForm : public QDialog
{
    Q_OBJECT
public:
    explicit TFtpSetupForm(QWidget *parent = nullptr);

    TFTPInfo FTPInfo;   // the dialog's account: Assign into it before exec(), read it after

    QLineEdit *HostEd, *DirEd, *LoginEd, *PassEd, *ProxyEd, *PLoginEd, *PPassEd;
    QSpinBox *PortSpn, *SPortSpn;
    QCheckBox *SavePassChk, *BinaryChk, *UseProxyChk, *PSavePassChk, *PLoginChk, *UseTlsChk;
    QComboBox *SocksTypeBox;
    QPushButton *OkBtn, *CloseBtn, *HelpBtn;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void OkBtnClick();
    void updateProxyControls();
};

// Edits `account` in the dialog; true when the user pressed "&Ok" (the account changed).
bool EditFtpSettings(TFTPInfo &account, QWidget *parent = nullptr);
