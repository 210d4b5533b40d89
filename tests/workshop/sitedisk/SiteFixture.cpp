// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/sitedisk/SiteFixture.h"

#include "tests/support/TestSupport.h"
#include "workshop/settings/FileTypes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <filesystem>

using namespace Qt::StringLiterals;

QString copySiteFixture(const QString &name)
{
    const QString parent = TestSupport::freshDir(name);
    namespace fs = std::filesystem;
    const fs::path source = TestSupport::dataFile(u"sitedisk"_s).toStdString();
    fs::copy(source, parent.toStdString(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    QDir().mkpath(parent + u"site/.git"_s);
    TestSupport::writeAll(parent + u"site/.git/config"_s, "[core]\n");
    return parent;
}

QMap<QString, QByteArray> checksums(const QString &folder)
{
    QMap<QString, QByteArray> sums;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = QDir(folder).relativeFilePath(info.filePath());
        if (info.isSymLink())
            sums.insert(relative, info.symLinkTarget().toUtf8());
        else if (info.isFile())
            sums.insert(relative, QCryptographicHash::hash(TestSupport::readAll(info.filePath()),
                                                           QCryptographicHash::Sha256));
        else
            sums.insert(relative, "folder");
    }
    return sums;
}

const TFilesOpt &shippedFileTypes()
{
    static const TFilesOpt types = [] {
        TFilesOpt table;
        (void)table.Load(qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/init/ft.ini"_s);
        return table;
    }();
    return types;
}
