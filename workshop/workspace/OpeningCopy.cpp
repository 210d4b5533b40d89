// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/OpeningCopy.h"

#include "platform/AtomicFile.h"
#include "platform/ProgramDir.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace OpeningCopy {

namespace {

// Builds the folder path on each call and creates it only when it is not yet a folder; owner-only
// permissions are set just on a folder this call created, so an existing folder keeps its mode,
// and the path is returned even when mkpath fails.
QString folder()
{
    const QString dir = UserStateDir() + u"opening-copies/"_s;
    if (!QFileInfo(dir).isDir() && QDir().mkpath(dir))
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

struct OpeningCopyText
{
    Q_DECLARE_TR_FUNCTIONS(OpeningCopy)
};

} // namespace

QString nameFor(const QString &fileName)
{
    // Relative names are resolved against the current directory first, so the same relative name
    // used from two working directories maps to two different copies.
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    // The first 24 hex digits (96 bits) of the SHA-256 of the absolute path keep copies apart:
    // "/a/index.html" and "/b/index.html" both end in "-index.html.~tmp" but get different
    // prefixes.
    const QByteArray hash =
        QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return folder() + QString::fromLatin1(hash) + u'-' + QFileInfo(fileName).fileName()
           + u".~tmp"_s;
}

Status write(const QString &fileName, const QByteArray &bytes)
{
    const QString copy = nameFor(fileName);
    // On failure the message names the page's file and carries AtomicFile's reason text.
    if (Status written = AtomicFile::write(copy, bytes, AtomicFile::Permissions::Private); !written)
        return Status::failure(OpeningCopyText::tr("Cannot keep the opening copy of \"%1\": %2")
                                   .arg(fileName, written.error()));
    return {};
}

Status make(const QString &fileName)
{
    const auto bytes = TextFile::readBytes(fileName);
    // A read failure is passed through unchanged, and any copy already kept stays as it was.
    if (!bytes)
        return bytes.status();
    return write(fileName, *bytes);
}

Status restore(const QString &fileName)
{
    // The existence check comes first so a missing copy gets its own message rather than a copy
    // error.
    if (!exists(fileName))
        return Status::failure(OpeningCopyText::tr("There is no opening copy of \"%1\".").arg(fileName));
    return AtomicFile::copy(nameFor(fileName), fileName);
}

void remove(const QString &fileName)
{
    // The result is ignored, so removing a copy that does not exist is not an error.
    QFile::remove(nameFor(fileName));
}

bool exists(const QString &fileName)
{
    return QFileInfo(nameFor(fileName)).isFile();
}

} // namespace OpeningCopy
