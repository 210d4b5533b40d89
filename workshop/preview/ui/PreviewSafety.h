// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

// Pages previewed from disk run their scripts, which are the site's own or anyone's: those
// scripts may not read local files (XMLHttpRequest, fetch, beacons) nor send local content
// to remote addresses. The page's own pictures, style sheets, scripts and frames still load.
class LocalFileReadBlocker : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        using Info = QWebEngineUrlRequestInfo;
        const Info::ResourceType type = info.resourceType();
        const bool scriptRead = type == Info::ResourceTypeXhr || type == Info::ResourceTypePing
                                || type == Info::ResourceTypePrefetch
                                || type == Info::ResourceTypeServiceWorker
                                || type == Info::ResourceTypeSharedWorker
                                || type == Info::ResourceTypeWorker;
        if (scriptRead && info.requestUrl().isLocalFile())
            info.block(true);
    }
};

inline void restrictLocalPageScripts(QWebEngineView &view)
{
    view.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    view.page()->setUrlRequestInterceptor(new LocalFileReadBlocker(&view));
}
