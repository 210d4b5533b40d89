// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Desktop.h"

#include "platform/Asker.h"
#include "platform/ProgramDir.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"
#include "platform/ui/HelpWindow.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace Desktop {

namespace {

// Ends in a slash, so page names are appended directly: "topic7.html" becomes the help folder's
// topic7.html.
QString helpDir()
{
    return ProgramDirFile(u"help/"_s);
}

// The program's one help window, made on first use.
HelpWindow *helpWindow(QWidget *parent)
{
    // The QPointer turns null once the window deletes itself on close, so the next call builds a
    // new window; only the parent passed on that call is used.
    static QPointer<HelpWindow> window;
    if (!window)
        window = new HelpWindow(helpDir(), parent);
    return window;
}

bool showHelpPage(const QString &page, QWidget *parent)
{
    const bool exists = QFileInfo::exists(helpDir() + page);
    // A page that is not installed falls back to the contents page.
    const QString shown = exists ? page : u"index.html"_s;
    HelpWindow *window = helpWindow(parent);
    window->showPage(shown);
    // True only when the page actually shown exists, so false when index.html is missing as well.
    return QFileInfo::exists(helpDir() + shown);
}

// The page of a keyword in keywords.txt ("keyword=topicN.html" or "keyword=N"), or empty.
QString keywordPage(const QString &keyword)
{
    const Result<QStringList> lines = TextFile::readSuiteLines(helpDir() + u"keywords.txt"_s);
    if (!lines)
        return {};
    for (const QString &line : *lines) {
        const qsizetype eq = line.indexOf(u'=');
        // Skips lines with no '=' or with '=' first; names are compared trimmed and
        // case-insensitively, and the first matching line decides.
        if (eq <= 0 || line.left(eq).trimmed().compare(keyword.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        QString page = line.mid(eq + 1).trimmed();
        bool isNumber = false;
        // A bare number such as "12" becomes "topic12.html".
        page.toInt(&isNumber);
        if (isNumber)
            page = u"topic%1.html"_s.arg(page);
        // Only pages of the help folder itself.
        if (page.contains(u'/') || page.contains(u'\\') || page.startsWith(u'.'))
            return {};
        return page;
    }
    return {};
}

} // namespace

bool ShellOpen(const QString &fileName, Asker &asker)
{
    const QFileInfo info(fileName);
    QString error;
    // The checks run in order: empty or missing name, then unreadable file, then no program that
    // opens it; only the first failure is reported.
    if (fileName.isEmpty() || !info.exists())
        error = Shell::notFoundText(fileName);
    else if (!info.isReadable())
        error = Shell::accessErrorText(fileName);
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())))
        error = Shell::systemErrorText(fileName, QCoreApplication::translate("Shell", "no program opens this kind of file"));
    if (error.isEmpty())
        return true;
    asker.error(error);
    return false;
}

bool OpenUrl(const QString &url)
{
    // Tolerant mode accepts loosely written addresses instead of rejecting them.
    return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void ShowHelpTopic(int topic, QWidget *parent)
{
    showHelpPage(u"topic%1.html"_s.arg(topic), parent);
}

void ShowHelpContents(QWidget *parent)
{
    showHelpPage(u"index.html"_s, parent);
}

bool HelpKeyword(const QString &keyword, QWidget *parent)
{
    const QString page = keywordPage(keyword);
    // An unknown keyword opens the contents page; false only when the page shown is not installed.
    return showHelpPage(page.isEmpty() ? u"index.html"_s : page, parent);
}

} // namespace Desktop
