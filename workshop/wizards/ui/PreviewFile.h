// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QUrl;
class QWidget;

// The sample page a wizard's "Browse results in" shows: one temporary file with a unique
// name, rewritten for each preview and removed when the owner (the wizard) goes away.
class PreviewFile
{
public:
    PreviewFile() = default;
    ~PreviewFile();
    PreviewFile(const PreviewFile &) = delete;
    PreviewFile &operator=(const PreviewFile &) = delete;

    // Writes `html` and shows it in the page view (modal). False when the file cannot be
    // written.
    bool show(const QString &html, QWidget *parent);
    QString path() const { return m_path; }

    // The view that shows a sample page. The workshop hands in its web view, so that the
    // wizards link no browser engine; without one, a text browser shows the page.
    using PageViewMaker = QWidget *(*)(const QUrl &page, QWidget *parent);
    static void setPageViewMaker(PageViewMaker maker);

private:
    QString m_path;
};
