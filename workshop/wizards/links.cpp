// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/links.h"

#include "platform/IniFile.h"
#include "platform/ProgramDir.h"
#include "platform/TextFile.h"
#include "platform/UserState.h"
#include "text/tarvoStr.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Each attribute starts with a space, so pieces can be concatenated after the element name.
QString attr(const QString &name, const QString &value)
{
    return u" "_s + name + u"=\""_s + value + u"\""_s;
}

} // namespace

QString IdentityAttributes(const IdentityAnswers &i)
{
    QString out;
    if (!i.cssClass.isEmpty())
        out += attr(u"CLASS"_s, i.cssClass);
    if (!i.id.isEmpty()) {
        out += attr(u"ID"_s, i.id);
        // With idAsName the ID value is repeated as NAME.
        if (i.idAsName)
            out += attr(u"NAME"_s, i.id);
    }
    if (!i.title.isEmpty())
        out += attr(u"TITLE"_s, i.title);
    return out;
}

QString LinkOpenText(const LinkAnswers &a)
{
    QString text = u"<A"_s + IdentityAttributes(a.identity);
    if (!a.target.isEmpty())
        text += attr(u"TARGET"_s, a.target);
    // HREF comes last, joining scheme and address, and the link text follows the '>'; the closing
    // tag is not added here.
    return text + attr(u"HREF"_s, a.scheme + a.address) + u">"_s + a.text;
}

QString MakerSiteAddress()
{
    return u"http://weboria.example.org/"_s;
}

// Entries are read from the file UserStateFileToRead names but saved to UserStateFile's path.
// Blank lines are dropped, and a missing or unreadable file leaves the history empty.
AddressHistory::AddressHistory(const QString &fileName)
    : m_path(UserStateFile(fileName))
{
    const QString earlier = UserStateFileToRead(fileName);
    if (QFileInfo::exists(earlier)) {
        const auto lines = TextFile::readSuiteLines(earlier);
        if (lines)
            for (const QString &line : *lines)
                if (!line.isEmpty())
                    entries.append(line);
    }
}

void AddressHistory::add(const QString &text)
{
    // New text goes to the front, and the oldest entries are dropped beyond MaxEntries. A
    // duplicate, compared case-sensitively, is ignored and keeps its place rather than moving to
    // the front.
    if (text.isEmpty() || entries.contains(text, Qt::CaseSensitive))
        return;
    entries.prepend(text);
    while (entries.size() > MaxEntries)
        entries.removeLast();
}

// Appends at the end without trimming to MaxEntries.
void AddressHistory::append(const QString &text)
{
    if (!text.isEmpty() && !entries.contains(text, Qt::CaseSensitive))
        entries.append(text);
}

Status AddressHistory::save() const
{
    // The folder is created first so the write does not fail on a missing folder.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return TextFile::writeSuiteLines(m_path, entries);
}

PickedAddress SplitAddress(const QString &link)
{
    // The scheme ends after the slashes that follow it, so that scheme + rest gives back
    // the address whatever the length of the host name.
    const QString rest = StripUrlScheme(link);
    // The scheme is whatever StripUrlScheme removed from the front, so scheme + address always
    // gives back `link` exactly.
    return {link.left(link.size() - rest.size()), rest};
}

PickedAddress ReadPickedAddress(const QString &path)
{
    // A path without ".url" is returned whole as the address with an empty scheme. A shortcut's
    // URL key is read, falling back to MakerSiteAddress when it is absent.
    if (!path.endsWith(u".url"_s, Qt::CaseInsensitive))
        return {QString(), path};
    IniFile shortcut(path);
    const QString url = shortcut.readString(u"InternetShortcut"_s, u"URL"_s, MakerSiteAddress());
    return SplitAddress(url);
}
