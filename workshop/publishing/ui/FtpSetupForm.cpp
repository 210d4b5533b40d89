// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/ui/FtpSetupForm.h"

#include "platform/ui/Desktop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

template <typename W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

QSpinBox *portSpin(QWidget *parent, const QString &name)
{
    auto *spin = named(new QSpinBox(parent), name);
    spin->setRange(0, 99999);   // at most five digits
    return spin;
}

QLineEdit *passwordEdit(QWidget *parent, const QString &name)
{
    auto *edit = named(new QLineEdit(parent), name);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

TFtpSetupForm::TFtpSetupForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"FtpSetupForm"_s);
    setWindowTitle(tr("FTP settings"));

    HostEd = named(new QLineEdit(this), u"HostEd"_s);
    PortSpn = portSpin(this, u"PortSpn"_s);
    DirEd = named(new QLineEdit(this), u"DirEd"_s);
    LoginEd = named(new QLineEdit(this), u"LoginEd"_s);
    PassEd = passwordEdit(this, u"PassEd"_s);
    SavePassChk = named(new QCheckBox(tr("Save Password"), this), u"SavePassChk"_s);
    BinaryChk = named(new QCheckBox(tr("Binary mode"), this), u"BinaryChk"_s);
    UseTlsChk = named(new QCheckBox(tr("Use TLS (FTPS)"), this), u"UseTlsChk"_s);
    auto *server = new QFormLayout;
    server->addRow(u"Host"_s, HostEd);
    server->addRow(u"Port"_s, PortSpn);
    server->addRow(u"Directory"_s, DirEd);
    server->addRow(u"Login"_s, LoginEd);
    server->addRow(u"Password"_s, PassEd);
    server->addRow(QString(), SavePassChk);
    server->addRow(QString(), BinaryChk);
    server->addRow(QString(), UseTlsChk);

    UseProxyChk = named(new QCheckBox(tr("Use proxy server"), this), u"UseProxyChk"_s);
    auto *proxyBox = new QGroupBox(this);
    ProxyEd = named(new QLineEdit(proxyBox), u"ProxyEd"_s);
    SocksTypeBox = named(new QComboBox(proxyBox), u"SocksTypeBox"_s);
    SocksTypeBox->addItems({tr("No socks"), u"Socks4"_s, u"Socks4A"_s, u"Socks5"_s});
    SPortSpn = portSpin(proxyBox, u"SPortSpn"_s);
    PLoginChk = named(new QCheckBox(tr("Use socks login"), proxyBox), u"PLoginChk"_s);
    PLoginEd = named(new QLineEdit(proxyBox), u"PLoginEd"_s);
    PPassEd = passwordEdit(proxyBox, u"PPassEd"_s);
    PSavePassChk = named(new QCheckBox(tr("Save Password"), proxyBox), u"PSavePassChk"_s);
    auto *proxy = new QFormLayout(proxyBox);
    proxy->addRow(u"Host"_s, ProxyEd);
    proxy->addRow(tr("Socks type:"), SocksTypeBox);
    proxy->addRow(u"Port"_s, SPortSpn);
    proxy->addRow(QString(), PLoginChk);
    proxy->addRow(u"Login"_s, PLoginEd);
    proxy->addRow(u"Password"_s, PPassEd);
    proxy->addRow(QString(), PSavePassChk);

    auto *buttons = new QDialogButtonBox(this);
    OkBtn = named(buttons->addButton(u"&Ok"_s, QDialogButtonBox::AcceptRole), u"OkBtn"_s);
    CloseBtn = named(buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole), u"CloseBtn"_s);
    HelpBtn = named(buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole), u"HelpBtn"_s);
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &TFtpSetupForm::OkBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { Desktop::ShowHelpTopic(82, this); });
    connect(UseProxyChk, &QCheckBox::toggled, this, &TFtpSetupForm::updateProxyControls);
    connect(PLoginChk, &QCheckBox::toggled, this, &TFtpSetupForm::updateProxyControls);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(server);
    layout->addWidget(UseProxyChk);
    layout->addWidget(proxyBox);
    layout->addWidget(buttons);
}

void TFtpSetupForm::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TFtpSetupForm::FormShow()
{
    const TFTPInfo &f = FTPInfo;
    HostEd->setText(f.Server);
    PortSpn->setValue(f.Port);
    DirEd->setText(f.Dir);
    LoginEd->setText(f.User);
    PassEd->setText(f.Password);
    SavePassChk->setChecked(f.SavePass);
    BinaryChk->setChecked(f.Binary);
    UseTlsChk->setChecked(f.UseTls);
    UseProxyChk->setChecked(f.UseProxy);
    ProxyEd->setText(f.ProxyServer);
    SocksTypeBox->setCurrentIndex(std::clamp(f.SocksType, 0, 3));
    SPortSpn->setValue(f.SocksPort);
    PLoginEd->setText(f.ProxyUser);
    PPassEd->setText(f.ProxyPass);
    PSavePassChk->setChecked(f.SaveProxyPass);
    PLoginChk->setChecked(f.UseProxyLogin);
    updateProxyControls();
}

void TFtpSetupForm::OkBtnClick()
{
    TFTPInfo &f = FTPInfo;
    f.Server = HostEd->text();
    f.Port = PortSpn->value();
    f.Dir = DirEd->text();
    f.User = LoginEd->text();
    f.Password = PassEd->text();
    f.SavePass = SavePassChk->isChecked();
    f.Binary = BinaryChk->isChecked();
    f.UseTls = UseTlsChk->isChecked();
    f.UseProxy = UseProxyChk->isChecked();
    f.ProxyServer = ProxyEd->text();
    f.SocksType = SocksTypeBox->currentIndex();
    f.SocksPort = SPortSpn->value();
    f.ProxyUser = PLoginEd->text();
    f.ProxyPass = PPassEd->text();
    f.SaveProxyPass = PSavePassChk->isChecked();
    f.UseProxyLogin = PLoginChk->isChecked();
    accept();
}

// The proxy's fields matter only with a proxy, its log-in only with "Use socks login".
void TFtpSetupForm::updateProxyControls()
{
    const bool proxy = UseProxyChk->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{ProxyEd, SocksTypeBox, SPortSpn, PLoginChk})
        w->setEnabled(proxy);
    const bool login = proxy && PLoginChk->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{PLoginEd, PPassEd, PSavePassChk})
        w->setEnabled(login);
}

bool EditFtpSettings(TFTPInfo &account, QWidget *parent)
{
    TFtpSetupForm form(parent);
    form.FTPInfo.Assign(account);
    const bool changed = form.exec() == QDialog::Accepted;
    account.Assign(form.FTPInfo);
    return changed;
}
