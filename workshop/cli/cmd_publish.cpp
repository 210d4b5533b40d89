// SPDX-License-Identifier: GPL-3.0-or-later
// klc publish PROJECT.klp: uploads the changed files of a project, as the upload wizard's
// "&Refresh" and "&Send" do with their defaults.
#include "workshop/cli/KlcCommand.h"

#include "platform/ScriptedAsker.h"
#include "workshop/project/UnitPlace.h"
#include "workshop/project/klPclasses.h"
#include "workshop/publishing/FtpSync.h"
#include "workshop/publishing/FtpWorker.h"
#include "workshop/publishing/PublishSettings.h"
#include "workshop/publishing/PublishState.h"
#include "workshop/publishing/ftpwiz.h"
#include "workshop/search/ToolProject.h"
#include "workshop/settings/SysUser.h"


#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Implements the publish command. parse fills Options; runPublish then loads the project and its
// PublishState, picks the changed files with FtpWiz::selectFiles and prints them. Next it fills
// passwords from the environment, checks each root's host key, plans server deletions when asked,
// and sends the files root by root. PublishAsker and ReportingRunner fit the upload code to an
// unattended console run: questions are answered without a user, and progress goes to standard
// error while the list and totals go to standard output. The same PublishState is handed to
// selection, sending and deletion. The project is saved only when it was modified.
const QString Name = u"publish"_s;

QString usage()
{
    return KlcText::tr("Usage: klc publish PROJECT.klp [--root ALIAS]... [--from DATETIME] [--to DATETIME]\n"
           "                   [--ignore-sent] [--dry-run] [--password-from-env VAR]\n"
           "                   [--proxy-password-from-env VAR] [--connections N]\n"
           "                   [--delete] [--overwrite-changed] [--accept-new-host-key]\n\n"
           "Lists the files changed since the last upload (the project's LastFTP) up to now in\n"
           "the uploaded roots whose bytes differ from what was last sent to the root's\n"
           "account, as the upload wizard's \"Refresh\" does, and sends them root by root\n"
           "through each root's FTP account. The list goes to standard output, one line per\n"
           "file (folder, name, size, changed, sent); progress goes to standard error.\n"
           "Each file's sent mark is kept in PROJECT.klp.publish as soon as it went through,\n"
           "so an interrupted run sends only the rest the next time. When every file went\n"
           "through, LastFTP becomes the time the run started (a page saved meanwhile is\n"
           "listed next time); the project is saved with the sent dates of the files that\n"
           "went through, and left as it is when nothing was sent.\n"
           "Before a file is overwritten, the server's size and time are compared with those\n"
           "left by its last upload: a file someone changed on the server is left alone and\n"
           "reported (exit status 1) unless --overwrite-changed is given.\n\n"
           "  --root ALIAS        send only this root (may be repeated)\n"
           "  --from, --to        the time window, as dd.MM.yyyy[ hh:mm[:ss]] or ISO 8601\n"
           "  --ignore-sent       also files whose bytes were sent as they are\n"
           "  --connections N     parallel connections per account (default: the setting, 4)\n"
           "  --dry-run           list the files only (and, with --delete, the deletions):\n"
           "                      send nothing, delete nothing, write nothing\n"
           "  --delete            mirror: also delete the files and folders on the server,\n"
           "                      below each root's remote folder, that the project does not\n"
           "                      have; listed as \"delete\" lines before anything is done\n"
           "  --overwrite-changed overwrite files that were changed on the server\n"
           "  --accept-new-host-key  SFTP: accept a server's host key that ~/.ssh/known_hosts\n"
           "                      does not hold yet (its fingerprint is shown) and add it;\n"
           "                      a changed key is always refused\n"
           "  --password-from-env VAR        the FTP password of accounts that do not save it\n"
           "                                 (with an SFTP key file: the key's passphrase)\n"
           "  --proxy-password-from-env VAR  the same for the SOCKS proxy's password\n\n"
           "Passwords are never taken from the command line.\n\n"
           "Exit status: 0 everything was done, 1 an upload, a listing or a deletion failed,\n"
           "a changed file was left alone or the project is damaged (nothing sent or written),\n"
           "2 bad arguments.\n");
}

// Holds everything parse reads from the command line; runPublish only reads these values
// afterwards.
struct Options
{
    QString project;
    QStringList roots;
    // Left empty when not given; runPublish then falls back to the project's LastFTP and the
    // current time.
    std::optional<TDateTime> from;
    std::optional<TDateTime> to;
    bool ignoreSent = false;
    bool dryRun = false;
    // Names of environment variables, never the passwords themselves; empty means the option was
    // not given.
    QString passwordVar;
    QString proxyPasswordVar;
    int connections = 0;   // 0: the setting
    // Set by --delete.
    bool mirror = false;
    bool overwriteChanged = false;
    bool acceptNewHostKey = false;
};

// Reads the arguments; an error text when they are not usable.
QString parse(const QStringList &args, Options &o)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // value() moves i past the option's argument, so the loop never reads that argument again
        // as a project path. It returns nothing when the option is the last argument.
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args.at(++i);
        };
        // Flags may come in any order and may be repeated; repeating one only sets it again.
        if (arg == u"--ignore-sent") {
            o.ignoreSent = true;
        } else if (arg == u"--dry-run") {
            o.dryRun = true;
        } else if (arg == u"--delete") {
            o.mirror = true;
        } else if (arg == u"--overwrite-changed") {
            o.overwriteChanged = true;
        } else if (arg == u"--accept-new-host-key") {
            o.acceptNewHostKey = true;
        } else if (arg == u"--root" || arg == u"--from" || arg == u"--to"
                   || arg == u"--password-from-env" || arg == u"--proxy-password-from-env"
                   || arg == u"--connections") {
            const std::optional<QString> v = value();
            if (!v)
                return KlcText::tr("%1 needs a value").arg(arg);
            if (arg == u"--root") {
                // Each --root adds one alias. Whether the alias exists is checked later, in
                // runPublish, after the project is loaded.
                o.roots << *v;
            } else if (arg == u"--password-from-env") {
                o.passwordVar = *v;
            } else if (arg == u"--proxy-password-from-env") {
                o.proxyPasswordVar = *v;
            } else if (arg == u"--connections") {
                bool number = false;
                // toInt clears number for text such as "4x". The range check then refuses 0,
                // negatives and anything above PublishSettings::MaxConnections.
                o.connections = v->toInt(&number);
                if (!number || o.connections < 1 || o.connections > PublishSettings::MaxConnections)
                    return KlcText::tr("--connections takes a number from 1 to %1").arg(PublishSettings::MaxConnections);
            } else {
                // Any form that DayCount::parse accepts gives the same TDateTime; the ternary
                // below picks which field receives it.
                const std::optional<TDateTime> when = DayCount::parse(*v);
                if (!when)
                    return KlcText::tr("'%1' is no date and time").arg(*v);
                (arg == u"--from" ? o.from : o.to) = when;
            }
        } else if (arg.startsWith(u"--")) {
            return KlcText::tr("unknown option %1").arg(arg);
        } else if (o.project.isEmpty()) {
            o.project = arg;
        } else {
            return KlcText::tr("expects one project file");
        }
    }
    // An empty return means success, which is why callers test isEmpty().
    return o.project.isEmpty() ? KlcText::tr("a project file is missing") : QString();
}

// Questions of an unattended run: after a failed root the next one is still sent.
class PublishAsker : public ConsoleAsker
{
public:
    // Only the connection-lost question, matched by exact text, is answered Yes, so sending goes
    // on with the next root. Every other question is printed and answered No, so the run never
    // waits for input.
    AskAnswer ask(AskIcon, const QString &text, AskButtons, const QString &) override
    {
        if (text == FtpWiz::ConnectionLostText()) {
            Klc::printErr(KlcText::tr("going on with the next root"));
            return AskAnswer::Yes;
        }
        Klc::printErr(text);
        return AskAnswer::No;
    }
};

// Runs each root and tells on standard error how it goes.
class ReportingRunner : public EventLoopRunner
{
public:
    // The callbacks are set in the constructor, so they exist before the first run. Each prints
    // one line tagged with the root alias.
    ReportingRunner()
    {
        onGreeting = [](const QString &text) { Klc::printErr(text); };
        onFileSent = [](const FtpRootJob &job, int item) {
            Klc::printErr(KlcText::tr("[%1] %2 sent").arg(job.rootAlias, job.items.at(item).remotePath()));
        };
        onFileFailed = [](const FtpRootJob &job, int item, const QString &error) {
            Klc::printErr(KlcText::tr("[%1] %2 failed: %3").arg(job.rootAlias, job.items.at(item).remotePath(), error));
        };
    }

    // Wraps the base run with a connecting line before it and a failure line after it; the result
    // is passed back unchanged.
    FtpRootResult run(const FtpRootJob &job, const SentSink &onSent) override
    {
        Klc::printErr(KlcText::tr("[%1] connecting to %2").arg(job.rootAlias, job.account.Server));
        FtpRootResult result = EventLoopRunner::run(job, onSent);
        if (!result.ok)
            Klc::printErr(KlcText::tr("[%1] failed: %2").arg(job.rootAlias, result.error));
        return result;
    }
};

// "3 files, 19 bytes": what a run sends.
QString filesAndBytes(int files, qint64 bytes)
{
    return KlcText::tr("%1, %2 bytes").arg(Klc::fileCount(files)).arg(bytes);
}

QString listLine(const FtpWiz::ListedFile &file)
{
    // Tab-separated fields: folder, name, size, modified time and sent time. A sent value of 0
    // prints "?" instead of a date.
    return u"%1\t%2\t%3\t%4\t%5\n"_s.arg(file.pathText, file.name, QString::number(file.size),
                                         DayCount::formatIso(file.modified),
                                         file.sent == 0 ? u"?"_s : DayCount::formatIso(file.sent));
}

// Fills passwords that are not saved from the environment; an error text when one is missing.
QString completePasswords(TProject &project, const QList<int> &roots, const Options &o)
{
    // Only the given roots are checked, so a root that is not contacted needs no password. One
    // variable serves every root that needs it.
    for (int rootIndex : roots) {
        TFTPInfo &account = project.GetRoot(rootIndex)->FTP;
        const QString alias = project.GetRoot(rootIndex)->Alias;
        if (FtpWiz::needsPassword(account)) {
            // An unset variable is refused. A variable that is set but empty is accepted and used
            // as an empty password.
            if (o.passwordVar.isEmpty() || !qEnvironmentVariableIsSet(qPrintable(o.passwordVar)))
                return KlcText::tr("the account of root '%1' saves no password: name an environment "
                                   "variable that holds it with --password-from-env").arg(alias);
            // The password is written into the loaded project's account, and later connections
            // read it from there.
            account.Password = qEnvironmentVariable(qPrintable(o.passwordVar));
        }
        if (FtpWiz::needsProxyPassword(account)) {
            if (o.proxyPasswordVar.isEmpty() || !qEnvironmentVariableIsSet(qPrintable(o.proxyPasswordVar)))
                return KlcText::tr("the proxy of root '%1' saves no password: name an environment "
                                   "variable that holds it with --proxy-password-from-env").arg(alias);
            account.ProxyPass = qEnvironmentVariable(qPrintable(o.proxyPasswordVar));
        }
    }
    // The loop stops at the first root with a missing password; reaching here with an empty string
    // means every root was filled.
    return {};
}

// Pairs a root with the plan that was printed for it, so applyDeletions acts on exactly what was
// listed.
struct RootDeletions
{
    int rootIndex = -1;
    FtpSync::MirrorPlan plan;
};

// Lists each root's server folder and prints what is to be deleted; a root whose listing
// fails, or that lists names left alone, sets `failed`.
QList<RootDeletions> planDeletions(const TProject &project, const QList<int> &roots,
                                   const FtpConnectOptions &options, bool &failed)
{
    // A root whose listing fails is skipped and never added to the result, so nothing is deleted
    // on it.
    QList<RootDeletions> plans;
    for (int rootIndex : roots) {
        const QString alias = project.GetRoot(rootIndex)->Alias;
        Result<FtpSync::MirrorPlan> plan = FtpSync::planDeletions(project, rootIndex, options);
        if (!plan) {
            Klc::printErr(KlcText::tr("[%1] the server's folder could not be listed, nothing is deleted: %2").arg(alias, plan.error()));
            failed = true;
            continue;
        }
        for (const QString &problem : plan->problems)
            Klc::printErr(u"[%1] %2"_s.arg(alias, problem));
        // Problems do not drop the root. Its plan is still kept and printed; only the failure flag
        // is set.
        failed = failed || !plan->problems.isEmpty();
        QString lines;
        // Files are printed before folders, and folder lines end in a slash, for example
        // "delete\t[www]/old/".
        for (const QString &path : plan->deletions.files)
            lines += u"delete\t[%1]/%2\n"_s.arg(alias, path);
        for (const QString &path : plan->deletions.folders)
            lines += u"delete\t[%1]/%2/\n"_s.arg(alias, path);
        Klc::printOut(lines);
        plans.append({rootIndex, *plan});
    }
    return plans;
}

// True when every planned deletion was done.
bool applyDeletions(const TProject &project, const QList<RootDeletions> &plans,
                    const FtpConnectOptions &options, PublishState &state)
{
    // Every root is attempted even after a failure. The failure counts are summed, so 1 failure on
    // one root and 2 on another make 3, and the result is false.
    int failures = 0;
    for (const RootDeletions &root : plans) {
        const QString alias = project.GetRoot(root.rootIndex)->Alias;
        failures += FtpSync::applyDeletions(project, root.rootIndex, root.plan, options, &state,
                                            [&alias](const QString &path, const QString &error) {
            // An empty error from the callback means the path was deleted.
            Klc::printErr(error.isEmpty() ? KlcText::tr("[%1] %2 deleted").arg(alias, path)
                                          : KlcText::tr("[%1] %2 not deleted: %3").arg(alias, path, error));
        });
    }
    return failures == 0;
}

int runPublish(const QStringList &args)
{
    Options o;
    if (const QString error = parse(args, o); !error.isEmpty())
        return Klc::usageErrorWithHelp(Name, error);
    // bad puts the project path in front of messages for errors found after parsing.
    const auto bad = [&o](const QString &why) { return Klc::usageError(Name, o.project + u": "_s + why); };
    Result<ToolProject> loaded = loadToolProject(o.project);
    if (!loaded)
        return Klc::usageError(Name, loaded.error());
    // Uploading from a damaged project would save it back without what could not be read.
    if (loaded->damaged())
        return Klc::refuseDamaged(Name, o.project);
    TProject &project = *loaded->project;

    // The state file's path comes from the project file name. It is read before selection because
    // criteria.state hands it to selectFiles.
    PublishState state(PublishState::pathFor(project.FileName));
    if (const Status read = state.load(); !read)
        return bad(read.error());

    FtpWiz::Criteria criteria;
    criteria.state = &state;
    // Without --from and --to, the window runs from the project's last upload to now.
    criteria.from = o.from.value_or(project.LastFTP);
    criteria.to = o.to.value_or(DayCount::now());
    criteria.ignoreSent = o.ignoreSent;
    // Only uploaded roots are candidates. A --root alias must name one of them, or the run stops
    // before anything is listed.
    criteria.roots = FtpWiz::uploadedRoots(project);
    if (!o.roots.isEmpty()) {
        QList<int> chosen;
        for (const QString &alias : std::as_const(o.roots)) {
            // indexOf gives -1 for an unknown alias, and the same check below catches it.
            const int index = project.RootNames().indexOf(alias);
            if (index < 0 || !criteria.roots.contains(index))
                return bad(KlcText::tr("no uploaded root '%1'").arg(alias));
            chosen << index;
        }
        criteria.roots = chosen;
    }

    QStringList linkedOutside;
    const QList<FtpWiz::ListedFile> files = FtpWiz::selectFiles(project, criteria, &linkedOutside);
    if (!linkedOutside.isEmpty())
        Klc::printErr(UnitPlace::outsideText(linkedOutside));
    qint64 total = 0;
    QString list;
    for (const FtpWiz::ListedFile &file : files) {
        list += listLine(file);
        total += file.size;
    }
    Klc::printOut(list);
    // Without --delete, a dry run or an empty list ends here with only the totals, before any
    // password, connection or state write. With --delete the run goes on even when no file
    // changed, since deletions may still be due.
    if (!o.mirror && (o.dryRun || files.isEmpty())) {
        Klc::printOut(filesAndBytes(int(files.size()), total) + u'\n');
        return 0;
    }

    // Collects the distinct roots that have files to send, in the order of their first listed
    // file.
    QList<int> sending;
    for (const FtpWiz::ListedFile &file : files)
        if (!sending.contains(file.rootIndex))
            sending << file.rootIndex;
    // With --delete every chosen root needs its password, because its server folder is listed;
    // otherwise only roots with files to send need one.
    if (const QString missing = completePasswords(project, o.mirror ? criteria.roots : sending, o); !missing.isEmpty())
        return bad(missing);

    TSysUser sysUser;
    sysUser.ReadSettings();
    FtpConnectOptions options;
    options.bufferSize = sysUser.BufSz;
    // A connections value of 0 means no --connections was given, so the saved setting is used.
    options.connections = o.connections > 0 ? o.connections : PublishSettings::connections();

    bool failed = false;
    QList<int> reachable;
    // A root whose host key check fails is dropped and marks the run failed, but the other roots
    // go on. The callback prints the fingerprint and returns the --accept-new-host-key flag.
    for (int rootIndex : o.mirror ? criteria.roots : sending) {
        const TProjectRoot &root = *project.GetRoot(rootIndex);
        const Status ready = FtpSync::ensureHostKey(root.FTP, options, [&](const QString &fingerprint) {
            Klc::printErr(KlcText::tr("[%1] the host key of %2 is not known yet: %3 (%4)").arg(
                root.Alias, root.FTP.Server, fingerprint,
                o.acceptNewHostKey ? KlcText::tr("accepted") : KlcText::tr("refused; --accept-new-host-key accepts it")));
            return o.acceptNewHostKey;
        });
        if (ready) {
            reachable << rootIndex;
            continue;
        }
        Klc::printErr(u"[%1] %2"_s.arg(root.Alias, ready.error()));
        failed = true;
    }
    // From here on criteria.roots holds only the roots that passed. Deletion planning and
    // sendSelected both use this list.
    criteria.roots = reachable;
    const QList<RootDeletions> deletions = o.mirror ? planDeletions(project, criteria.roots, options, failed)
                                                    : QList<RootDeletions>();
    int deletionCount = 0;
    for (const RootDeletions &root : deletions)
        deletionCount += int(root.plan.deletions.files.size() + root.plan.deletions.folders.size());
    // The totals are printed before a dry run returns, for example "3 files, 19 bytes, 2
    // deletion(s)" with --delete.
    Klc::printOut(filesAndBytes(int(files.size()), total)
                  + (o.mirror ? KlcText::tr(", %n deletion(s)", nullptr, deletionCount) : QString()) + u'\n');
    // A dry run stops after listing. Its exit status still reports listing and host key failures.
    if (o.dryRun)
        return failed ? 1 : 0;

    PublishAsker asker;
    ReportingRunner runner;
    FtpWiz::SendContext context{runner, asker, options, {}, &state};
    context.checkServer = true;
    // Prints the server's size and time for the conflicting file, then returns the
    // --overwrite-changed flag to decide whether it is overwritten.
    context.overwriteChanged = [&project, &o](int rootIndex, const FtpSync::Conflict &conflict) {
        Klc::printErr(KlcText::tr("[%1] %2 changed on the server since its last upload (now %3 bytes, %4): %5")
                          .arg(project.GetRoot(rootIndex)->Alias, conflict.path)
                          .arg(conflict.server.size)
                          .arg(conflict.server.modify,
                               o.overwriteChanged ? KlcText::tr("overwritten") : KlcText::tr("left alone; --overwrite-changed sends it")));
        return o.overwriteChanged;
    };
    // With no files nothing is sent and a default SendOutcome is used, so the failure and deletion
    // checks below run the same way.
    const FtpWiz::SendOutcome outcome = files.isEmpty() ? FtpWiz::SendOutcome()
                                                        : FtpWiz::sendSelected(project, criteria.roots, context);
    if (!files.isEmpty())
        Klc::printErr(KlcText::tr("%1 of %n file(s) sent", nullptr, int(files.size())).arg(outcome.sentFiles));
    if (!outcome.stateError.isEmpty())
        Klc::printErr(u"klc publish: "_s + outcome.stateError);
    // A state write error fails the run even when every file went through. The deletions that
    // follow read failedRoots and stopped from this outcome, so they must come after the send.
    failed = failed || !outcome.allSent() || !outcome.stateError.isEmpty();
    // Nothing is deleted after a failed upload: the server keeps what it had.
    if (!deletions.isEmpty() && outcome.failedRoots == 0 && !outcome.stopped)
        failed = !applyDeletions(project, deletions, options, state) || failed;
    (void)state.compact();

    // Saving only when the project is modified leaves the project file untouched when the run
    // changed nothing in it.
    if (project.Modified) {
        if (const Status saved = project.SaveToFile(); !saved) {
            Klc::printErr(u"klc publish: "_s + o.project + u": "_s + saved.error());
            return 1;
        }
    }
    // Returns 1 when any step failed, even though the project was saved with whatever did go
    // through.
    return failed ? 1 : 0;
}

const KlcCommandRegistrar registrar({Name, QT_TRANSLATE_NOOP("klc", "upload a project's changed files by FTP"), usage, runPublish});

} // namespace
