// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ExternalLinks.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QUrl>

#include <deque>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace ExternalLinks {

namespace {

struct ExternalLinksText
{
    Q_DECLARE_TR_FUNCTIONS(ExternalLinks)
};

// The body of a GET is not wanted: the first bytes end the transfer.
size_t dropBody(char *, size_t, size_t, void *)
{
    // Returning fewer bytes than curl hands over makes curl end the transfer with
    // CURLE_WRITE_ERROR, which finished() still takes as an answer when a status arrived.
    return 0;
}

struct Transfer
{
    QString url;
    QString host;
    bool get = false;   // HEAD was refused: asking again with GET
    CURL *easy = nullptr;
    QByteArray urlBytes;
};

class Session
{
    // Named as the translation tools name a class in a namespace.
    Q_DECLARE_TR_FUNCTIONS(ExternalLinks::Session)

public:
    // Limits and progress are kept by reference, so they must outlive the session; check() builds
    // it as a temporary within the call.
    Session(const Limits &limits, const std::function<bool(int, int)> &progress)
        : m_limits(limits), m_progress(progress), m_multi(curl_multi_init())
    {
    }
    // Transfers still running here are those left when progress stopped the loop.
    ~Session()
    {
        for (auto &[easy, transfer] : m_running) {
            curl_multi_remove_handle(m_multi, easy);
            curl_easy_cleanup(easy);
        }
        curl_multi_cleanup(m_multi);
    }

    QHash<QString, Outcome> run(const QStringList &urls)
    {
        for (const QString &url : urls) {
            if (m_outcomes.contains(url))
                continue;
            // The default Outcome is a placeholder that makes repeated addresses count once; an
            // address never finished keeps its Unreachable state with no reason.
            m_outcomes.insert(url, {});
            m_waiting.push_back(Transfer{url, QUrl(url).host().toLower(), false, nullptr, url.toUtf8()});
        }
        m_total = int(m_waiting.size());
        startWaiting();
        // Each round lets curl work, then collects finished transfers, reports progress, and fills
        // freed slots. It then waits up to 200 ms, which bounds how long progress goes unheard.
        while (!m_running.empty()) {
            int active = 0;
            curl_multi_perform(m_multi, &active);
            while (CURLMsg *message = curl_multi_info_read(m_multi, &active)) {
                if (message->msg == CURLMSG_DONE)
                    finished(message->easy_handle, message->data.result);
            }
            // Stopping leaves transfers in m_running; the destructor removes and frees them.
            if (m_progress && !m_progress(m_done, m_total))
                break;
            startWaiting();
            if (!m_running.empty())
                curl_multi_poll(m_multi, nullptr, 0, 200, nullptr);
        }
        return m_outcomes;
    }

private:
    void startWaiting()
    {
        // The queue keeps its order. An address whose host is at its limit is passed over and
        // stays waiting, and the walk ends once `total` run. With perHost 2, three addresses on
        // one host and one on another start as two, then the other host's, then the third later.
        for (auto it = m_waiting.begin(); it != m_waiting.end() && int(m_running.size()) < m_limits.total;) {
            if (m_perHost[it->host] >= m_limits.perHost) {
                ++it;
                continue;
            }
            start(std::move(*it));
            it = m_waiting.erase(it);
        }
    }

    void start(Transfer transfer)
    {
        CURL *easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, transfer.urlBytes.constData());
        // Only http and https are allowed, for redirect targets too. NOSIGNAL keeps curl from
        // using signals for its timeouts.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(m_limits.maxRedirects));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(m_limits.timeoutMs));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Weboria link check");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, dropBody);
        if (transfer.get)
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        else
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        transfer.easy = easy;
        // finished() lowers this count before a retry calls start() again, so a retry leaves the
        // host's count unchanged.
        ++m_perHost[transfer.host];
        m_running.emplace(easy, std::move(transfer));
        curl_multi_add_handle(m_multi, easy);
    }

    void finished(CURL *easy, CURLcode code)
    {
        // Extracting the node frees this handle's slot in m_running before a retry adds the same
        // transfer under a new handle.
        auto node = m_running.extract(easy);
        Transfer &transfer = node.mapped();
        --m_perHost[transfer.host];
        long status = 0;
        long redirects = 0;
        char *effective = nullptr;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_COUNT, &redirects);
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective);
        // The effective URL is copied before the handle is cleaned up, since the string belongs to
        // the handle.
        const QString finalUrl = effective ? QString::fromUtf8(effective) : transfer.url;
        curl_multi_remove_handle(m_multi, easy);
        curl_easy_cleanup(easy);

        // Servers that refuse or botch HEAD often answer GET well; a host that cannot be
        // reached or does not answer in time is not asked twice.
        const bool answered = status > 0 && (code == CURLE_OK || code == CURLE_WRITE_ERROR);
        const bool botched = code == CURLE_GOT_NOTHING || code == CURLE_WEIRD_SERVER_REPLY || code == CURLE_RECV_ERROR;
        // Only a HEAD is retried, and only once. For example, HEAD answered 405 becomes a GET, and
        // a GET answered 404 becomes Broken with reason "404".
        if (!transfer.get && ((answered && status >= 400) || botched)) {
            transfer.get = true;
            start(std::move(transfer));
            return;
        }
        Outcome &outcome = m_outcomes[transfer.url];
        outcome.status = status;
        outcome.finalUrl = finalUrl;
        if (!answered) {
            outcome.state = Outcome::State::Unreachable;
            outcome.reason = code == CURLE_OPERATION_TIMEDOUT ? ExternalLinksText::tr("no answer in time")
                                                               : QString::fromUtf8(curl_easy_strerror(code));
        } else if (status >= 400) {
            outcome.state = Outcome::State::Broken;
            outcome.reason = QString::number(status);
        } else if (redirects > 0 && finalUrl != transfer.url) {
            outcome.state = Outcome::State::Redirected;
        } else {
            outcome.state = Outcome::State::Ok;
        }
        // Only final outcomes are counted, so a retried address adds one to done, not two.
        ++m_done;
    }

    const Limits &m_limits;
    const std::function<bool(int, int)> &m_progress;
    CURLM *m_multi;
    std::deque<Transfer> m_waiting;
    std::map<CURL *, Transfer> m_running;
    std::map<QString, int> m_perHost;
    QHash<QString, Outcome> m_outcomes;
    int m_total = 0;
    int m_done = 0;
};

} // namespace

QHash<QString, Outcome> check(const QStringList &urls, const Limits &limits,
                              const std::function<bool(int, int)> &progress)
{
    // The fragment is cut off so "page#a" and "page#b" share one request; afterwards each URL as
    // given gets its address's outcome.
    const auto address = [](const QString &url) { return url.section(u'#', 0, 0); };
    QStringList addresses;
    for (const QString &url : urls)
        addresses.append(address(url));
    QHash<QString, Outcome> outcomes = Session(limits, progress).run(addresses);
    for (const QString &url : urls)
        outcomes.insert(url, outcomes.value(address(url)));
    return outcomes;
}

} // namespace ExternalLinks
