// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/text/PrintQString.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Helpers of the installer tests: real archives and a real HTTP server.
namespace SetupTestTools {

// One entry of a test archive.
struct Entry
{
    enum Kind { File, Folder, Symlink, HardLink };
    QString name;
    QByteArray data;        // file content, or the link's target (a hard link: an entry's name)
    Kind kind = File;
    int mode = 0644;
};

// Writes a ZIP archive with libarchive's writer; a name ending in ".tar" gives a tar archive
// (ZIP cannot hold hard links).
void writeZip(const QString &path, const QList<Entry> &entries);

// Python's http.server (Debian's /usr/bin/python3) serving `folder` on a free port of
// 127.0.0.1; with `tls`, over HTTPS with a fresh self-signed certificate, where
// "/redirect/URL" redirects to URL.
class HttpServer
{
public:
    explicit HttpServer(const QString &folder, bool tls = false);
    ~HttpServer();
    bool running() const { return m_port != 0; }
    QString url(const QString &file) const;
    // With `tls`: the server's certificate, for a client told to trust it.
    QString caFile() const;

private:
    QTemporaryDir m_certDir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    bool m_tls = false;
};

QString sha256Hex(const QByteArray &bytes);

} // namespace SetupTestTools
