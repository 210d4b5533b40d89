// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preview/ui/WebPageView.h"

#include "workshop/preview/ui/PreviewSafety.h"

#include <QUrl>
#include <QWebEngineView>

QWidget *NewWebPageView(const QUrl &page, QWidget *parent)
{
    auto *view = new QWebEngineView(parent);
    // Script limits go on before setUrl, so the first load of the page already runs under them.
    restrictLocalPageScripts(*view);
    view->setUrl(page);
    return view;
}
