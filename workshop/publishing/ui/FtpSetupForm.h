// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/project/klPclasses.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "FTP settings": edits its own copy of an account: its protocol (FTP, FTPS or SFTP; an SFTP
// log-in by password or by a key file whose passphrase the password gives). "&Ok" copies every control into the
// copy; "&Close" leaves it as it was; "&Help" opens help topic 82.
class TFtpSetupForm : public QDialog
{
    Q_OBJECT
public:
    explicit TFtpSetupForm(QWidget *parent = nullptr);

    TFTPInfo FTPInfo;   // the dialog's account: Assign into it before exec(), read it after

    QLineEdit *HostEd, *DirEd, *LoginEd, *PassEd, *KeyFileEd, *ProxyEd, *PLoginEd, *PPassEd;
    QSpinBox *PortSpn, *SPortSpn;
    QCheckBox *SavePassChk, *BinaryChk, *UseProxyChk, *PSavePassChk, *PLoginChk;
    QComboBox *ProtocolBox, *SocksTypeBox;
    QPushButton *KeyFileBtn, *OkBtn, *CloseBtn, *HelpBtn;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void OkBtnClick();
    void updateProxyControls();
    void protocolChosen(int protocol);
    void chooseKeyFile();

    int m_protocol = 0;   // the protocol shown before the last change
};

// Edits `account` in the dialog; true when the user pressed "&Ok" (the account changed).
bool EditFtpSettings(TFTPInfo &account, QWidget *parent = nullptr);
