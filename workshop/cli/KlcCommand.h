// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// One sub-command of klc. Each command lives in its own cmd_*.cpp file and registers itself
// with a static KlcCommandRegistrar; main() dispatches on the first argument.
//
// Exit statuses: 0 success, 1 the work failed (message on standard error), 2 bad usage
// (one clear line on standard error).
// The texts of klc, in the language of the run (context "klc").
struct KlcText
{
    Q_DECLARE_TR_FUNCTIONS(klc)
};

// Commands register before main() installs the language, so their texts are translated
// when printed: the summary is marked with QT_TRANSLATE_NOOP("klc", ...), the usage is made
// by a function.
struct KlcCommand
{
    QString name;
    const char *summary;                              // one line for `klc --help`
    QString (*usage)();                               // full text for `klc NAME --help`
    int (*run)(const QStringList &args);              // arguments after the command name
};

struct KlcCommandRegistrar
{
    explicit KlcCommandRegistrar(KlcCommand command);
};

// A klc that carries only some of the commands hands every other command line (and the help,
// which lists them all) over to the program that carries them all. `handOver` replaces the
// process with that program, with the same arguments and standard streams; it returns only
// when it cannot, with the errno and the program's path.
struct KlcHandOverRegistrar
{
    explicit KlcHandOverRegistrar(int (*handOver)(char **argv, QString &program));
};

namespace Klc {
// Standard streams: UTF-8 text and raw bytes.
QByteArray readStdin();
void writeStdout(const QByteArray &bytes);
void printOut(const QString &text);   // UTF-8 to standard output
void printErr(const QString &text);   // UTF-8 to standard error, newline added
// Prints "klc NAME: message" to standard error and returns 2.
int usageError(const QString &command, const QString &message);
// The same with a pointer to the command's help: "klc NAME: message; 'klc NAME --help' tells more".
int usageErrorWithHelp(const QString &command, const QString &message);
// "1 file", "3 files"; "1 folder", "3 folders": counts in the language of the run.
QString fileCount(int count);
QString folderCount(int count);
// For commands that write the project back: a damaged project (its damage already told)
// would lose what could not be read. Says so and returns 1.
int refuseDamaged(const QString &command, const QString &project);
} // namespace Klc
