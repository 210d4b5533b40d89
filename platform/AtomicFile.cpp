// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

struct AtomicFileText
{
    // Gives the messages below the translation context "AtomicFile".
    Q_DECLARE_TR_FUNCTIONS(AtomicFile)
};

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

Status cannotWrite(const QString &path, const QString &reason)
{
    return Status::failure(AtomicFileText::tr("Cannot write \"%1\": %2").arg(path, reason));
}

// Reads the "Umask:" line of /proc/self/status as octal, so "Umask:\t0027" gives 027; it falls
// back to 022 when the file or line is missing, and it is computed once per process.
mode_t currentUmask()
{
    // Read without changing it: umask() would have to set a value, racing other threads.
    static const mode_t mask = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("Umask:"))
                    return mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
            }
        }
        return mode_t(022);
    }();
    return mask;
}

// The file a write to `path` must replace, or why it must not: see the header on links.
Result<QString> finalTarget(const QString &path, struct stat *existing, bool *exists)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    *exists = false;
    // lstat looks at the name itself, not through a link; ENOENT means a new file at `path`,
    // returned with *exists left false.
    if (::lstat(name.constData(), &st) != 0) {
        if (errno == ENOENT)
            return path;
        return Result<QString>(cannotWrite(path, systemReason(errno)));
    }
    QString target = path;
    if (S_ISLNK(st.st_mode)) {
        target = QFileInfo(path).canonicalFilePath();
        // canonicalFilePath is empty when the link leads nowhere, which gives the dangling-link
        // refusal.
        if (target.isEmpty() || ::stat(QFile::encodeName(target).constData(), &st) != 0)
            return Result<QString>(cannotWrite(path, AtomicFileText::tr("it is a link to a file that does not exist")));
    }
    // After the link case `st` describes the link's destination, so a link to a folder is refused
    // here too.
    if (!S_ISREG(st.st_mode))
        return Result<QString>(cannotWrite(path, AtomicFileText::tr("it is not a regular file")));
    *existing = st;
    *exists = true;
    return target;
}

bool writeAll(int fd, const char *data, qsizetype size)
{
    // Partial writes advance and retry, EINTR restarts, and a zero-byte write counts as failure
    // with errno set to EIO so the caller always gets a reason.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Writes through `fill` (false with errno set on failure) into a temporary file beside
// `path`, then renames it over the final target.
Status replace(const QString &path, mode_t newMode, Permissions permissions,
               const std::function<bool(int)> &fill)
{
    struct stat existing {};
    bool exists = false;
    const Result<QString> target = finalTarget(path, &existing, &exists);
    if (!target)
        return target.status();
    const QFileInfo info(*target);
    const QByteArray finalName = QFile::encodeName(*target);
    // The hidden temporary sits in the target's own folder, so the rename never crosses file
    // systems; "/d/a.txt" gives "/d/.a.txt.XXXXXX".
    QByteArray temp = QFile::encodeName(info.absolutePath() + u"/."_qs + info.fileName())
                      + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return cannotWrite(path, systemReason(errno));
    // An existing file keeps all its permission bits; a new one with newMode 0666 and umask 022
    // gets 0644. Private then forces 0600 in both cases.
    mode_t mode = exists ? (existing.st_mode & 07777) : (newMode & ~currentUmask());
    if (permissions == Permissions::Private)
        mode = S_IRUSR | S_IWUSR;
    int error = 0;
    // The first failing step's errno is kept; fill must set errno when it returns false.
    if (::fchmod(fd, mode) != 0 || !fill(fd) || ::fsync(fd) != 0)
        error = errno;
    // A close error counts only when nothing failed before it.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.constData(), finalName.constData()) != 0)
        error = errno;
    // The target is touched only by a successful rename; on any failure the temporary is removed.
    if (error != 0) {
        ::unlink(temp.constData());
        return cannotWrite(path, systemReason(error));
    }
    return {};
}

} // namespace

Status write(const QString &path, const QByteArray &bytes, Permissions permissions)
{
    return replace(path, 0666, permissions, [&bytes](int fd) {
        return writeAll(fd, bytes.constData(), bytes.size());
    });
}

Status copy(const QString &source, const QString &target, Permissions permissions)
{
    // open follows links; only a regular file is accepted as the source.
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (in < 0 || ::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        const QString reason = in < 0 ? systemReason(errno) : AtomicFileText::tr("it is not a regular file");
        if (in >= 0)
            ::close(in);
        return Status::failure(AtomicFileText::tr("Cannot read \"%1\": %2").arg(source, reason));
    }
    bool readFailed = false;
    int readError = 0;
    // Only the source's 0777 bits pass on, so set-id bits never reach a new target.
    Status copied = replace(target, st.st_mode & 0777, permissions, [&](int fd) {
        char buffer[1 << 16];
        for (;;) {
            // Reads in 64 KiB pieces until end of file; read errors are recorded apart, since
            // replace() would blame the target.
            const ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                readFailed = true;
                readError = errno;
                return false;
            }
            if (n == 0)
                return true;
            if (!writeAll(fd, buffer, n))
                return false;
        }
    });
    ::close(in);
    // A read failure is reported against the source, replacing replace()'s message.
    if (readFailed)
        return Status::failure(AtomicFileText::tr("Cannot read \"%1\": %2").arg(source, systemReason(readError)));
    return copied;
}

QString freeName(const QString &folder, const QString &name)
{
    if (!QFileInfo::exists(folder + name))
        return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    // dot > 0 keeps a leading-dot name whole: ".profile" becomes ".profile_2", while "a.tar.gz"
    // becomes "a.tar_2.gz".
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = stem + u'_' + QString::number(n) + ext;
        if (!QFileInfo::exists(folder + candidate))
            return candidate;
    }
}

} // namespace AtomicFile
