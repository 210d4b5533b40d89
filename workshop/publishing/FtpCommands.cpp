// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/FtpCommands.h"

using namespace Qt::StringLiterals;

namespace FtpCommands {

namespace {

// An empty name is no folder level, so nothing is sent. The '*' keeps a failing MKD (the folder
// exists) from stopping the walk before CWD.
void enter(QStringList &commands, const QString &folder)
{
    if (folder.isEmpty())
        return;
    commands << u"*MKD "_s + folder << u"CWD "_s + folder;
}

bool allDigits(const QString &text)
{
    // Empty text counts as not a number.
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

// A connection stands at most two levels down, so leaving takes one CDUP per non-empty level.
// {a,b}→{c,""} gives CDUP, CDUP, *MKD c, CWD c. {a,b}→{a,d} gives CDUP, *MKD d, CWD d.
QStringList folderWalk(const RemoteFolder &from, const RemoteFolder &to)
{
    QStringList commands;
    if (to.dir != from.dir) {
        if (!from.dir.isEmpty())
            commands << u"CDUP"_s;
        if (!from.subDir.isEmpty())
            commands << u"CDUP"_s;
        enter(commands, to.dir);
        enter(commands, to.subDir);
    } else if (to.subDir != from.subDir) {
        if (!from.subDir.isEmpty())
            commands << u"CDUP"_s;
        enter(commands, to.subDir);
    }
    return commands;
}

QString permission(const QString &chmod, int typeIndex)
{
    if (chmod.isEmpty())
        return typeIndex == 5 ? u"755"_s : QString();
    // Only digits: the text goes into a command line as written.
    if (!allDigits(chmod) || chmod.size() > 6 || chmod.toInt() > 777)
        return {};
    return chmod;
}

QString chmodCommand(const QString &chmod, int typeIndex, const QString &name)
{
    const QString mode = permission(chmod, typeIndex);
    return mode.isEmpty() ? QString() : u"SITE chmod "_s + mode + u' ' + name;
}

bool unsafeName(const QString &name)
{
    if (name.isEmpty())
        return true;
    for (QChar c : name)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            return true;
    return false;
}

QString maskedLine(const QString &line)
{
    // "PASS" in any case, followed by the end or a space, is masked: "pass secret" becomes "PASS
    // ***", but "PASSIVE" stays.
    if (line.size() >= 4 && line.left(4).compare(u"PASS"_s, Qt::CaseInsensitive) == 0
        && (line.size() == 4 || line.at(4) == u' '))
        return u"PASS ***"_s;
    return line;
}

bool GreetingCollector::feed(const QString &line)
{
    // Once done, every further line returns false and the greeting stays fixed.
    if (m_state == State::Done)
        return false;
    const bool login = line.startsWith(u"230"_s);
    const bool marker = line.contains(QStringView(Marker));
    if (!login) {
        // The log-in reply is over once another reply follows it; lines before it (the
        // server's welcome, the answer to USER) do not count.
        if (m_state == State::Waiting)
            return false;
        m_state = State::Done;
        return !m_text.isEmpty();
    }
    // A 230 line holding the marker starts collecting but is not itself kept. Trace: "230-Hi",
    // "230-x -</H|W\>-", "230-A", "230 End", "250 ok". This goes InLogin, then Collecting,
    // collects "230-A\n230 End", and the 250 line returns true.
    if (marker) {
        if (m_state != State::Collecting)
            m_state = State::Collecting;
        return false;
    }
    if (m_state == State::Collecting)
        m_text += m_text.isEmpty() ? line : u'\n' + line;
    else
        m_state = State::InLogin;
    return false;
}

} // namespace FtpCommands
