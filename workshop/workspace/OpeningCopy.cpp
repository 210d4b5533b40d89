// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/OpeningCopy.h"

#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace OpeningCopy {

QString nameFor(const QString &fileName)
{
    return fileName + u".~tmp"_s;
}

static bool writeAllFd(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

Status write(const QString &fileName, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(nameFor(fileName));
    QByteArray temp = target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return Status::failure(u"Cannot create "_s + nameFor(fileName));
    const bool written = writeAllFd(fd, bytes) && ::fsync(fd) == 0;
    ::close(fd);
    // rename() replaces whatever entry has the name, a symbolic link included, without
    // following it.
    if (!written || ::rename(temp.constData(), target.constData()) != 0) {
        ::unlink(temp.constData());
        return Status::failure(u"Cannot write "_s + nameFor(fileName));
    }
    return {};
}

Status make(const QString &fileName)
{
    const auto bytes = TextFile::readBytes(fileName);
    if (!bytes)
        return bytes.status();
    return write(fileName, *bytes);
}

static Result<QByteArray> readCopy(const QString &fileName)
{
    const QByteArray name = QFile::encodeName(nameFor(fileName));
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Result<QByteArray>::failure(u"No opening copy of "_s + fileName);
    struct stat st {};
    QByteArray bytes;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        bytes.append(buffer, n);
    }
    ::close(fd);
    if (!ok)
        return Result<QByteArray>::failure(u"Cannot read the opening copy of "_s + fileName);
    return bytes;
}

Status restore(const QString &fileName)
{
    const auto bytes = readCopy(fileName);
    if (!bytes)
        return bytes.status();
    return TextFile::writeBytes(fileName, *bytes);
}

void remove(const QString &fileName)
{
    ::unlink(QFile::encodeName(nameFor(fileName)).constData());
}

bool exists(const QString &fileName)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(nameFor(fileName)).constData(), &st) == 0;
}

} // namespace OpeningCopy
