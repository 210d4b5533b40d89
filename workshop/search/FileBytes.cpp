// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/FileBytes.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Below this a read costs less than setting up and tearing down a mapping.
constexpr qsizetype MapThreshold = 4 * 1024 * 1024;

Status readFailure(const QString &path, int error)
{
    return Status::failure(QCoreApplication::translate("FileBytes", "Cannot read \"%1\": %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

} // namespace

FileBytes::FileBytes(FileBytes &&other) noexcept
{
    *this = std::move(other);
}

FileBytes &FileBytes::operator=(FileBytes &&other) noexcept
{
    if (this != &other) {
        // Own mapping first, then the other's taken; its map pointer is set to null so its
        // destructor does not unmap what this object now holds.
        release();
        m_bytes = std::move(other.m_bytes);
        m_map = std::exchange(other.m_map, nullptr);
        m_mapSize = std::exchange(other.m_mapSize, 0);
        m_missing = other.m_missing;
    }
    return *this;
}

FileBytes::~FileBytes()
{
    release();
}

void FileBytes::release()
{
    // m_bytes may point into the mapping, so it is cleared before the unmap.
    m_bytes.clear();
    if (m_map)
        ::munmap(m_map, size_t(m_mapSize));
    m_map = nullptr;
    m_mapSize = 0;
}

QByteArray FileBytes::takeRoom()
{
    // Bytes of a mapped file are not owned memory and cannot serve the next read.
    if (m_map)
        return {};
    return std::exchange(m_bytes, {});
}

Result<FileBytes> FileBytes::read(const QString &path, QByteArray room)
{
    FileBytes file;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A path that does not exist, or runs through a non-directory, is not an error: it gives
        // an object marked missing.
        if (errno == ENOENT || errno == ENOTDIR) {
            file.m_missing = true;
            return file;
        }
        return readFailure(path, errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        ::close(fd);
        if (!S_ISREG(info.st_mode)) {
            file.m_missing = true;
            return file;
        }
        return readFailure(path, error);
    }
    const auto size = qsizetype(info.st_size);
    // From 4 MiB the file is mapped; the descriptor may be closed once mapped. When mmap fails,
    // the file is read as a small one would be.
    if (size >= MapThreshold) {
        void *map = ::mmap(nullptr, size_t(size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (map != MAP_FAILED) {
            ::close(fd);
            file.m_map = map;
            file.m_mapSize = size;
            file.m_bytes = QByteArray::fromRawData(static_cast<const char *>(map), size);
            return file;
        }
    }
    // The size may change under us: read until the end, whatever it was (one byte more
    // than the size tells without a second buffer whether it grew).
    QByteArray bytes = std::move(room);
    // The given memory is reused only when its capacity exceeds the size and nothing else shares
    // it. A 1000-byte file needs 1001 bytes, the extra one showing growth.
    if (bytes.capacity() > size && bytes.isDetached())
        bytes.resize(size + 1);
    else
        bytes = QByteArray(size + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        // A full buffer means the file grew past its stated size: 64 KiB more is added and reading
        // goes on.
        if (got == bytes.size())
            bytes.resize(bytes.size() + 64 * 1024);
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return readFailure(path, error);
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    // Cutting to the bytes read also covers a file that shrank after fstat.
    bytes.truncate(got);
    file.m_bytes = std::move(bytes);
    return file;
}
