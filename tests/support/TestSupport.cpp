// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestSupport.h"

#include "platform/ProgramDir.h"
#include "tests/support/TestLanguage.h"

#include <QCoreApplication>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdlib>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TestSupport {

namespace {
// Empty until prepareEnvironment runs; every folder helper below builds on it.
QString g_scratch;

void setEnv(const char *name, const QString &dir)
{
    // The folder is made before the variable points at it, so programs find it already there.
    QDir().mkpath(dir);
    qputenv(name, dir.toLocal8Bit());
}
} // namespace

void prepareEnvironment()
{
    QString base = qEnvironmentVariable("WEBORIA_TEST_SCRATCH");
    if (base.isEmpty()) {
        // Static, so the temporary folder lives until the test binary exits and is removed then.
        static QTemporaryDir temp;
        base = temp.path();
    }
    // A fresh folder per run: a previous run's files never leak into this one.
    QDir(base).removeRecursively();
    // Absolute and ending in '/', so the helpers can append names directly.
    g_scratch = QDir(base).absolutePath() + u'/';
    setEnv("HOME", g_scratch + u"home"_s);
    setEnv("XDG_CONFIG_HOME", g_scratch + u"config"_s);
    setEnv("XDG_DATA_HOME", g_scratch + u"data"_s);
    setEnv("XDG_RUNTIME_DIR", g_scratch + u"runtime"_s);
    // Owner-only access, as the XDG spec asks of a runtime folder; Qt warns about a runtime folder
    // with other permissions.
    QFile::setPermissions(g_scratch + u"runtime"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setEnv("WEBORIA_PROGRAM_DIR", g_scratch + u"program"_s);
    // As in an installation, the programs a test runs find their translations beside them.
    provideTranslations();
    // QStandardPaths then resolves to the redirected HOME and XDG folders rather than Qt's
    // test-mode folders.
    QStandardPaths::setTestModeEnabled(false);
}

QString scratchDir() { return g_scratch; }

QString freshDir(const QString &name)
{
    // Eight hex digits of a fresh UUID, as in "outside-1a2b3c4d/", so two calls with one name get
    // two folders.
    const QString dir = g_scratch + name + u'-' + QUuid::createUuid().toString(QUuid::Id128).left(8) + u'/';
    QDir().mkpath(dir);
    return dir;
}

void copyTree(const QString &from, const QString &to)
{
    // Hidden files are included and subfolders walked; only files are copied, so empty folders are
    // not recreated.
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The relative path is appended to `to` as it is, hence the trailing '/'.
        const QString target = to + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
        // The owner can write each copy, so tests may change or delete copies of read-only data.
        QFile::setPermissions(target, QFile::permissions(file) | QFile::WriteOwner);
    }
}

QString dataFile(const QString &relative)
{
    return qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/tests/data/"_s + relative;
}

QString binDir() { return qEnvironmentVariable("WEBORIA_BIN_DIR") + u'/'; }

void provideTranslations()
{
    const QString dir = ProgramDir() + u"translations/"_s;
    QDir().mkpath(dir);
    const QDir built(binDir() + u"translations"_s);
    for (const QString &name : built.entryList({u"*.qm"_s}, QDir::Files)) {
        // QFile::copy does not overwrite, so the old file is removed first and a rebuilt
        // translation replaces it.
        QFile::remove(dir + name);
        QFile::copy(built.filePath(name), dir + name);
    }
}

void useLanguage(UiLanguage language)
{
    provideTranslations();
    const bool stored = WriteUiLanguageChoice(language == UiLanguage::Russian
                                                  ? UiLanguageChoice::Russian
                                                  : UiLanguageChoice::English)
                            .ok();
    EXPECT_TRUE(stored);
    // Checks that installing gives the language just stored.
    EXPECT_EQ(InstallUiLanguage(*QCoreApplication::instance()), language);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // An unreadable or missing file reads as empty, like an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Truncate, so shorter contents fully replace a longer file.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

} // namespace TestSupport
