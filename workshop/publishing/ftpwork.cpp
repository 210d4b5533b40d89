// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/ftpwork.h"

#include "platform/TextFile.h"
#include "workshop/publishing/ContentDigest.h"
#include "workshop/publishing/FtpCommands.h"
#include "workshop/publishing/SftpPaths.h"
#include "workshop/publishing/overprocs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <sys/select.h>

using namespace Qt::StringLiterals;

namespace {

// curl_slist built from commands, freed with its owner.
class CommandList
{
public:
    // Appends each command in list order; curl_slist_append copies the string, so the temporary
    // UTF-8 bytes may go once the call returns. An empty list leaves m_list null, which the quote
    // options read as no commands at all.
    explicit CommandList(const QStringList &commands)
    {
        for (const QString &command : commands)
            m_list = curl_slist_append(m_list, command.toUtf8().constData());
    }
    // Frees the whole chain, so a CommandList must outlive the transfer it was handed to; callers
    // keep it as a local until perform returns.
    ~CommandList() { curl_slist_free_all(m_list); }
    // A copy would free the same chain a second time.
    CommandList(const CommandList &) = delete;
    CommandList &operator=(const CommandList &) = delete;
    curl_slist *get() const { return m_list; }

private:
    curl_slist *m_list = nullptr;
};

// Progress reaches the caller at most once per this many milliseconds, except for the final byte
// count, which xferInfo always passes on.
constexpr qint64 ProgressIntervalMs = 40;
// The longest wait for socket activity. libcurl's own wait can stall for a second when a
// passive data connection opens between two of its polls; a short wait bounds that stall.
constexpr int PollMs = 5;
// The floor for CURLOPT_UPLOAD_BUFFERSIZE: a smaller bufferSize option still uploads in 64 KiB
// pieces.
constexpr int MinUploadBuffer = 64 * 1024;   // libcurl's own default

QString closedText(const QString &what)
{
    return QCoreApplication::translate("FtpSession", "%1: the connection is closed.").arg(what);
}

} // namespace

// libcurl wants its global set-up before any handle is made; call_once runs it a single time even
// when several threads get here together.
void initFtpLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Holds the easy and multi handles and all the state their callbacks read. Each callback gets this
// struct as its user pointer, so it must stay at one address while the handles live, which the
// unique_ptr in FtpSession keeps.
struct FtpSession::Private
{
    Private(const TFTPInfo &a, const FtpConnectOptions &o, Events &e, const std::atomic_bool &ab)
        : account(a), options(o), events(e), abort(ab) {}

    TFTPInfo account;
    FtpConnectOptions options;
    // Held by reference: the caller's events and abort flag must outlive the session.
    Events &events;
    const std::atomic_bool &abort;

    CURL *curl = nullptr;
    // perform adds the easy handle for each transfer and removes it afterwards, so the next upload
    // or listing reuses the same logged-in connection.
    CURLM *multi = nullptr;   // owns the connection between transfers
    // libcurl writes its detailed error text here; perform empties it first so an old message is
    // never reported for a new failure.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Scheme, host and port, plus the encoded start folder for SFTP, with no trailing slash; each
    // URL built from it adds its own '/'.
    QByteArray baseUrl;
    // Kept alive for libcurl, which holds pointers only while a call runs.
    QByteArray user, password, proxyUrl, proxyUser, proxyPassword, caFile;
    QByteArray knownHosts, keyFile;
    bool sftp = false;
    QString sftpRoot;      // the start folder as commands name it ("/~/www")
    HostKeyCheck hostKey;
    FtpCommands::RemoteFolder remote;
    FtpCommands::GreetingCollector greeting;
    // The last line the server sent; open, list and remove read its reply code to tell a refused
    // command from a lost connection.
    QString lastReply;
    // Set by every failed perform or setUp; upload, list and remove refuse to work while it is
    // set, though list and remove clear it again when the reply shows the connection still works.
    bool broken = false;

    // The file being sent: from memory when prepared, else streamed from disk.
    QByteArray memory;
    QFile file;
    ContentDigest digest;   // of the bytes read from disk
    // Chooses where read() takes its bytes: the open file, or memory from position onwards.
    bool fromFile = false;
    qint64 position = 0;
    // The byte count announced to libcurl and to progress: the prepared bytes when sending from
    // memory.
    qint64 size = 0;
    QByteArray *received = nullptr;   // the listing being read
    bool uploading = false;
    // The last upload count passed to progress; -1 makes the first callback count as new.
    qint64 reported = -1;
    QElapsedTimer sinceReport;

    Status setUp();
    Status perform(const QString &what);
    bool waitingOnNoSocket(int &spins);
    void receivedLine(const QString &line);

    static int debug(CURL *, curl_infotype type, char *data, size_t size, void *self);
    static int xferInfo(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t ulnow);
    static size_t read(char *buffer, size_t size, size_t count, void *self);
    static size_t write(char *data, size_t size, size_t count, void *self);
    static int checkHostKey(CURL *, const curl_khkey *known, const curl_khkey *found,
                            curl_khmatch match, void *self);
    void setUpSftp();
    QString sftpPath(const QString &path) const { return sftpRoot + u'/' + path; }
    QByteArray folderUrl(const QString &folder) const;
};

// Appends listing bytes to the buffer list() points at. libcurl fails a transfer when this returns
// less than it was given, so with no buffer set the bytes are still acknowledged and dropped.
size_t FtpSession::Private::write(char *data, size_t size, size_t count, void *self)
{
    auto *d = static_cast<Private *>(self);
    if (!d->received)
        return size * count;
    d->received->append(data, qsizetype(size * count));
    return size * count;
}

// Records the fingerprint and the known-hosts line of every key it sees, so open() can report it
// and the caller can file it. A zero length means libcurl gives the key as zero-terminated base64
// text, which is decoded to the same raw bytes.
int FtpSession::Private::checkHostKey(CURL *, const curl_khkey *, const curl_khkey *found,
                                     curl_khmatch match, void *self)
{
    auto *d = static_cast<Private *>(self);
    const QByteArray raw = found->len > 0 ? QByteArray(found->key, qsizetype(found->len))
                                          : QByteArray::fromBase64(QByteArray(found->key));
    d->hostKey.fingerprint = SftpPaths::fingerprint(raw);
    d->hostKey.entry = SftpPaths::knownHostsEntry(SftpPaths::hostName(d->account.Server), d->account.Port, raw);
    // Only a matching key passes without question; an unknown key passes only when its fingerprint
    // equals the one the caller accepted earlier, and any other result is refused.
    switch (match) {
    case CURLKHMATCH_OK:
        d->hostKey.status = HostKeyCheck::Known;
        return CURLKHSTAT_FINE;
    case CURLKHMATCH_MISSING:
        d->hostKey.status = HostKeyCheck::Unknown;
        // libcurl would file the key under the host name alone, for every port: the caller
        // files it under this host and port.
        if (!d->options.acceptHostKey.isEmpty() && d->options.acceptHostKey == d->hostKey.fingerprint)
            return CURLKHSTAT_FINE;
        return CURLKHSTAT_REJECT;
    default:
        // A changed key may be a server that was set up anew, or someone in between: the
        // user settles that in the known hosts file, never here.
        d->hostKey.status = HostKeyCheck::Changed;
        return CURLKHSTAT_REJECT;
    }
}

// Runs after setUp has set the protocol to ftp and filled password, so it overrides the protocol
// with sftp and can hand over the passphrase pointer.
void FtpSession::Private::setUpSftp()
{
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "sftp");
    const QString known = SftpPaths::knownHostsFile();
    // The known hosts file's folder is made first, as libcurl is given the file's path whether or
    // not that folder exists yet.
    QDir().mkpath(QFileInfo(known).absolutePath());
    knownHosts = QFile::encodeName(known);
    curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, knownHosts.constData());
    curl_easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, &Private::checkHostKey);
    curl_easy_setopt(curl, CURLOPT_SSH_KEYDATA, this);
    // The account's key file alone when it names one: the password is its passphrase and never
    // goes to the server. Else the user's own key first (the password doubles as its
    // passphrase), then the password.
    const bool ownKey = !account.KeyFile.isEmpty();
    // Example: no KeyFile and no default key found leaves only password and keyboard log-in; a
    // KeyFile gives public key alone, since methods starts from 0.
    long methods = ownKey ? 0 : CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD;
    if (const QString key = ownKey ? account.KeyFile : SftpPaths::defaultKeyFile(); !key.isEmpty()) {
        keyFile = QFile::encodeName(key);
        curl_easy_setopt(curl, CURLOPT_SSH_PRIVATE_KEYFILE, keyFile.constData());
        curl_easy_setopt(curl, CURLOPT_KEYPASSWD, password.constData());
        methods |= CURLSSH_AUTH_PUBLICKEY;
    }
    curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, methods);
    // SFTP uploads name the full remote path instead of walking folders, so libcurl is told to
    // make missing folders on the way.
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
}

// Example: folder "a b/c" gives baseUrl + "/a%20b/c/"; empty parts are skipped, so "" gives
// baseUrl + "/". The trailing slash makes libcurl treat the URL as a folder and list it.
QByteArray FtpSession::Private::folderUrl(const QString &folder) const
{
    QByteArray url = baseUrl + '/';
    for (const QString &part : folder.split(u'/', Qt::SkipEmptyParts))
        url += QUrl::toPercentEncoding(part) + '/';
    return url;
}

// Looks only at header traffic, the commands and replies, never at file data. A chunk may hold
// several lines: each is split off, its CR dropped, and blanks skipped. Replies are logged and fed
// to receivedLine; our own commands are logged through maskedLine. libcurl requires 0 back.
int FtpSession::Private::debug(CURL *, curl_infotype type, char *data, size_t size, void *self)
{
    if (type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        return 0;
    auto *d = static_cast<Private *>(self);
    const QByteArray chunk(data, qsizetype(size));
    for (QByteArray line : chunk.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QString text = TextFile::decodeSuiteBytes(line);
        if (type == CURLINFO_HEADER_IN) {
            d->events.logLine(text);
            d->receivedLine(text);
        } else {
            d->events.logLine(FtpCommands::maskedLine(text));
        }
    }
    return 0;
}

// Every reply line becomes lastReply; the greeting collector reports once it says the greeting is
// complete.
void FtpSession::Private::receivedLine(const QString &line)
{
    lastReply = line;
    if (greeting.feed(line))
        events.greeting(greeting.greeting());
}

// A nonzero return stops the transfer with CURLE_ABORTED_BY_CALLBACK, which perform reports as
// aborted. Progress is throttled: with size 1000, a count of 1000 is passed on at once, a count of
// 500 only when 40 ms have passed, and a repeated count never.
int FtpSession::Private::xferInfo(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t ulnow)
{
    auto *d = static_cast<Private *>(self);
    if (d->abort.load())
        return 1;
    if (d->uploading && ulnow != d->reported
        && (ulnow == d->size || d->sinceReport.elapsed() >= ProgressIntervalMs)) {
        d->reported = ulnow;
        d->sinceReport.restart();
        d->events.progress(ulnow, d->size);
    }
    return 0;
}

// From disk, the digest sees exactly the bytes handed to libcurl; a read error aborts the
// transfer. From memory, bytes are copied from position on. Returning 0 at the end tells libcurl
// the upload is complete.
size_t FtpSession::Private::read(char *buffer, size_t size, size_t count, void *self)
{
    auto *d = static_cast<Private *>(self);
    const qint64 wanted = qint64(size * count);
    if (d->fromFile) {
        const qint64 got = d->file.read(buffer, wanted);
        if (got < 0)
            return CURL_READFUNC_ABORT;
        d->digest.addData(QByteArrayView(buffer, got));
        return size_t(got);
    }
    const qint64 got = std::min(wanted, d->memory.size() - d->position);
    std::memcpy(buffer, d->memory.constData() + d->position, size_t(got));
    d->position += got;
    return size_t(got);
}

// Checks the host, start folder and key file before any libcurl handle is made, so a bad account
// fails with its own message; open() marks the session broken on any failure here.
Status FtpSession::Private::setUp()
{
    sftp = SftpPaths::isSftp(account.Server);
    const QString host = SftpPaths::hostName(account.Server);
    QUrl url;
    url.setScheme(sftp ? u"sftp"_s : u"ftp"_s);
    // StrictMode makes an unusable host name leave the URL invalid, which the next check catches.
    url.setHost(host, QUrl::StrictMode);
    url.setPort(account.Port);
    if (host.isEmpty() || !url.isValid() || url.host().isEmpty())
        return Status::failure(QCoreApplication::translate("FtpSession", "The FTP server \"%1\" is no valid host name.").arg(account.Server));
    if (!account.Dir.isEmpty() && FtpCommands::unsafeName(account.Dir))
        return Status::failure(QCoreApplication::translate("FtpSession", "The start folder holds a line break."));
    baseUrl = url.toEncoded();
    if (sftp && !account.KeyFile.isEmpty() && !QFileInfo(account.KeyFile).isReadable())
        return Status::failure(QCoreApplication::translate("FtpSession", "%1: the key file cannot be read.")
                                   .arg(account.KeyFile));
    if (sftp) {
        sftpRoot = SftpPaths::rootPath(account.Dir);
        baseUrl += SftpPaths::encoded(sftpRoot);
    }

    // If only one of the two is made, the destructor still frees whichever exists.
    curl = curl_easy_init();
    multi = curl_multi_init();
    if (!curl || !multi)
        return Status::failure(QCoreApplication::translate("FtpSession", "The FTP library could not start."));
    // Kept as members because libcurl only stores the pointers passed below.
    user = account.User.toUtf8();
    password = account.Password.toUtf8();
    // FTP is the only protocol allowed; setUpSftp replaces this for SFTP accounts.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    // Keeps libcurl from using signals for its timeouts, which it must not do when used from more
    // than one thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    // libcurl calls the debug function only in verbose mode, and that function is where replies
    // and the greeting are read.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &Private::debug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
    // Progress must be on for xferInfo to run, and xferInfo is also where the abort flag is
    // checked.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Private::xferInfo);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Private::read);
    curl_easy_setopt(curl, CURLOPT_READDATA, this);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Private::write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
    // Paths are sent as they stand: the session walks the folders itself.
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    // The receive buffer, used for listings.
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, long(options.bufferSize));
    // The setting is the least: a server reads what one write gives it, so few large writes
    // spare it (and us) most of the per-call work on a fast line.
    curl_easy_setopt(curl, CURLOPT_UPLOAD_BUFFERSIZE, long(std::max(options.bufferSize, MinUploadBuffer)));
    // ASCII mode only for FTP accounts not marked Binary; SFTP always sends bytes as they are.
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, account.Binary || sftp ? 0L : 1L);
    if (sftp)
        setUpSftp();
    else if (options.tls) {
        // TLS is required on both control and data connections, with the server's certificate and
        // host name checked.
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.caFile.isEmpty()) {
            caFile = QFile::encodeName(options.caFile);
            curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
        }
    }

    // No proxy from the environment: only the account decides.
    static const char *const schemes[] = {"socks4", "socks4a", "socks5h"};
    // SocksType 1 to 3 picks schemes[0] to schemes[2]; example: 3 gives socks5h, where the proxy
    // resolves host names. Any other value, or UseProxy off, leaves proxyUrl empty.
    if (account.UseProxy && account.SocksType >= 1 && account.SocksType <= 3) {
        QUrl proxy;
        proxy.setScheme(QString::fromLatin1(schemes[account.SocksType - 1]));
        proxy.setHost(account.ProxyServer.trimmed(), QUrl::StrictMode);
        proxy.setPort(account.SocksPort);
        if (!proxy.isValid() || proxy.host().isEmpty())
            return Status::failure(QCoreApplication::translate("FtpSession", "The proxy \"%1\" is no valid host name.").arg(account.ProxyServer));
        proxyUrl = proxy.toEncoded();
        if (account.UseProxyLogin) {
            proxyUser = account.ProxyUser.toUtf8();
            proxyPassword = account.ProxyPass.toUtf8();
            curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxyUser.constData());
            curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxyPassword.constData());
        }
    }
    // An empty proxy string turns the proxy off in libcurl, including any set in the environment.
    curl_easy_setopt(curl, CURLOPT_PROXY, proxyUrl.constData());
    return {};
}

// True when the transfer goes on at once, without a wait: libcurl watches no socket at all
// when its next step is one it takes on its own (opening the data connection after the
// passive reply), and a wait would then last the whole poll time, for every file. A few
// turns in a row at most: a step that needs time (a name look-up) waits as usual.
bool FtpSession::Private::waitingOnNoSocket(int &spins)
{
    constexpr int MaxSpins = 4;
    fd_set read, write, error;
    FD_ZERO(&read);
    FD_ZERO(&write);
    FD_ZERO(&error);
    int highest = -1;
    // A watched socket (highest at 0 or more) means a normal wait is due; example: after a passive
    // reply no socket is watched, so four turns run without waiting and the fifth waits again.
    if (curl_multi_fdset(multi, &read, &write, &error, &highest) != CURLM_OK || highest >= 0 || spins >= MaxSpins) {
        spins = 0;
        return false;
    }
    ++spins;
    return true;
}

// Drives one transfer on the multi handle to its end, waiting at most PollMs between steps.
// Afterwards the handle leaves the multi and the quote lists are unset, because the CommandList
// objects they point into die when the caller returns.
Status FtpSession::Private::perform(const QString &what)
{
    errorBuffer[0] = 0;
    CURLcode code = CURLE_OK;
    curl_multi_add_handle(multi, curl);
    int spins = 0;
    for (int running = 1; running;) {
        if (const CURLMcode failed = curl_multi_perform(multi, &running); failed != CURLM_OK) {
            // A failure of the multi handle itself ends the loop with a failing code and its own
            // text in errorBuffer.
            code = CURLE_OUT_OF_MEMORY;
            std::snprintf(errorBuffer, sizeof errorBuffer, "%s", curl_multi_strerror(failed));
            break;
        }
        if (running && !waitingOnNoSocket(spins))
            curl_multi_poll(multi, nullptr, 0, PollMs, nullptr);
    }
    int left = 0;
    // Takes the result libcurl recorded for this handle; with no such message the code stays as
    // set above.
    while (CURLMsg *message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
            code = message->data.result;
    curl_multi_remove_handle(multi, curl);
    uploading = false;
    curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    if (code == CURLE_OK)
        return {};
    // Every failure marks the session broken; the callers that can tell a usable connection clear
    // it again.
    broken = true;
    // Only an abort asked for through the shared flag gets the short aborted text.
    if (code == CURLE_ABORTED_BY_CALLBACK && abort.load())
        return Status::failure(QCoreApplication::translate("FtpSession", "%1: aborted.").arg(what));
    QString reason = errorBuffer[0] ? QString::fromUtf8(errorBuffer) : QString::fromUtf8(curl_easy_strerror(code));
    // The server's own words tell the user more than the library's summary.
    if (!lastReply.isEmpty() && !lastReply.startsWith(u'2') && !lastReply.startsWith(u'1'))
        reason += u" ("_s + lastReply + u')';
    events.logLine(what + u": "_s + reason);
    return Status::failure(what + u": "_s + reason);
}

FtpSession::FtpSession(const TFTPInfo &account, const FtpConnectOptions &options, Events &events,
                       const std::atomic_bool &abort)
    : d(std::make_unique<Private>(account, options, events, abort))
{
}

// perform always removes the easy handle from the multi, so each handle is freed on its own here.
FtpSession::~FtpSession()
{
    if (d->curl)
        curl_easy_cleanup(d->curl);
    if (d->multi)
        curl_multi_cleanup(d->multi);   // says QUIT on the connection it keeps
}

bool FtpSession::aborted() const { return d->abort.load(); }

HostKeyCheck FtpSession::hostKey() const { return d->hostKey; }

// setUp, then a body-less request to the start URL that logs in; FTP enters the start folder with
// a CWD quote command, while SFTP has it in the URL. A 550 there, or a refused SFTP host key, gets
// a message telling the user what to do.
Status FtpSession::open()
{
    if (Status ready = d->setUp(); !ready) {
        d->broken = true;
        return ready;
    }
    // Log-in, PWD (libcurl asks it after every log-in), then the start folder.
    const CommandList start(d->account.Dir.isEmpty() || d->sftp ? QStringList() : QStringList{u"CWD "_s + d->account.Dir});
    curl_easy_setopt(d->curl, CURLOPT_URL, (d->baseUrl + '/').constData());
    // No file is fetched: the request only logs in and runs the start commands.
    curl_easy_setopt(d->curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(d->curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(d->curl, CURLOPT_QUOTE, start.get());
    // The session stands in the start folder, where each folder walk begins.
    d->remote = {};
    const Status opened = d->perform(d->account.Server);
    if (!opened && !d->sftp && !d->account.Dir.isEmpty() && d->lastReply.startsWith(u"550"_s) && !d->abort.load())
        return Status::failure(QCoreApplication::translate("FtpSession", "%1: the start folder \"%2\" cannot be entered "
                                                          "(the server says: %3). Make it on the server, or correct "
                                                          "the account's folder.").arg(d->account.Server, d->account.Dir, d->lastReply));
    // FTP results and SFTP successes go back as they are; an SFTP failure is checked against the
    // host key first.
    if (opened || !d->sftp)
        return opened;
    const QString host = SftpPaths::hostName(d->account.Server);
    switch (d->hostKey.status) {
    case HostKeyCheck::Unknown:
        return Status::failure(QCoreApplication::translate("FtpSession",
            "%1: the server's host key is not known yet (%2). Compare this fingerprint with the one "
            "the server's owner gives before accepting it.").arg(host, d->hostKey.fingerprint));
    case HostKeyCheck::Changed:
        return Status::failure(QCoreApplication::translate("FtpSession",
            "%1: the server's host key has changed (now %2) and is refused. If the server was set up "
            "anew, remove its old key from %3.").arg(host, d->hostKey.fingerprint, SftpPaths::knownHostsFile()));
    default:
        return opened;
    }
}

// Picks the byte source, walks from the current remote folder to the item's folder, uploads, then
// runs chmod if the item has a mode. The returned facts describe the file on disk (its time, size
// and digest of its own bytes), not the prepared bytes that were sent.
Result<FileFacts> FtpSession::upload(const FtpUploadItem &item, const TDecoration &decoration)
{
    if (d->broken || !d->curl)
        return Result<FileFacts>::failure(closedText(item.name));
    if (FtpCommands::unsafeName(item.name)
        || (!item.dir.isEmpty() && FtpCommands::unsafeName(item.dir))
        || (!item.subDir.isEmpty() && FtpCommands::unsafeName(item.subDir)))
        return Result<FileFacts>::failure(
            QCoreApplication::translate("FtpSession", "%1: the name or folder holds a line break.").arg(item.path));

    FileFacts local;
    // Each branch takes the time before the bytes: a change while sending shows as a change
    // next time.
    d->fromFile = !OverProcs::needsPreparation(decoration, item.typeIndex);
    d->position = 0;
    d->digest.reset();
    if (d->fromFile) {
        d->file.setFileName(item.path);
        if (!d->file.open(QIODevice::ReadOnly))
            return Result<FileFacts>::failure(u"%1: %2"_s.arg(item.path, d->file.errorString()));
        // Time and size of the open file: one look at it, and surely the file being read.
        local.mtimeMs = d->file.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch();
        d->size = d->file.size();
        local.size = d->size;
    } else {
        // Prepared files are read whole; the time is taken before reading, as with the open file.
        local.mtimeMs = QFileInfo(item.path).lastModified().toMSecsSinceEpoch();
        Result<QByteArray> bytes = TextFile::readBytes(item.path);
        if (!bytes)
            return Result<FileFacts>::failure(u"%1: %2"_s.arg(item.path, bytes.error()));
        // The digest and size come from the raw file bytes, before preparation changes them.
        d->digest.addData(*bytes);
        local.size = bytes->size();
        const OverProcs::UploadBytes prepared = OverProcs::prepareUpload(*bytes, decoration, item.typeIndex);
        if (prepared.lossy)
            d->events.logLine(QCoreApplication::translate("FtpSession", "%1: characters that code page %2 cannot hold were sent as '?'.")
                                  .arg(item.name).arg(decoration.CodePage));
        d->memory = prepared.bytes;
        d->size = d->memory.size();
    }

    // FTP changes folders with quote commands from the folder the last upload left it in; SFTP
    // names the full path in the URL instead.
    const CommandList walk(d->sftp ? QStringList() : FtpCommands::folderWalk(d->remote, {item.dir, item.subDir}));
    const QString mode = FtpCommands::permission(item.chmod, item.typeIndex);
    const QString chmod = mode.isEmpty() ? QString()
                          : d->sftp ? u"chmod "_s + mode + u' ' + SftpPaths::quoted(d->sftpPath(item.remotePath()))
                                    : FtpCommands::chmodCommand(item.chmod, item.typeIndex, item.name);
    // The leading '*' tells libcurl to ignore a failure of this command, so a refused chmod does
    // not fail the upload.
    const CommandList after(chmod.isEmpty() ? QStringList() : QStringList{u'*' + chmod});
    // FTP needs only the name, as the walk has already entered the folder; SFTP gives the path
    // under the start folder.
    const QByteArray url = d->baseUrl + '/' + (d->sftp ? SftpPaths::encoded(item.remotePath())
                                                       : QUrl::toPercentEncoding(item.name));
    curl_easy_setopt(d->curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(d->curl, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(d->curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(d->curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(d->size));
    curl_easy_setopt(d->curl, CURLOPT_QUOTE, walk.get());
    curl_easy_setopt(d->curl, CURLOPT_POSTQUOTE, after.get());

    d->uploading = true;
    d->reported = -1;
    d->sinceReport.start();
    d->events.progress(0, d->size);
    const Status sent = d->perform(item.name);
    // When streamed, the file must have been read to its end; bytes left over mean it grew after
    // its size was taken.
    const bool wholeFile = !d->fromFile || d->file.atEnd();
    d->file.close();
    d->memory.clear();
    if (!sent)
        return sent;
    if (!wholeFile)
        return Result<FileFacts>::failure(QCoreApplication::translate("FtpSession", "%1: the file changed while it was sent.").arg(item.path));
    local.digest = d->digest.hex();
    d->events.progress(d->size, d->size);
    // The next walk starts from this folder; after a failure the session is broken and the value
    // no longer matters.
    d->remote = {item.dir, item.subDir};
    return local;
}

// FTP asks for MLSD first and falls back once to the default listing command when the server does
// not know it; SFTP lists directly. The walk back to the start folder comes first, since the
// folder URL is taken from there.
Result<QList<FtpListing::Entry>> FtpSession::list(const QString &folder)
{
    if (d->broken || !d->curl)
        return Result<QList<FtpListing::Entry>>::failure(closedText(folder));
    const QByteArray url = d->folderUrl(folder);
    for (bool mlsd = !d->sftp;; mlsd = false) {
        const CommandList back(d->sftp ? QStringList() : FtpCommands::folderWalk(d->remote, {}));
        QByteArray body;
        // Points write() at this round's buffer, and is cleared straight after so later transfers
        // drop their bytes.
        d->received = &body;
        curl_easy_setopt(d->curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(d->curl, CURLOPT_NOBODY, 0L);
        curl_easy_setopt(d->curl, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(d->curl, CURLOPT_CUSTOMREQUEST, mlsd ? "MLSD" : nullptr);
        curl_easy_setopt(d->curl, CURLOPT_QUOTE, back.get());
        const Status listed = d->perform(u"/"_s + folder);
        d->received = nullptr;
        // Cleared so that later uploads and removals are not sent as MLSD.
        curl_easy_setopt(d->curl, CURLOPT_CUSTOMREQUEST, nullptr);
        if (listed) {
            d->remote = {};
            return mlsd ? FtpListing::parseMlsd(body) : FtpListing::parseList(body);
        }
        // A server without MLSD says so with a 500-series reply on a working connection.
        const bool unknown = d->lastReply.startsWith(u"500"_s) || d->lastReply.startsWith(u"502"_s)
                             || d->lastReply.startsWith(u"504"_s);
        // The second round, without MLSD, always returns here or above, so at most two tries are
        // made.
        if (!mlsd || !unknown || d->abort.load())
            return listed;
        // The server only refused the command, so the connection is still usable; the walk back
        // has already reached the start folder.
        d->broken = false;
        d->remote = {};
    }
}

// FTP walks back to the start folder and sends DELE or RMD with the path taken from there; SFTP
// sends rm or rmdir with the quoted full path. The request fetches nothing, so only the quote
// commands run.
Status FtpSession::remove(const QString &path, bool folder)
{
    if (d->broken || !d->curl)
        return Status::failure(closedText(path));
    if (FtpCommands::unsafeName(path))
        return Status::failure(QCoreApplication::translate("FtpSession", "%1: the name holds a line break.").arg(path));
    QStringList commands;
    if (d->sftp)
        commands << (folder ? u"rmdir "_s : u"rm "_s) + SftpPaths::quoted(d->sftpPath(path));
    else
        commands << FtpCommands::folderWalk(d->remote, {}) << (folder ? u"RMD "_s : u"DELE "_s) + path;
    const CommandList quote(commands);
    curl_easy_setopt(d->curl, CURLOPT_URL, (d->baseUrl + '/').constData());
    curl_easy_setopt(d->curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(d->curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(d->curl, CURLOPT_QUOTE, quote.get());
    const Status removed = d->perform(path);
    // A refused DELE leaves the connection in the start folder and usable.
    if (!removed && d->lastReply.startsWith(u'5') && !d->abort.load())
        d->broken = false;
    // Either way the session is left in the start folder.
    d->remote = {};
    return removed;
}
