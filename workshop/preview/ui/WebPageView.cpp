// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preview/ui/WebPageView.h"

#include <QUrl>
#include <QWebEngineView>

QWidget *NewWebPageView(const QUrl &page, QWidget *parent)
{
    auto *view = new QWebEngineView(parent);
    view->setUrl(page);
    return view;
}
