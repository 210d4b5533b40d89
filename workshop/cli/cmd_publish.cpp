// SPDX-License-Identifier: GPL-3.0-or-later
// klc publish PROJECT.klp: uploads the changed files of a project, as the upload wizard's
// "&Refresh" and "&Send" do with their defaults.
#include "workshop/cli/KlcCommand.h"

#include "workshop/project/ToolAsker.h"
#include "workshop/project/klPclasses.h"
#include "workshop/publishing/FtpWorker.h"
#include "workshop/publishing/ftpwiz.h"
#include "workshop/search/ToolProject.h"
#include "workshop/settings/SysUser.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString Name = u"publish"_s;

QString usage()
{
    return u"Usage: klc publish PROJECT.klp [--root ALIAS]... [--from DATETIME] [--to DATETIME]\n"
           "                   [--ignore-sent] [--dry-run] [--password-from-env VAR]\n"
           "                   [--proxy-password-from-env VAR]\n\n"
           "Lists the files changed since the last upload (the project's LastFTP) up to now in\n"
           "the uploaded roots, as the upload wizard's \"Refresh\" does, and sends them root by\n"
           "root through each root's FTP account. The list goes to standard output, one line\n"
           "per file (folder, name, size, changed, sent); progress goes to standard error.\n"
           "When every file went through, LastFTP becomes now; the project is saved with the\n"
           "sent dates of the files that went through.\n\n"
           "  --root ALIAS        send only this root (may be repeated)\n"
           "  --from, --to        the time window, as dd.MM.yyyy[ hh:mm[:ss]] or ISO 8601\n"
           "  --ignore-sent       also files sent after their last change\n"
           "  --dry-run           list the files only: connect to nothing, write nothing\n"
           "  --password-from-env VAR        the FTP password of accounts that do not save it\n"
           "  --proxy-password-from-env VAR  the same for the SOCKS proxy's password\n\n"
           "Passwords are never taken from the command line.\n\n"
           "Exit status: 0 everything was sent, 1 an upload failed or the project is damaged\n"
           "(nothing is sent), 2 bad arguments.\n"_s;
}

struct Options
{
    QString project;
    QStringList roots;
    std::optional<TDateTime> from;
    std::optional<TDateTime> to;
    bool ignoreSent = false;
    bool dryRun = false;
    QString passwordVar;
    QString proxyPasswordVar;
};

// Reads the arguments; an error text when they are not usable.
QString parse(const QStringList &args, Options &o)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args.at(++i);
        };
        if (arg == u"--ignore-sent") {
            o.ignoreSent = true;
        } else if (arg == u"--dry-run") {
            o.dryRun = true;
        } else if (arg == u"--root" || arg == u"--from" || arg == u"--to"
                   || arg == u"--password-from-env" || arg == u"--proxy-password-from-env") {
            const std::optional<QString> v = value();
            if (!v)
                return arg + u" needs a value"_s;
            if (arg == u"--root") {
                o.roots << *v;
            } else if (arg == u"--password-from-env") {
                o.passwordVar = *v;
            } else if (arg == u"--proxy-password-from-env") {
                o.proxyPasswordVar = *v;
            } else {
                const std::optional<TDateTime> when = DayCount::parse(*v);
                if (!when)
                    return u"'%1' is no date and time"_s.arg(*v);
                (arg == u"--from" ? o.from : o.to) = when;
            }
        } else if (arg.startsWith(u"--")) {
            return u"unknown option "_s + arg;
        } else if (o.project.isEmpty()) {
            o.project = arg;
        } else {
            return u"expects one project file"_s;
        }
    }
    return o.project.isEmpty() ? u"a project file is missing"_s : QString();
}

// Questions of an unattended run: after a failed root the next one is still sent.
class PublishAsker : public ConsoleAsker
{
public:
    AskAnswer ask(AskIcon, const QString &text, AskButtons, const QString &) override
    {
        if (text == QString::fromUtf16(FtpWiz::ConnectionLostText)) {
            Klc::printErr(u"going on with the next root"_s);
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
    ReportingRunner()
    {
        onGreeting = [](const QString &text) { Klc::printErr(text); };
        onFileSent = [](const FtpRootJob &job, int item) {
            const FtpUploadItem &file = job.items.at(item);
            QString where = file.dir.isEmpty() ? QString() : file.dir + u'/';
            if (!file.subDir.isEmpty())
                where += file.subDir + u'/';
            Klc::printErr(u"[%1] %2%3 sent"_s.arg(job.rootAlias, where, file.name));
        };
    }

    FtpRootResult run(const FtpRootJob &job) override
    {
        Klc::printErr(u"[%1] connecting to %2"_s.arg(job.rootAlias, job.account.Server));
        FtpRootResult result = EventLoopRunner::run(job);
        if (!result.ok)
            Klc::printErr(u"[%1] failed: %2"_s.arg(job.rootAlias, result.error));
        return result;
    }
};

QString listLine(const FtpWiz::ListedFile &file)
{
    return u"%1\t%2\t%3\t%4\t%5\n"_s.arg(file.pathText, file.name, QString::number(file.size),
                                         DayCount::formatIso(file.modified),
                                         file.sent == 0 ? u"?"_s : DayCount::formatIso(file.sent));
}

// Fills passwords that are not saved from the environment; an error text when one is missing.
QString completePasswords(TProject &project, const QList<FtpWiz::ListedFile> &files,
                          const Options &o)
{
    for (const FtpWiz::ListedFile &file : files) {
        TFTPInfo &account = project.GetRoot(file.rootIndex)->FTP;
        const QString alias = project.GetRoot(file.rootIndex)->Alias;
        if (FtpWiz::needsPassword(account)) {
            if (o.passwordVar.isEmpty() || !qEnvironmentVariableIsSet(qPrintable(o.passwordVar)))
                return u"the account of root '%1' saves no password: name an environment "
                       "variable that holds it with --password-from-env"_s.arg(alias);
            account.Password = qEnvironmentVariable(qPrintable(o.passwordVar));
        }
        if (FtpWiz::needsProxyPassword(account)) {
            if (o.proxyPasswordVar.isEmpty() || !qEnvironmentVariableIsSet(qPrintable(o.proxyPasswordVar)))
                return u"the proxy of root '%1' saves no password: name an environment "
                       "variable that holds it with --proxy-password-from-env"_s.arg(alias);
            account.ProxyPass = qEnvironmentVariable(qPrintable(o.proxyPasswordVar));
        }
    }
    return {};
}

int runPublish(const QStringList &args)
{
    Options o;
    if (const QString error = parse(args, o); !error.isEmpty())
        return Klc::usageError(Name, error + u"; 'klc publish --help' tells more"_s);
    Result<ToolProject> loaded = loadToolProject(o.project);
    if (!loaded)
        return Klc::usageError(Name, loaded.error());
    if (loaded->damaged())
        return Klc::refuseDamaged(Name, o.project);
    TProject &project = *loaded->project;
    const auto bad = [&o](const QString &why) { return Klc::usageError(Name, o.project + u": "_s + why); };

    FtpWiz::Criteria criteria;
    criteria.from = o.from.value_or(project.LastFTP);
    criteria.to = o.to.value_or(DayCount::now());
    criteria.ignoreSent = o.ignoreSent;
    criteria.roots = FtpWiz::uploadedRoots(project);
    if (!o.roots.isEmpty()) {
        QList<int> chosen;
        for (const QString &alias : std::as_const(o.roots)) {
            const int index = project.RootNames().indexOf(alias);
            if (index < 0 || !criteria.roots.contains(index))
                return bad(u"no uploaded root '%1'"_s.arg(alias));
            chosen << index;
        }
        criteria.roots = chosen;
    }

    const QList<FtpWiz::ListedFile> files = FtpWiz::selectFiles(project, criteria);
    qint64 total = 0;
    QString list;
    for (const FtpWiz::ListedFile &file : files) {
        list += listLine(file);
        total += file.size;
    }
    Klc::printOut(list + u"%1 files, %2 bytes\n"_s.arg(files.size()).arg(total));
    if (o.dryRun || files.isEmpty())
        return 0;

    if (const QString missing = completePasswords(project, files, o); !missing.isEmpty())
        return bad(missing);

    TSysUser sysUser;
    sysUser.ReadSettings();
    PublishAsker asker;
    ReportingRunner runner;
    FtpConnectOptions options;
    options.bufferSize = sysUser.BufSz;
    const FtpWiz::SendOutcome outcome =
        FtpWiz::sendSelected(project, criteria.roots, {runner, asker, options, {}});
    Klc::printErr(u"%1 of %2 files sent"_s.arg(outcome.sentFiles).arg(files.size()));

    if (const Status saved = project.SaveToFile(); !saved) {
        Klc::printErr(u"klc publish: "_s + o.project + u": "_s + saved.error());
        return 1;
    }
    return outcome.allSent() ? 0 : 1;
}

const KlcCommandRegistrar registrar({Name, u"upload a project's changed files by FTP"_s, usage(), runPublish});

} // namespace
