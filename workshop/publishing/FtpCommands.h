// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The protocol rules of an upload, free of any connection: which commands move the session
// to a file's folder, which permission a file gets, what of the server's log-in message is
// shown, and how a logged line hides a password.
namespace FtpCommands {

// The folder a connection stands in, relative to the account's start folder.
struct RemoteFolder
{
    QString dir;
    QString subDir;
};

// The commands that take a connection from `from` to `to`, in the order they are sent.
// An "MKD" whose failure is to be ignored starts with '*' (libcurl's quote syntax).
QStringList folderWalk(const RemoteFolder &from, const RemoteFolder &to);

// The permission of a file: its Chmod when that is a decimal number from 0 to 777 (sent as
// written), "755" for a Perl script (type 5) without one, else empty.
QString permission(const QString &chmod, int typeIndex);
// The raw command that sets it ("SITE chmod 755 name"), empty without a permission.
QString chmodCommand(const QString &chmod, int typeIndex, const QString &name);

// A name that cannot go into a command line: empty, or holding a line break or another
// control character.
bool unsafeName(const QString &name);

// The line as it may appear in a log: a "PASS" command loses its argument.
QString maskedLine(const QString &line);

// Collects the part of the server's log-in reply (lines starting "230") that follows the
// marker line "-</H|W\>-". Fed every line received; the first line of another reply after
// the log-in ends the collection.
class GreetingCollector
{
public:
    static constexpr char16_t Marker[] = u"-</H|W\\>-";

    // True when this line ends the collection with a greeting to show (greeting()).
    bool feed(const QString &line);
    QString greeting() const { return m_text; }

private:
    enum class State { Waiting, InLogin, Collecting, Done };
    State m_state = State::Waiting;
    QString m_text;
};

} // namespace FtpCommands
