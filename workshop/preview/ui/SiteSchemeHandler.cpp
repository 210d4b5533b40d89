// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preview/ui/SiteSchemeHandler.h"

#include "workshop/preview/SiteScheme.h"

#include <QFile>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace {

// Runs before main(): schemes must be known before the web engine starts. NoAccessAllowed
// makes each page an origin of its own, as data: pages are: its pictures, style sheets and
// frames load, but its scripts can read none of them (nor local files).
void registerSiteScheme()
{
    QWebEngineUrlScheme scheme(SiteScheme::Name);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::NoAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}
Q_CONSTRUCTOR_FUNCTION(registerSiteScheme)

} // namespace

SiteSchemeHandler &SiteSchemeHandler::of(QWebEngineProfile &profile)
{
    // The profile hands out its handlers as const; this one is ours to change.
    auto *installed = qobject_cast<const SiteSchemeHandler *>(profile.urlSchemeHandler(SiteScheme::Name));
    if (installed)
        return *const_cast<SiteSchemeHandler *>(installed);
    auto *handler = new SiteSchemeHandler(&profile);
    profile.installUrlSchemeHandler(SiteScheme::Name, handler);
    return *handler;
}

void SiteSchemeHandler::allow(const QString &folder)
{
    if (!folder.isEmpty() && !m_folders.contains(folder))
        m_folders.append(folder);
}

void SiteSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    if (job->requestMethod() != QByteArrayLiteral("GET")) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QString path = SiteScheme::fileFor(job->requestUrl(), m_folders);
    auto *file = path.isEmpty() ? nullptr : new QFile(path, job);
    if (!file || !file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    job->reply(SiteScheme::mimeTypeOf(path), file);
}
