// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preview/PreviewTempFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

PreviewTempFiles::PreviewTempFiles() = default;
PreviewTempFiles::~PreviewTempFiles() = default;

QString PreviewTempFiles::folder() const
{
    return m_dir ? m_dir->path() : QString();
}

Result<QString> PreviewTempFiles::write(const QByteArray &bytes, const QString &suffix)
{
    // The folder is made on the first write. If making it fails, the pointer is reset, so the next
    // write tries again and folder() stays empty meanwhile.
    if (!m_dir) {
        m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/weboria-preview-XXXXXX"_s);
        if (!m_dir->isValid()) {
            const QString why = m_dir->errorString();
            m_dir.reset();
            return Result<QString>::failure(QCoreApplication::translate("PreviewTempFiles", "Cannot make a folder for the preview: %1").arg(why));
        }
    }
    // The folder is private and fresh, so a counter gives names nobody else holds; the
    // file is still opened exclusively.
    const QString name = m_dir->filePath(u"preview%1%2"_s.arg(++m_count).arg(suffix));
    QFile file(name);
    // NewOnly makes open fail when the name already exists, and a short write also counts as
    // failure. The counter has already moved on, so the files are named preview1.html,
    // preview2.html and so on, and a retry after a failure gets a new name.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size())
        return Result<QString>::failure(QCoreApplication::translate("PreviewTempFiles", "Cannot write \"%1\": %2").arg(name, file.errorString()));
    return name;
}
