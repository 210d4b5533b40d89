// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A small HTTP server on loopback that answers by path: 301 (/moved), 404 (/gone),
// 500 (/fail), 405 to HEAD (/nohead), never (/never), else 200.
inline const char StatusScript[] = R"(
import http.server, sys, time
class Answer(http.server.BaseHTTPRequestHandler):
    def answer(self):
        # One write a line: print() writes the text and its end apart, so the lines of two
        # threads could run together.
        sys.stdout.write(self.command + " " + self.path + "\n")
        sys.stdout.flush()
        if self.path == "/never":
            time.sleep(600)
        status = {"/moved": 301, "/ok": 200, "/gone": 404, "/fail": 500}.get(self.path, 200)
        if self.path == "/nohead":
            status = 405 if self.command == "HEAD" else 200
        self.send_response(status)
        if status == 301:
            self.send_header("Location", "/ok")
        self.send_header("Content-Length", "0")
        self.end_headers()
    do_HEAD = do_GET = answer
    def log_message(self, *args):
        pass
http.server.ThreadingHTTPServer.daemon_threads = True
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Answer)
print(server.server_address[1], flush=True)
server.serve_forever()
)";

// The status server; `requests()` are the request lines it has seen ("HEAD /gone").
class StatusServer
{
public:
    StatusServer()
    {
        m_process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(StatusScript)});
        if (m_process.waitForReadyRead(10000))
            m_base = QStringLiteral("http://127.0.0.1:") + QString::fromLatin1(m_process.readLine().trimmed());
    }
    ~StatusServer()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    QString url(const QString &path) const { return m_base + path; }
    QStringList requests()
    {
        // What came while the event loop ran is waiting already.
        do
            m_seen += QString::fromLatin1(m_process.readAllStandardOutput());
        while (m_process.waitForReadyRead(300));
        return m_seen.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QProcess m_process;
    QString m_base;
    QString m_seen;
};

