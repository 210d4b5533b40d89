// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RunProgram.h"

#include "tests/support/TestSupport.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace TestSupport {

namespace {
// Sixty seconds per run before the program is killed.
constexpr int TimeoutMs = 60000;
} // namespace

ProgramRun runProgram(const QString &binary, const QStringList &args, const QByteArray &input,
                      const QString &workDir, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // An empty workDir keeps the test's own current folder.
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(binDir() + binary, args);
    if (!process.waitForStarted()) {
        ADD_FAILURE() << binary.toStdString() << " did not start: " << process.errorString().toStdString();
        // An empty run: exit code -1 and no output.
        return {};
    }
    process.write(input);
    // Closing the write channel gives the program end of input, so a program reading standard
    // input to its end stops waiting.
    process.closeWriteChannel();
    if (!process.waitForFinished(TimeoutMs)) {
        ADD_FAILURE() << binary.toStdString() << " did not end in time";
        // After the kill, the wait reaps the process; its exit status is then a crash, so exitCode
        // below becomes -1.
        process.kill();
        process.waitForFinished();
    }
    ProgramRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

ProgramTextRun asText(const ProgramRun &run)
{
    return {run.exitCode, QString::fromUtf8(run.out), QString::fromUtf8(run.err)};
}

} // namespace TestSupport
