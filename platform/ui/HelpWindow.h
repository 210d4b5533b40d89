// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTextBrowser;

// The help window: the HTML pages of one help folder with Contents, Back and Forward.
// Escape closes it; it deletes itself when closed.
class HelpWindow : public QWidget
{
public:
    HelpWindow(const QString &helpDir, QWidget *parent = nullptr);

    // Shows `page` (a file name in the help folder) and brings the window to the front.
    void showPage(const QString &page);
    QString currentPage() const;

private:
    QString m_helpDir;
    QTextBrowser *m_browser;
};
