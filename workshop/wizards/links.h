// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

// The attributes the link, object, font and block wizards share.
struct IdentityAnswers
{
    QString cssClass;
    QString id;
    bool idAsName = false;   // "Repeat as NAME"
    QString title;
};
// CLASS, ID, NAME (the ID again when asked) and TITLE, each when given.
QString IdentityAttributes(const IdentityAnswers &identity);

// The answers of the link wizard.
struct LinkAnswers
{
    QString scheme = QStringLiteral("http://");   // TypeBox
    QString address;                              // URLEd
    QString target;
    QString text;
    IdentityAnswers identity;
};
// "<A ... HREF="scheme+address">text"; the closing text is "</A>".
QString LinkOpenText(const LinkAnswers &answers);

// The maker's web-site address: the history's last entry and the address of a web
// shortcut without one.
QString MakerSiteAddress();

// A history of entered addresses: one entry a line in a file of the user's private state
// folder (read from ProgramDir()/init/ when the user has none yet).
class AddressHistory
{
public:
    static constexpr int MaxEntries = 20;

    // "lasturi.dat", "lastobj.dat" or "lastplug.dat"; a missing file leaves it empty.
    explicit AddressHistory(const QString &fileName);
    QStringList entries;
    // Puts `text` at the top unless an entry equals it exactly; keeps at most 20 entries.
    void add(const QString &text);
    // Appends `text` when it is not empty and not in the list yet.
    void append(const QString &text);
    Status save() const;
    QString path() const { return m_path; }

private:
    QString m_path;
};

// The address picker's reading of a chosen file: the scheme and the rest.
struct PickedAddress
{
    QString scheme;
    QString address;
};
// A web shortcut (".url", any case) gives its URL split into scheme and rest (the maker's
// address when the key is missing); any other file gives its full path and no scheme.
PickedAddress ReadPickedAddress(const QString &path);
// A link chosen in the project: the scheme part (empty for a relative link) and the rest.
PickedAddress SplitAddress(const QString &link);
