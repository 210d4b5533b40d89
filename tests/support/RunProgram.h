// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace TestSupport {

// What a program run by runProgram() left behind.
struct ProgramRun
{
    int exitCode = -1;   // -1 when it did not start, crashed or ran out of time
    QByteArray out;
    QByteArray err;
};

// The same run with its output decoded from UTF-8, for tests that compare texts.
struct ProgramTextRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs `binary` (a program of binDir()) with `args` in `environment`, feeds it `input` on
// standard input and waits for it to end. A program that does not start or runs out of time
// fails the test.
ProgramRun runProgram(const QString &binary, const QStringList &args, const QByteArray &input = {},
                      const QString &workDir = {},
                      const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

ProgramTextRun asText(const ProgramRun &run);

} // namespace TestSupport
