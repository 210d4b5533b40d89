// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/download.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <curl/curl.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Both libcurl callbacks reach this through their user pointers; the flags let downloadFile tell
// an observer abort or a disk failure apart from other transfer errors.
struct Transfer
{
    QSaveFile *file;
    DownloadObserver *observer;
    bool aborted = false;
    bool writeFailed = false;
};

size_t writeBody(char *data, size_t size, size_t count, void *user)
{
    auto *transfer = static_cast<Transfer *>(user);
    const qint64 bytes = qint64(size * count);
    // A short write returns 0, which makes libcurl stop with a write error; writeFailed then makes
    // the file's own error text the reported reason.
    if (transfer->file->write(data, bytes) != bytes) {
        transfer->writeFailed = true;
        return 0;
    }
    return size_t(bytes);
}

int reportProgress(void *user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    auto *transfer = static_cast<Transfer *>(user);
    // A non-zero return makes libcurl abort the transfer; aborted lets the caller report
    // DownloadAbortedText rather than libcurl's generic message.
    if (transfer->observer && !transfer->observer->progress(received, total)) {
        transfer->aborted = true;
        return 1;
    }
    return 0;
}

struct CurlFree
{
    // Cleans up the easy handle on every return path of downloadFile.
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
};

} // namespace

Status downloadFile(const QString &url, const QString &target, DownloadObserver *observer,
                    const QString &caFile)
{
    // The function-local static runs libcurl's global setup once per process; a failure is
    // remembered and returned by every later call.
    static const CURLcode globalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (globalInit != CURLE_OK)
        return Status::failure(QString::fromUtf8(curl_easy_strerror(globalInit)));

    const QString scheme = url.section(u':', 0, 0).toLower();
    if (scheme != u"http"_s && scheme != u"https"_s)
        return Status::failure(QCoreApplication::translate("Download", "Unsupported address: %1").arg(url));

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(QCoreApplication::translate("Download", "Cannot write %1: %2").arg(target, file.errorString()));

    std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
    if (!curl)
        return Status::failure(QCoreApplication::translate("Download", "Out of memory"));
    Transfer transfer{&file, observer};
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray address = url.toUtf8();
    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A protected download stays protected: an https address may redirect to https only.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, scheme == u"https"_s ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    // Peer certificate and host name are both checked; 2 is the setting that requires the name to
    // match.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray authorities = QFile::encodeName(caFile);
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, authorities.constData());
    // Statuses of 400 and above end the transfer as an error, so an error page is never committed
    // as the archive.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    // A stalled server: give up after a minute below 1 byte per second.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    // Progress callbacks stay off unless NOPROGRESS is cleared.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

    if (observer)
        observer->started(url);
    const CURLcode code = curl_easy_perform(c);
    if (observer)
        observer->finished();

    // An abort is checked first because libcurl then also returns a non-OK code.
    if (transfer.aborted) {
        file.cancelWriting();
        return Status::failure(QCoreApplication::translate("Download", DownloadAbortedText));
    }
    if (code != CURLE_OK) {
        file.cancelWriting();
        // Reason order: the disk error, then libcurl's detailed buffer, then the generic text for
        // the code.
        const QString reason = transfer.writeFailed ? file.errorString()
                               : errorText[0] ? QString::fromUtf8(errorText)
                                              : QString::fromUtf8(curl_easy_strerror(code));
        return Status::failure(reason);
    }
    // commit replaces target with the temporary file and can still fail here.
    if (!file.commit())
        return Status::failure(QCoreApplication::translate("Download", "Cannot write %1: %2").arg(target, file.errorString()));
    return {};
}

// An empty result means the file could not be opened or read, never a digest.
QString fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}
