// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWebEngineSettings>
#include <QWebEngineView>

// Pages previewed from disk run their scripts, which are the site's own or anyone's: those
// scripts may not read other local files or send local content to remote addresses. The
// page's own pictures and style sheets still load.
inline void restrictLocalPageScripts(QWebEngineView &view)
{
    QWebEngineSettings *settings = view.settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
}
