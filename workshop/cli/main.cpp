// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UiLanguage.h"
#include "workshop/cli/KlcCommand.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A function-local static is constructed on first use, so registrars in other files can add to it
// during static initialisation whatever order those files are initialised in.
std::vector<KlcCommand> &commands()
{
    static std::vector<KlcCommand> list;
    return list;
}

// Set by KlcHandOverRegistrar and null when none exists; a nonzero return is an errno value that
// main passes to strerror, and program receives the name that was run.
int (*g_handOver)(char **argv, QString &program) = nullptr;

// Tells whether argv[1] names a registered command, so that the hand-over is skipped for commands
// of klc's own.
bool carries(const char *name)
{
    return std::any_of(commands().cbegin(), commands().cend(),
                       [name](const KlcCommand &c) { return c.name == QString::fromUtf8(name); });
}

void printHelp()
{
    QString text = KlcText::tr("Usage: klc COMMAND [ARGS]\n\nThe workshop's command-line tool.\n\nCommands:\n");
    // Sorts a copy, so the registration order kept in commands() is not changed.
    auto sorted = commands();
    std::sort(sorted.begin(), sorted.end(),
              [](const KlcCommand &a, const KlcCommand &b) { return a.name < b.name; });
    for (const KlcCommand &c : sorted)
        text += u"  "_s + c.name.leftJustified(10) + u' ' + KlcText::tr(c.summary) + u'\n';
    text += KlcText::tr("\n'klc COMMAND --help' tells more about a command.\n");
    Klc::printOut(text);
}

} // namespace

KlcCommandRegistrar::KlcCommandRegistrar(KlcCommand command)
{
    commands().push_back(std::move(command));
}

KlcHandOverRegistrar::KlcHandOverRegistrar(int (*handOver)(char **, QString &))
{
    // A later registrar replaces an earlier one; only one hand-over is kept.
    g_handOver = handOver;
}

namespace Klc {

QByteArray readStdin()
{
    QByteArray data;
    // A 64 KiB buffer on the stack; reading stops when fread returns 0, which happens both at end
    // of input and on a read error.
    char buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        data.append(buffer, qsizetype(n));
    return data;
}

void writeStdout(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // Flushing right away makes each write reach standard output before a later message on
    // standard error or the end of the process.
    std::fflush(stdout);
}

void printOut(const QString &text) { writeStdout(text.toUtf8()); }

void printErr(const QString &text)
{
    // printErr adds the line end itself, while printOut writes its text exactly as given.
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

int usageError(const QString &command, const QString &message)
{
    printErr(u"klc "_s + command + u": "_s + message);
    // 2 is the exit status for usage errors shared by every command.
    return 2;
}

int usageErrorWithHelp(const QString &command, const QString &message)
{
    return usageError(command, KlcText::tr("%1; 'klc %2 --help' tells more").arg(message, command));
}

QString fileCount(int count)
{
    // Qt's %n form lets the translation pick the plural by count, e.g. "1 file" and "3 files".
    return KlcText::tr("%n file(s)", nullptr, count);
}

QString folderCount(int count)
{
    return KlcText::tr("%n folder(s)", nullptr, count);
}

int refuseDamaged(const QString &command, const QString &project)
{
    printErr(u"klc "_s + command + u": "_s + KlcText::tr("%1: the project is damaged; nothing written").arg(project));
    // Returns 1, the status commands give for a damaged project.
    return 1;
}

} // namespace Klc

int main(int argc, char **argv)
{
    // Before anything is set up: the program handed over to sets itself up.
    QString handedTo;
    // The hand-over runs before QCoreApplication exists, and only when argv[1] is not a klc
    // command; 0 means no error and the run goes on as usual.
    const int handOverError = g_handOver && argc >= 2 && !carries(argv[1]) ? g_handOver(argv, handedTo) : 0;
    QCoreApplication app(argc, argv);
    InstallUiLanguage(app);
    QCoreApplication::setApplicationName(u"klc"_s);
    // The self test returns 0 once setup succeeds, before any hand-over error is reported.
    if (qEnvironmentVariableIntValue("WEBORIA_SELF_TEST") == 1)
        return 0;
    if (handOverError) {
        Klc::printErr(KlcText::tr("klc: cannot run %1: %2").arg(handedTo, QString::fromLocal8Bit(std::strerror(handOverError))));
        return 2;
    }

    // Drops the program's own name.
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        Klc::printErr(KlcText::tr("klc: a command is missing; 'klc --help' lists them"));
        return 2;
    }
    const QString name = args.takeFirst();
    if (name == u"--help" || name == u"-h" || name == u"help") {
        printHelp();
        return 0;
    }
    for (const KlcCommand &c : commands()) {
        if (c.name != name)
            continue;
        // "--help" anywhere among the arguments wins over running, so "klc sync p.klp --help" only
        // prints the usage.
        if (args.contains(u"--help"_s)) {
            const QString usage = c.usage();
            // Ensures a final line end, since printOut adds none.
            Klc::printOut(usage.endsWith(u'\n') ? usage : usage + u'\n');
            return 0;
        }
        return c.run(args);
    }
    // A name that matches no command exits with 2.
    Klc::printErr(KlcText::tr("klc: unknown command '%1'; 'klc --help' lists the commands").arg(name));
    return 2;
}
