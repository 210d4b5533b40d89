// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Asker;
class PreviewTempFiles;
class TProject;
class TSysUser;

// The page the preview shows (the active editor page).
class PreviewPage
{
public:
    virtual ~PreviewPage() = default;
    virtual QString fileName() const = 0;   // empty for a new page
    virtual int unitIndex() const = 0;      // -1 outside the project
    virtual int rootIndex() const = 0;
    virtual bool isModified() const = 0;
    virtual QString text() const = 0;
    // Writes the page to its file with the preview flag (SavePage(editor, true)): the page
    // stays modified and its opening copy keeps the earlier text. False on failure (told).
    virtual bool writeForPreview() = 0;
    virtual void setCheckStamp(double days) = 0;
};

// What the preview needs from the main window.
class PreviewHost
{
public:
    virtual ~PreviewHost() = default;
    virtual PreviewPage *activePage() const = 0;   // null without pages
    virtual TProject *project() const = 0;         // null without a project
    virtual void setSkipChangeCheck() = 0;         // SkipChangeCheck of the main window
    // "&Send file..." for the active page; false when it failed or is not available.
    virtual bool canSendFile() const { return false; }
    virtual bool sendFile() { return false; }
    // The internal browsing window: made when missing, restored, shown, sent to `address`.
    // False when it cannot be made.
    virtual bool showInBrowsingWindow(const QString &address) = 0;
    virtual void addMessage(const QString &text) = 0;
};

enum class PreviewBrowser { Netscape, MSIE, Other1, Other2 };

// The four commands of the "&View" menu and `BrowseTB`: "&Netscape", "&MSIE", "Other&1",
// "Other&2".
class PreviewCommand
{
public:
    PreviewCommand(PreviewHost &host, Asker &asker, const TSysUser &settings, PreviewTempFiles &temp)
        : m_host(host), m_asker(asker), m_settings(settings), m_temp(temp)
    {
    }

    // Nothing happens without a page. The address shown is the unit's web address in live
    // web mode for an uploadable project file (sent first), else the page's file; a new
    // page without a file is shown from a private temporary file. When the command has no
    // browser, or its browser cannot be started, the user is told why and offered the
    // internal browsing window instead.
    void run(PreviewBrowser browser);

    // The address to show and whether the file is to be sent first; `why` tells why live
    // web mode falls back to the local file (empty otherwise).
    struct Address
    {
        QString address;
        bool send = false;
        QString why;
    };
    Address address(const PreviewPage &page) const;

    // The program of an outside browser command (empty for the browsing window).
    QString program(PreviewBrowser browser) const;

private:
    // The browsing window shows `shown` (a file or an address); its failure is told.
    void showInside(const QString &shown);

    PreviewHost &m_host;
    Asker &m_asker;
    const TSysUser &m_settings;
    PreviewTempFiles &m_temp;
};

inline constexpr char16_t BrowsingWindowFailed[] =
    u"Error on OLE connect to Microsoft Internet Explorer\nInternet Explorer version 4.0 or higer requried!";
