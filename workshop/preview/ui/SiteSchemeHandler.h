// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

// Serves SiteScheme addresses to the browsing window: GET only, read-only, only files
// beneath the folders allowed so far. The scheme itself is registered when the program
// starts, before any QApplication exists, as Qt WebEngine requires.
class SiteSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    // The handler of `profile`, installed on first use; it lives as long as the profile.
    static SiteSchemeHandler &of(QWebEngineProfile &profile);

    void allow(const QString &folder);
    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    explicit SiteSchemeHandler(QObject *parent) : QWebEngineUrlSchemeHandler(parent) {}

    QStringList m_folders;
};
