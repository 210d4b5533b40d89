// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Helpers every test binary shares.
namespace TestSupport {

// Points HOME, the XDG folders and WEBORIA_PROGRAM_DIR at fresh folders under a scratch
// folder (WEBORIA_TEST_SCRATCH, set by CTest, else a temporary folder), so that no test
// reads or writes the real user's files. Called by the test main before the application.
void prepareEnvironment();

// The scratch folder of this test binary, ending in '/'.
QString scratchDir();
// A new empty folder under the scratch folder, ending in '/'.
QString freshDir(const QString &name);
// Copies a folder tree into `to` (ending in '/'); the copies keep their permissions and can be written.
void copyTree(const QString &from, const QString &to);
// A file of tests/data/ in the source tree.
QString dataFile(const QString &relative);
// The programs' build folder (build/bin/), ending in '/'.
QString binDir();

QByteArray readAll(const QString &path);
void writeAll(const QString &path, const QByteArray &bytes);

} // namespace TestSupport
