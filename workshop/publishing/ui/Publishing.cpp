// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/ui/Publishing.h"

#include "platform/Asker.h"
#include "workshop/project/klPclasses.h"
#include "workshop/publishing/PublishQuestions.h"
#include "workshop/publishing/PublishState.h"
#include "workshop/publishing/SaveUploader.h"
#include "workshop/publishing/ftpsetup.h"
#include "workshop/publishing/ftpwiz.h"
#include "workshop/publishing/ui/FTPWizForm.h"
#include "workshop/publishing/ui/FTPWorkForm.h"
#include "workshop/publishing/ui/FtpSetupForm.h"
#include "workshop/settings/SysUser.h"

#include <QCoreApplication>
#include <QApplication>
#include <QInputDialog>

using namespace Qt::StringLiterals;

namespace {
// This gives the free functions below tr() under the "Publishing" context, the same context
// MakeSaveUploader's translate calls use.
struct PublishingText
{
    Q_DECLARE_TR_FUNCTIONS(Publishing)
};
} // namespace

namespace {

// Asks one password; nothing when cancelled.
std::optional<QString> askPassword(const QString &prompt, QWidget *parent)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, PublishingText::tr("FTP password"), prompt,
                                               QLineEdit::Password, QString(), &ok);
    // Pressing OK with an empty field yields an empty password; only Cancel yields nothing.
    return ok ? std::optional<QString>(text) : std::nullopt;
}

} // namespace

// The account password (or key passphrase) is asked first, then the proxy password, each only when
// FtpWiz says it is needed. Answers go into root.FTP. Cancelling the second question returns false
// but leaves the first answer set.
bool askAccountPasswords(TProjectRoot &root, QWidget *parent)
{
    TFTPInfo &f = root.FTP;
    if (FtpWiz::needsPassword(f)) {
        // With a key file, the password field holds that key's passphrase, so the prompt names the
        // key instead of user and server.
        const QString prompt = FtpWiz::usesKeyFile(f)
            ? PublishingText::tr("Passphrase of the key %1 (root \"%2\"):").arg(f.KeyFile, root.Alias)
            : PublishingText::tr("Password of %1 at %2 (root \"%3\"):").arg(f.User, f.Server, root.Alias);
        const auto typed = askPassword(prompt, parent);
        if (!typed)
            return false;
        f.Password = *typed;
    }
    if (FtpWiz::needsProxyPassword(f)) {
        const auto typed = askPassword(PublishingText::tr("Password of %1 at the proxy %2:").arg(f.ProxyUser, f.ProxyServer), parent);
        if (!typed)
            return false;
        f.ProxyPass = *typed;
    }
    return true;
}

namespace Publishing {

bool SendFile(TProject *project, int unitIndex, int rootIndex, const TSysUser &sysUser,
              Asker &asker, QWidget *parent, const LogSink &onLog)
{
    // GetUnit also rejects a unit that is not under the given root.
    if (!project || rootIndex < 0 || !project->GetUnit(rootIndex, unitIndex))
        return false;
    TFTPWorkForm work(parent);
    work.onLog = onLog;
    FtpConnectOptions options;
    options.bufferSize = sysUser.BufSz;
    // A sent-marks file that cannot be read is reported, but the upload still goes ahead.
    PublishState state(PublishState::pathFor(project->FileName));
    if (const Status read = state.load(); !read)
        asker.error(read.error());
    // The work form runs each root's transfer, and askAccountPasswords supplies passwords the
    // account does not save.
    FtpWiz::SendContext context{work, asker, options,
                                [parent](TProjectRoot &root) { return askAccountPasswords(root, parent); },
                                &state};
    context.acceptHostKey = PublishQuestions::hostKeyQuestion(asker);
    context.checkServer = true;
    context.overwriteChanged = PublishQuestions::conflictQuestion(asker);
    // The busy cursor is restored before any error is shown through asker.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const Status sent = FtpWiz::sendFile(*project, rootIndex, unitIndex, context);
    QApplication::restoreOverrideCursor();
    // The project is saved whether or not the send succeeded, so marks made before a failure are
    // kept.
    saveAfterUpload(*project, {}, asker);
    if (!sent)
        asker.error(sent.error());
    return sent.ok();
}

void SendProject(TProject *project, const TSysUser &sysUser, Asker &asker, QWidget *parent,
                 const std::function<void()> &openVendorSite, const LogSink &onLog)
{
    if (!project)
        return;
    TFTPWizForm wizard(*project, {sysUser, asker, openVendorSite, onLog, {}}, parent);
    wizard.exec();
}

void ConnectRoot(TProject &project, int rootIndex, const TSysUser &sysUser, Asker &asker,
                 const std::function<void()> &openVendorSite)
{
    // An unknown root index does nothing.
    if (TProjectRoot *root = project.GetRoot(rootIndex))
        FtpSetup::connectWithClient(project, *root, sysUser.FtpClientPath,
                                    FtpSetup::StartedFrom::ProjectTree, asker, openVendorSite);
}

bool EditFtpSettings(TFTPInfo &account, QWidget *parent)
{
    // The leading :: selects the global function from FtpSetupForm.h; without it, this call would
    // resolve to itself.
    return ::EditFtpSettings(account, parent);
}

std::unique_ptr<SaveUploader> MakeSaveUploader(TProject &project, const TSysUser &sysUser, QWidget *parent,
                                               const LogSink &onLog)
{
    FtpConnectOptions options;
    options.bufferSize = sysUser.BufSz;
    options.connections = sysUser.FtpConnections;
    auto uploader = std::make_unique<SaveUploader>(project, options);
    // The dialog parent is captured so any later password question opens over it.
    uploader->completeAccount = [parent](TProjectRoot &root) { return askAccountPasswords(root, parent); };
    // Using the uploader as context object ends these connections with it. onLog is called without
    // a check, so callers must pass a set sink.
    QObject::connect(uploader.get(), &SaveUploader::fileSent, uploader.get(), [onLog](const QString &path, const QString &server) {
        onLog(QCoreApplication::translate("Publishing", "%1: sent to %2 on saving.").arg(path, server));
    });
    QObject::connect(uploader.get(), &SaveUploader::fileFailed, uploader.get(), [onLog](const QString &path, const QString &error) {
        onLog(QCoreApplication::translate("Publishing", "%1: not sent on saving: %2").arg(path, error));
    });
    return uploader;
}

void saveAfterUpload(TProject &project, const QString &stateError, Asker &asker)
{
    // A sent-marks error is reported even when no save follows.
    if (!stateError.isEmpty())
        asker.error(stateError);
    // An unchanged project, or one never saved to a file, has nothing to write.
    if (!project.Modified || project.FileName.isEmpty())
        return;
    // The file name prefixes the error so the user knows which file failed to save.
    if (const Status saved = project.SaveToFile(); !saved)
        asker.error(project.FileName + u": "_s + saved.error());
}

} // namespace Publishing
