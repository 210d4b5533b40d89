// SPDX-License-Identifier: GPL-3.0-or-later
// The FTP settings dialog, the upload wizard and its progress window, driven offscreen
// against a real FTP server.
#include "tests/support/TestSupport.h"
#include "tests/workshop/publishing/PublishFixture.h"
#include "workshop/publishing/ui/FTPWizForm.h"
#include "workshop/publishing/ui/FTPWorkForm.h"
#include "workshop/publishing/ui/FtpSetupForm.h"
#include "workshop/publishing/ui/Publishing.h"
#include "workshop/project/klPclasses.h"
#include "workshop/settings/SysUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Saves a picture of a window for a look by eye (in the test's scratch folder).
void snapshot(QWidget &window, const QString &name)
{
    window.grab().save(TestSupport::scratchDir() + name + u".png"_s);
}

TEST(FtpSetupForm, ShowsTheAccountAndCopiesItBackOnOk)
{
    TFTPInfo account;
    account.Server = u"ftp.site.example"_s;
    account.Port = 2121;
    account.User = u"bob"_s;
    account.Password = u"secret"_s;
    account.UseProxy = true;
    account.SocksType = 2;
    account.SocksPort = 1080;

    TFtpSetupForm form;
    form.FTPInfo.Assign(account);
    form.show();
    EXPECT_EQ(form.findChild<QLineEdit *>(u"HostEd"_s)->text(), u"ftp.site.example"_s);
    EXPECT_EQ(form.findChild<QSpinBox *>(u"PortSpn"_s)->value(), 2121);
    EXPECT_EQ(form.findChild<QLineEdit *>(u"PassEd"_s)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.findChild<QComboBox *>(u"SocksTypeBox"_s)->currentText(), u"Socks4A"_s);
    EXPECT_FALSE(form.findChild<QLineEdit *>(u"PLoginEd"_s)->isEnabled());   // no socks login
    snapshot(form, u"FtpSetupForm"_s);

    form.findChild<QLineEdit *>(u"DirEd"_s)->setText(u"public_html"_s);
    form.findChild<QCheckBox *>(u"PLoginChk"_s)->setChecked(true);
    form.findChild<QCheckBox *>(u"BinaryChk"_s)->setChecked(false);
    form.findChild<QPushButton *>(u"OkBtn"_s)->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.FTPInfo.Dir, u"public_html"_s);
    EXPECT_TRUE(form.FTPInfo.UseProxyLogin);
    EXPECT_FALSE(form.FTPInfo.Binary);
    EXPECT_EQ(form.FTPInfo.Password, u"secret"_s);
}

// The protocol is kept as older versions read it (SFTP as an sftp:// server, FTPS as the TLS
// switch); the key file belongs to SFTP alone; a port left at the usual one follows the protocol.
TEST(FtpSetupForm, ReadsAndWritesTheProtocolAndTheKeyFile)
{
    TFtpSetupForm form;
    form.FTPInfo.Server = u"sftp://host.example"_s;
    form.FTPInfo.Port = 22;
    form.FTPInfo.KeyFile = u"/home/me/.ssh/site_key"_s;
    form.show();
    EXPECT_EQ(form.ProtocolBox->currentIndex(), 2);
    EXPECT_EQ(form.HostEd->text(), u"host.example"_s);
    EXPECT_EQ(form.KeyFileEd->text(), u"/home/me/.ssh/site_key"_s);
    EXPECT_TRUE(form.KeyFileEd->isEnabled());
    snapshot(form, u"FtpSetupForm-sftp"_s);

    form.ProtocolBox->setCurrentIndex(1);   // FTPS
    EXPECT_EQ(form.PortSpn->value(), 21);
    EXPECT_FALSE(form.KeyFileEd->isEnabled());
    form.OkBtn->click();
    EXPECT_EQ(form.FTPInfo.Server, u"host.example"_s);
    EXPECT_TRUE(form.FTPInfo.UseTls);
    EXPECT_EQ(form.FTPInfo.Port, 21);
    EXPECT_TRUE(form.FTPInfo.KeyFile.isEmpty());

    TFtpSetupForm again;
    again.FTPInfo = form.FTPInfo;
    again.FTPInfo.Port = 2121;
    again.show();
    EXPECT_EQ(again.ProtocolBox->currentIndex(), 1);
    again.ProtocolBox->setCurrentIndex(2);   // SFTP, the port chosen by hand stays
    EXPECT_EQ(again.PortSpn->value(), 2121);
    again.HostEd->setText(u" sftp://other.example "_s);
    again.KeyFileEd->setText(u"/keys/id"_s);
    again.OkBtn->click();
    EXPECT_EQ(again.FTPInfo.Server, u"sftp://other.example"_s);
    EXPECT_FALSE(again.FTPInfo.UseTls);
    EXPECT_EQ(again.FTPInfo.KeyFile, u"/keys/id"_s);
    EXPECT_EQ(again.FTPInfo.Port, 2121);
}

TEST(FtpSetupForm, CloseLeavesTheAccountAsItWas)
{
    TFTPInfo account;
    account.Server = u"old.example"_s;
    QTimer::singleShot(0, [] {
        auto *form = qobject_cast<TFtpSetupForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->HostEd->setText(u"new.example"_s);
        form->CloseBtn->click();
    });
    EXPECT_FALSE(Publishing::EditFtpSettings(account, nullptr));
    EXPECT_EQ(account.Server, u"old.example"_s);
}

// Notes that a window of that name was shown, however briefly.
struct ShowSpy : QObject
{
    explicit ShowSpy(const QString &name) : m_name(name) { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == m_name)
            seen = true;
        return false;
    }
    bool seen = false;

private:
    QString m_name;
};

// The sent marks reach the project file right after the upload, not only at the exit question.
void expectSentMarksSaved(const TProject &project, int rootIndex, int unitIndex)
{
    EXPECT_FALSE(project.Modified);
    TProject saved(QString(), true, QString(), QString(), QString());
    ASSERT_TRUE(saved.LoadFromFile(project.FileName).ok()) << project.FileName.toStdString();
    // The file keeps times to the second and the last upload's day.
    EXPECT_NEAR(saved.GetRoot(rootIndex)->unit(unitIndex)->Sent,
                project.GetRoot(rootIndex)->unit(unitIndex)->Sent, 1.0 / 86400);
    EXPECT_GT(saved.GetRoot(rootIndex)->unit(unitIndex)->Sent, 0);
    EXPECT_EQ(int(saved.LastFTP), int(project.LastFTP));
}

// The wizard's answers: the end question is answered when it comes.
struct WizardRun
{
    FtpTestServer server;
    TestSite site;
    TSysUser sysUser{TestSupport::scratchDir() + u"registry.ini"_s};
    ScriptedAsker asker;
    QStringList log;

    explicit WizardRun(const FtpTestServer::Options &options = {}) : server(options)
    {
        site.pointAt(0, server);
        site.pointAt(1, server);
        site.addFile(0, u"index.html"_s, "<p>home</p>");
        site.addFile(0, u"logo.gif"_s, "GIF89a", u"img"_s, {}, 11);
        site.addFile(1, u"setup.zip"_s, "PK", {}, {}, 15);
    }

    TFTPWizForm::Services services()
    {
        return {sysUser, asker, {}, [this](const QString &line) { log << line; }, {}};
    }
};

TEST(FTPWizForm, RefreshListsTheChangedFilesAndChecksSelectTheirFiles)
{
    WizardRun run;
    TFTPWizForm wizard(*run.site.project, run.services());
    wizard.show();
    wizard.RefreshBtnClick();
    ASSERT_EQ(wizard.ListV->topLevelItemCount(), 3);
    EXPECT_EQ(wizard.FilesQtyLbl->text(), u"3"_s);
    EXPECT_EQ(wizard.FilesSzLbl->text(), u"19 bytes"_s);
    EXPECT_EQ(wizard.ListV->topLevelItem(0)->text(4), u"?"_s);
    EXPECT_FALSE(wizard.ListV->topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());
    snapshot(wizard, u"FTPWizForm"_s);

    wizard.SelFilesChk->setChecked(true);
    QTreeWidgetItem *zip = wizard.ListV->findItems(u"setup.zip"_s, Qt::MatchExactly, 1).value(0);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(zip->checkState(0), Qt::Checked);
    zip->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(run.site.root(1).unit(0)->Selected);
    wizard.SelAllUBtn->click();
    EXPECT_TRUE(run.site.root(1).unit(0)->Selected);

    // Unchecking a root leaves its files out.
    wizard.DeselAllRBtn->click();
    wizard.RefreshBtnClick();
    EXPECT_EQ(wizard.ListV->topLevelItemCount(), 0);
    EXPECT_EQ(wizard.FilesSzLbl->text(), u"0 bytes"_s);
}

// "to" is now at each refresh, so that a page saved while the window is open is listed,
// until the user sets it; then it stays as set.
TEST(FTPWizForm, ToFollowsNowUntilTheUserSetsIt)
{
    WizardRun run;
    TFTPWizForm wizard(*run.site.project, run.services());
    wizard.show();
    const QDateTime opened = QDateTime::currentDateTime().addSecs(-60);
    {
        // As if the window had been opened a minute before the page below was saved.
        const QSignalBlocker dateBlocker(wizard.ToDate), timeBlocker(wizard.ToTime);
        wizard.ToDate->setDate(opened.date());
        wizard.ToTime->setTime(opened.time());
    }
    run.site.addFile(0, u"saved.html"_s, "<p>saved meanwhile</p>");
    const auto listed = [&wizard] {
        wizard.RefreshBtnClick();
        return !wizard.ListV->findItems(u"saved.html"_s, Qt::MatchExactly, 1).isEmpty();
    };
    EXPECT_TRUE(listed());
    EXPECT_GT(QDateTime(wizard.ToDate->date(), wizard.ToTime->time()), opened.addSecs(30));

    // The user's own "to", a minute back, holds from then on.
    wizard.ToTime->setTime(opened.time());
    wizard.ToDate->setDate(opened.date());
    EXPECT_FALSE(listed());
    EXPECT_EQ(wizard.ToTime->time().toString(u"hh:mm:ss"_s), opened.time().toString(u"hh:mm:ss"_s));
}

TEST(FTPWizForm, SendUploadsThroughTheProgressWindowAndShowsTheGreetingAsText)
{
    FtpTestServer::Options options;
    options.greeting = {u"Hosting of the test suite says hello to every client"_s, u"-</H|W\\>-"_s,
                        u"<b>Maintenance</b> tonight"_s};
    WizardRun run(options);
    const TDateTime lastFtp = run.site.project->LastFTP;
    TFTPWizForm wizard(*run.site.project, run.services());
    wizard.show();
    wizard.RefreshBtnClick();

    QStringList greetings;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()
                && box->textFormat() == Qt::PlainText && !greetings.contains(box->text())) {
                greetings << box->text();
                box->accept();
            }
            if (w->objectName() == u"FTPWorkForm"_s && w->isVisible())
                snapshot(*w, u"FTPWorkForm"_s);
        }
    });
    watcher.start(5);
    ShowSpy progressShown(u"FTPWorkForm"_s);
    run.asker.queueAnswer(AskAnswer::Yes);   // "Работа завершена. Закрыть окно мастера?"
    wizard.OkBtnClick();
    watcher.stop();

    EXPECT_TRUE(progressShown.seen);
    EXPECT_EQ(run.asker.texts(), QStringList{u"The work is done.\nClose the wizard?"_s});
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(TestSupport::readAll(run.server.home() + u"img/logo.gif"_s), "GIF89a");
    EXPECT_EQ(TestSupport::readAll(run.server.home() + u"setup.zip"_s), "PK");
    EXPECT_GT(run.site.project->LastFTP, lastFtp);
    ASSERT_FALSE(greetings.isEmpty());
    EXPECT_TRUE(greetings[0].startsWith(u"230-<b>Maintenance</b> tonight"_s));
    EXPECT_TRUE(run.log.contains(u"PASS ***"_s));
    expectSentMarksSaved(*run.site.project, 1, 0);
}

TEST(SendFile, ReportsAFailureInAnErrorBox)
{
    WizardRun run;
    run.site.root(0).FTP.Password = u"wrong"_s;
    EXPECT_FALSE(Publishing::SendFile(run.site.project.get(), 0, 0, run.sysUser, run.asker, nullptr));
    ASSERT_EQ(run.asker.shown.size(), 1);
    EXPECT_EQ(run.asker.shown[0].icon, AskIcon::Error);
    EXPECT_EQ(run.site.root(0).unit(0)->Sent, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    run.site.root(0).FTP.Password = run.server.options().password;
    EXPECT_TRUE(Publishing::SendFile(run.site.project.get(), 0, 0, run.sysUser, run.asker, nullptr));
    EXPECT_GT(run.site.root(0).unit(0)->Sent, 0);
    expectSentMarksSaved(*run.site.project, 0, 0);
    // Without a project, or for a file outside it, nothing happens.
    EXPECT_FALSE(Publishing::SendFile(nullptr, 0, 0, run.sysUser, run.asker, nullptr));
    EXPECT_FALSE(Publishing::SendFile(run.site.project.get(), 0, -1, run.sysUser, run.asker, nullptr));
    EXPECT_EQ(run.asker.shown.size(), 1);
}

} // namespace
