// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/ui/FtpSetupForm.h"

#include "platform/ui/Desktop.h"
#include "workshop/publishing/AccountProtocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The widget's object name is set and the same widget returned, so a control can be created, named
// and stored in one expression.
template <typename W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// The server port and the socks port share this spin box.
QSpinBox *portSpin(QWidget *parent, const QString &name)
{
    auto *spin = named(new QSpinBox(parent), name);
    spin->setRange(0, 99999);   // at most five digits
    return spin;
}

// Used for both the account password and the proxy password.
QLineEdit *passwordEdit(QWidget *parent, const QString &name)
{
    auto *edit = named(new QLineEdit(parent), name);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

// The controls start empty here; FormShow fills them from FTPInfo each time the dialog is shown.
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
    ProtocolBox = named(new QComboBox(this), u"ProtocolBox"_s);
    // OkBtnClick and protocolChosen cast the index straight to AccountProtocol::Protocol, and
    // FormShow sets it from AccountProtocol::of, so these three entries must keep the enum's
    // order.
    ProtocolBox->addItems({tr("FTP"), tr("FTPS (FTP with TLS)"), tr("SFTP (SSH)")});
    KeyFileEd = named(new QLineEdit(this), u"KeyFileEd"_s);
    KeyFileEd->setPlaceholderText(tr("none: log in by password"));
    // With auto-default off, Enter in a field goes to the default Ok button rather than to this
    // browse button.
    KeyFileBtn = named(new QPushButton(u"..."_s, this), u"KeyFileBtn"_s);
    KeyFileBtn->setAutoDefault(false);
    KeyFileBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    KeyFileEd->setMinimumWidth(240);   // room for a path
    auto *keyFile = new QHBoxLayout;
    keyFile->addWidget(KeyFileEd, 1);
    keyFile->addWidget(KeyFileBtn);
    PassEd->setToolTip(tr("With a key file: the key's passphrase"));
    auto *server = new QFormLayout;
    server->addRow(tr("Protocol"), ProtocolBox);
    server->addRow(tr("Host"), HostEd);
    server->addRow(tr("Port"), PortSpn);
    server->addRow(tr("Directory"), DirEd);
    server->addRow(tr("Login"), LoginEd);
    server->addRow(tr("Password"), PassEd);
    server->addRow(QString(), SavePassChk);
    server->addRow(tr("Key file"), keyFile);
    server->addRow(QString(), BinaryChk);

    UseProxyChk = named(new QCheckBox(tr("Use proxy server"), this), u"UseProxyChk"_s);
    auto *proxyBox = new QGroupBox(this);
    ProxyEd = named(new QLineEdit(proxyBox), u"ProxyEd"_s);
    // FormShow clamps the stored SocksType to 0..3 and OkBtnClick stores the index back, so the
    // index doubles as the stored value.
    SocksTypeBox = named(new QComboBox(proxyBox), u"SocksTypeBox"_s);
    SocksTypeBox->addItems({tr("No socks"), u"Socks4"_s, u"Socks4A"_s, u"Socks5"_s});
    SPortSpn = portSpin(proxyBox, u"SPortSpn"_s);
    PLoginChk = named(new QCheckBox(tr("Use socks login"), proxyBox), u"PLoginChk"_s);
    PLoginEd = named(new QLineEdit(proxyBox), u"PLoginEd"_s);
    PPassEd = passwordEdit(proxyBox, u"PPassEd"_s);
    PSavePassChk = named(new QCheckBox(tr("Save Password"), proxyBox), u"PSavePassChk"_s);
    auto *proxy = new QFormLayout(proxyBox);
    proxy->addRow(tr("Host"), ProxyEd);
    proxy->addRow(tr("Socks type:"), SocksTypeBox);
    proxy->addRow(tr("Port"), SPortSpn);
    proxy->addRow(QString(), PLoginChk);
    proxy->addRow(tr("Login"), PLoginEd);
    proxy->addRow(tr("Password"), PPassEd);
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
    connect(ProtocolBox, &QComboBox::currentIndexChanged, this, &TFtpSetupForm::protocolChosen);
    connect(KeyFileBtn, &QPushButton::clicked, this, &TFtpSetupForm::chooseKeyFile);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(server);
    layout->addWidget(UseProxyChk);
    layout->addWidget(proxyBox);
    layout->addWidget(buttons);
}

// Filling on every show means the dialog displays FTPInfo as it stands when opened, so FTPInfo
// must be assigned before exec().
void TFtpSetupForm::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TFtpSetupForm::FormShow()
{
    // m_protocol is set before anything else so the protocolChosen call at the end compares the
    // port against the stored protocol's own default.
    const TFTPInfo &f = FTPInfo;
    m_protocol = AccountProtocol::of(f);
    // This keeps protocolChosen from running halfway through the fill; it runs once at the end,
    // after the port has been loaded.
    const QSignalBlocker quiet(ProtocolBox);
    ProtocolBox->setCurrentIndex(m_protocol);
    HostEd->setText(AccountProtocol::host(f));
    PortSpn->setValue(f.Port);
    KeyFileEd->setText(f.KeyFile);
    DirEd->setText(f.Dir);
    LoginEd->setText(f.User);
    PassEd->setText(f.Password);
    SavePassChk->setChecked(f.SavePass);
    BinaryChk->setChecked(f.Binary);
    UseProxyChk->setChecked(f.UseProxy);
    ProxyEd->setText(f.ProxyServer);
    // A stored value out of range shows as the nearest entry: 7 shows Socks5 and -1 shows No
    // socks.
    SocksTypeBox->setCurrentIndex(std::clamp(f.SocksType, 0, 3));
    SPortSpn->setValue(f.SocksPort);
    PLoginEd->setText(f.ProxyUser);
    PPassEd->setText(f.ProxyPass);
    PSavePassChk->setChecked(f.SaveProxyPass);
    PLoginChk->setChecked(f.UseProxyLogin);
    // Runs after both check boxes are loaded, since the enabled states depend on them.
    updateProxyControls();
    // Passing the unchanged protocol leaves the port alone, because a port equal to its default is
    // set to that same default. Only the key-file and binary-mode controls are updated.
    protocolChosen(m_protocol);
}

// Host and protocol are written together through AccountProtocol::set; every other control is
// copied into FTPInfo field by field before accept().
void TFtpSetupForm::OkBtnClick()
{
    TFTPInfo &f = FTPInfo;
    const auto protocol = AccountProtocol::Protocol(ProtocolBox->currentIndex());
    AccountProtocol::set(f, protocol, HostEd->text());
    f.Port = PortSpn->value();
    // The key file is kept only for SFTP, trimmed of spaces; any other protocol stores an empty
    // key file.
    f.KeyFile = protocol == AccountProtocol::Sftp ? KeyFileEd->text().trimmed() : QString();
    f.Dir = DirEd->text();
    f.User = LoginEd->text();
    f.Password = PassEd->text();
    f.SavePass = SavePassChk->isChecked();
    f.Binary = BinaryChk->isChecked();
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
    // The login fields need both boxes ticked, so clearing "Use proxy server" disables them while
    // PLoginChk keeps its checked state.
    const bool login = proxy && PLoginChk->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{PLoginEd, PPassEd, PSavePassChk})
        w->setEnabled(login);
}

// A port left at the old protocol's usual one follows the new protocol; the key file and the
// transfer mode matter only where the protocol has them.
void TFtpSetupForm::protocolChosen(int protocol)
{
    const auto chosen = AccountProtocol::Protocol(protocol);
    // m_protocol must still hold the previous protocol at this point; it is updated only after the
    // comparison.
    if (PortSpn->value() == AccountProtocol::defaultPort(AccountProtocol::Protocol(m_protocol)))
        PortSpn->setValue(AccountProtocol::defaultPort(chosen));
    m_protocol = protocol;
    const bool sftp = chosen == AccountProtocol::Sftp;
    KeyFileEd->setEnabled(sftp);
    KeyFileBtn->setEnabled(sftp);
    // Under SFTP the binary box is greyed out, but OkBtnClick still saves its checked state.
    BinaryChk->setEnabled(!sftp);
}

void TFtpSetupForm::chooseKeyFile()
{
    // Browsing starts in ~/.ssh when no key is set, else from the path already entered.
    const QString start = KeyFileEd->text().isEmpty() ? QDir::homePath() + u"/.ssh"_s : KeyFileEd->text();
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Private key file"), start);
    // A cancelled file dialog returns an empty name, which keeps the previous key file.
    if (!chosen.isEmpty())
        KeyFileEd->setText(chosen);
}

// The dialog works on a copy. That copy is written back whatever the outcome, and since Close
// leaves FTPInfo untouched, a cancelled dialog writes the account's own values back. The return
// value tells only whether Ok was pressed.
bool EditFtpSettings(TFTPInfo &account, QWidget *parent)
{
    TFtpSetupForm form(parent);
    form.FTPInfo.Assign(account);
    const bool changed = form.exec() == QDialog::Accepted;
    account.Assign(form.FTPInfo);
    return changed;
}
