// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

// The links of a page as an HTML5 parser reads it: text in comments, scripts and escaped code
// samples is never taken for a link. Input is UTF-8; places are line and column from 1
// (columns count characters).
namespace HtmlLinks {

struct Link
{
    QString target;   // entities decoded
    int line;
    int column;
};

struct Page
{
    QList<Link> links;         // in text order
    QSet<QString> anchors;     // the id of any element and the name of A elements
};

// href and src of every element, srcset, object data, background, poster,
// <meta http-equiv="refresh"> targets, and url()/@import in style attributes and <style>.
Page readHtml(const QByteArray &utf8);
// url() and @import of a style sheet; comments are skipped.
QList<Link> readCss(const QByteArray &utf8);

} // namespace HtmlLinks
