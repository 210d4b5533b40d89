// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/setup/SetupTestTools.h"

#include "tests/support/WaitUntil.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <archive.h>
#include <archive_entry.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace SetupTestTools {

// Entries are written in list order. The archive is complete only after archive_write_close, which
// ends the ZIP or tar stream.
void writeZip(const QString &path, const QList<Entry> &entries)
{
    archive *a = archive_write_new();
    if (path.endsWith(u".tar"_s))
        archive_write_set_format_pax_restricted(a);
    else
        archive_write_set_format_zip(a);
    archive_write_open_filename(a, QFile::encodeName(path).constData());
    for (const Entry &entry : entries) {
        archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, entry.name.toUtf8().constData());
        switch (entry.kind) {
        case Entry::File:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_size(e, entry.data.size());
            break;
        case Entry::Folder:
            archive_entry_set_filetype(e, AE_IFDIR);
            break;
        // The link target is taken from `data`; QByteArray's constData is null-terminated, as
        // libarchive expects.
        case Entry::Symlink:
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_set_symlink(e, entry.data.constData());
            break;
        // A hard link is a regular-file header that names an earlier entry. It has no size set and
        // no body written.
        case Entry::HardLink:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_hardlink(e, entry.data.constData());
            break;
        }
        // Folders always get 0755 whatever `mode` says; every other kind uses entry.mode.
        archive_entry_set_perm(e, mode_t(entry.kind == Entry::Folder ? 0755 : entry.mode));
        archive_write_header(a, e);
        // Only File entries carry a body; folders and links are headers only.
        if (entry.kind == Entry::File)
            archive_write_data(a, entry.data.constData(), size_t(entry.data.size()));
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
}

namespace {

// http.server behind TLS with a self-signed certificate made on the spot and written to
// the file named third (for clients that choose to trust it). "/redirect/URL" answers with
// a redirect to URL.
const char TlsServer[] = R"(
import functools, http.server, ssl, sys, tempfile
from OpenSSL import crypto
port, folder, certfile = int(sys.argv[1]), sys.argv[2], sys.argv[3]
key = crypto.PKey()
key.generate_key(crypto.TYPE_RSA, 2048)
cert = crypto.X509()
cert.get_subject().CN = "127.0.0.1"
cert.set_serial_number(1)
cert.gmtime_adj_notBefore(0)
cert.gmtime_adj_notAfter(3600)
cert.set_issuer(cert.get_subject())
cert.set_pubkey(key)
cert.add_extensions([crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1")])
cert.sign(key, "sha256")
with open(certfile, "wb") as out:
    out.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
pem = tempfile.NamedTemporaryFile(suffix=".pem")
pem.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
pem.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
pem.flush()
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(pem.name)
class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path.startswith("/redirect/"):
            self.send_response(302)
            self.send_header("Location", self.path[len("/redirect/"):])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        super().do_GET()
handler = functools.partial(Handler, directory=folder)
server = http.server.HTTPServer(("127.0.0.1", port), handler)
server.socket = context.wrap_socket(server.socket, server_side=True)
server.serve_forever()
)";

} // namespace

HttpServer::HttpServer(const QString &folder, bool tls) : m_tls(tls)
{
    // A probe bound to port 0 gets a free port from the system. It is closed so that python can
    // bind that port.
    QTcpServer probe;
    // With no port, the constructor returns with no process and m_port 0, so running() is false.
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return;
    const quint16 port = probe.serverPort();
    probe.close();
    m_process = std::make_unique<QProcess>();
    // The server's errors reach the test's stderr, while its request log on stdout is discarded.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    // The TLS script receives port, folder and certificate path as argv[1..3]. caFile() is already
    // usable here because m_tls is set in the initializer and m_certDir is constructed before the
    // body runs.
    if (tls)
        m_process->start(u"/usr/bin/python3"_s, {u"-c"_s, QString::fromLatin1(TlsServer),
                                                 QString::number(port), folder, caFile()});
    else
        m_process->start(u"/usr/bin/python3"_s, {u"-m"_s, u"http.server"_s, QString::number(port),
                                                 u"--bind"_s, u"127.0.0.1"_s, u"--directory"_s,
                                                 folder});
    // Being started only means python launched; it may not be listening yet, hence the polling
    // below.
    if (!m_process->waitForStarted(5000))
        return;
    // One connection attempt that waits up to 200 ms. waitUntil repeats it for up to 10 s, and
    // m_port is set only after a connection succeeds.
    const auto accepts = [port] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(200);
    };
    if (TestSupport::waitUntil(accepts, 10s))
        m_port = port;
}

// SIGTERM first, with 3 s to exit, then kill; the last wait collects the ended process. Nothing
// happens when no process was created.
HttpServer::~HttpServer()
{
    if (m_process) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000))
            m_process->kill();
        m_process->waitForFinished(1000);
    }
}

QString HttpServer::caFile() const
{
    // The file is written by the TLS server script, so it exists only once that script has run.
    // Without TLS the result is empty.
    return m_tls ? m_certDir.filePath(u"server.pem"_s) : QString();
}

QString HttpServer::url(const QString &file) const
{
    return (m_tls ? u"https://127.0.0.1:"_s : u"http://127.0.0.1:"_s) + QString::number(m_port)
           + u'/' + file;
}

QString sha256Hex(const QByteArray &bytes)
{
    // toHex gives lower-case digits, the form a script's ToolSHA256 is stored in.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace SetupTestTools
