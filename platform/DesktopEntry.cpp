// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopEntry.h"

#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace DesktopEntry {

namespace {

// Bounds how long a helper process may run before it is killed (runToolIfPresent) or given up on
// (desktopDir), so a hung tool cannot keep the caller waiting without end.
constexpr int ToolTimeoutMs = 15000;
// Group headers are compared with trimmed lines, so both constants include their brackets exactly
// as they appear in a file.
const QString EntryGroup = u"[Desktop Entry]"_s;
const QString DefaultsGroup = u"[Default Applications]"_s;

// Takes the string by value so the slash is appended to a copy; callers concatenate names directly
// onto the result, e.g. "/home/u/.config" becomes "/home/u/.config/" and then "mimeapps.list" is
// appended.
QString withSlash(QString dir)
{
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

// An unset variable and an empty one both fall back to the home folder plus `fallback`; a set
// value is used as it stands with only a trailing slash added, e.g. XDG_DATA_HOME unset and home
// /home/u give "/home/u/.local/share/".
QString xdgDir(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return withSlash(value.isEmpty() ? QDir::homePath() + fallback : value);
}

QString configHome()
{
    return xdgDir("XDG_CONFIG_HOME", u"/.config"_s);
}

// Runs a desktop tool when it is installed; the caches it refreshes are a convenience, so
// its absence or failure is not an error of ours.
void runToolIfPresent(const QString &tool, const QStringList &arguments)
{
    // findExecutable searches PATH; an empty result means the tool is not installed, and nothing
    // is run.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    QProcess process;
    // Standard error is forwarded to ours so the tool's messages stay visible, while standard
    // output is discarded so an unread pipe cannot stall the tool.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    // When the start fails nothing is waited for; a tool that outlives the timeout is killed; the
    // exit code is never inspected.
    if (process.waitForStarted() && !process.waitForFinished(ToolTimeoutMs))
        process.kill();
}

// String values of desktop files: backslash escapes for the characters a line cannot hold.
QString escapeValue(const QString &value)
{
    QString out;
    // Only a leading space becomes \s, since readers trim the start of a value; inner spaces stay
    // literal. Example: " a" followed by a backslash becomes \s, then a, then two backslashes.
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\')
            out += u"\\\\";
        else if (c == u'\n')
            out += u"\\n";
        else if (c == u'\r')
            out += u"\\r";
        else if (c == u'\t')
            out += u"\\t";
        else if (c == u' ' && i == 0)
            out += u"\\s";
        else
            out += c;
    }
    return out;
}

QString unescapeValue(QStringView value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        QChar c = value[i];
        // A backslash that is the last character is kept; any escape other than s, n, r and t
        // yields the escaped character itself, so two backslashes give one and a backslash before
        // ';' gives ';'. Example: backslash-s followed by "a" gives " a".
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            c = next == u's' ? QChar(u' ')
              : next == u'n' ? QChar(u'\n')
              : next == u'r' ? QChar(u'\r')
              : next == u't' ? QChar(u'\t')
                             : next;
        }
        out += c;
    }
    return out;
}

QString listValue(const QStringList &items)
{
    QString out;
    for (const QString &item : items)
        out += escapeValue(QString(item).replace(u';', u"\\;"_s)) + u';';
    return out;
}

QString quoteArgument(const QString &argument)
{
    static const QString reserved = u" \t\n\r\"'\\><~|&;$*?#()`="_s;
    // Percent signs are doubled in every argument first, because '%' starts a field code in Exec;
    // e.g. "50%" becomes "50%%".
    const QString text = QString(argument).replace(u'%', u"%%"_s);
    // An empty argument must be quoted, giving a pair of double quotes, or it would vanish when
    // the line is split into words.
    bool needsQuotes = text.isEmpty();
    // Any one reserved character forces quoting of the whole argument.
    for (QChar c : text)
        needsQuotes = needsQuotes || reserved.contains(c);
    if (!needsQuotes)
        return text;
    QString quoted = u"\""_s;
    for (QChar c : text) {
        // Inside double quotes only the double quote, backquote, dollar sign and backslash get a
        // backslash; e.g. /my dir/a"b becomes "/my dir/a\"b" with outer quotes.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

bool isPlainFileName(const QString &fileName, const QString &suffix)
{
    // Rejects an empty name and any name containing '/', so the result stays a single entry of the
    // target folder.
    return !fileName.isEmpty() && !fileName.contains(u'/') && fileName != u".."_s
           && fileName.endsWith(suffix);
}

bool isValidMimeType(const QString &type)
{
    // A lower-case type, one slash, then a subtype that may also hold upper case and '_';
    // "application/x-foo" matches, "Application/x" and "text/" do not. The anchors keep spaces and
    // extra slashes out of file names and mimeapps.list lines.
    static const QRegularExpression pattern(u"^[a-z0-9][a-z0-9.+-]*/[A-Za-z0-9][A-Za-z0-9.+_-]*$"_s);
    return pattern.match(type).hasMatch();
}

QStringList readLines(const QString &path)
{
    // A missing file reads as no lines, which callers treat as an empty document; an unreadable
    // file also yields no lines, and its error is not passed on.
    if (!QFileInfo::exists(path))
        return {};
    Result<QByteArray> bytes = TextFile::readBytes(path);
    return bytes ? TextFile::splitLines(QString::fromUtf8(*bytes)) : QStringList();
}

Status writeLines(const QString &path, const QStringList &lines)
{
    // The result of mkpath is ignored; only the write's Status is returned. Lines are joined with
    // '\n' and a final newline added, so {"a","b"} becomes "a\nb\n".
    QDir().mkpath(QFileInfo(path).absolutePath());
    return TextFile::writeBytes(path, (lines.join(u'\n') + u'\n').toUtf8());
}

// The range of lines [begin, end) of `group`'s keys, or begin == -1.
std::pair<qsizetype, qsizetype> groupRange(const QStringList &lines, const QString &group)
{
    // The first header equal to `group` wins, and scanning stops at the next line starting with
    // '['. Example: {"[A]","x=1","[B]","y=2"} with "[B]" gives {3,4}; a missing group gives
    // {-1,4}.
    qsizetype begin = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (begin >= 0 && trimmed.startsWith(u'['))
            return {begin, i};
        if (trimmed == group)
            begin = i + 1;
    }
    return {begin, lines.size()};
}

qsizetype findKey(const QStringList &lines, std::pair<qsizetype, qsizetype> range, const QString &key)
{
    // The i >= 0 test makes the range of a missing group (begin -1) find nothing. Only the text
    // left of the first '=' is compared, trimmed and case-sensitive, so " text/html =x;" matches
    // "text/html"; a line starting with '=' never matches.
    for (qsizetype i = range.first; i >= 0 && i < range.second; ++i) {
        const qsizetype eq = lines[i].indexOf(u'=');
        if (eq > 0 && QStringView(lines[i]).left(eq).trimmed() == key)
            return i;
    }
    return -1;
}

QString mimeAppsList()
{
    return configHome() + u"mimeapps.list"_s;
}

} // namespace

QString dataHome()
{
    return xdgDir("XDG_DATA_HOME", u"/.local/share"_s);
}

QString applicationsDir()
{
    return dataHome() + u"applications/"_s;
}

QString desktopDir()
{
    // When the tool is missing, fails, times out or answers nothing usable, the result falls back
    // to home plus "Desktop/".
    const QString tool = QStandardPaths::findExecutable(u"xdg-user-dir"_s);
    if (!tool.isEmpty()) {
        QProcess process;
        process.start(tool, {u"DESKTOP"_s});
        if (process.waitForFinished(ToolTimeoutMs) && process.exitCode() == 0) {
            // Decoded with the local 8-bit encoding, as file paths are, and trimmed to drop the
            // trailing newline.
            const QString dir = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
            // xdg-user-dir answers the home folder itself when no desktop folder is set.
            if (!dir.isEmpty() && QDir(dir) != QDir::home())
                return withSlash(dir);
        }
    }
    return withSlash(QDir::homePath()) + u"Desktop/"_s;
}

QString execLine(const QString &program, const QStringList &arguments, const QString &fieldCode)
{
    // The program and each argument are quoted separately and joined by single spaces; the field
    // code goes last unquoted so its '%' is not doubled. Example: "/opt/a b/run", {"--open"}, "%f"
    // gives the quoted path, then --open %f.
    QStringList parts{quoteArgument(program)};
    for (const QString &argument : arguments)
        parts.append(quoteArgument(argument));
    if (!fieldCode.isEmpty())
        parts.append(fieldCode);
    return parts.join(u' ');
}

Status writeDesktopEntry(const QString &path, const Entry &entry, bool executable)
{
    // The header, Type and Version always come first; add drops empty values so an unset field
    // leaves no key.
    QStringList lines{EntryGroup, u"Type=Application"_s, u"Version=1.0"_s};
    const auto add = [&lines](const QString &key, const QString &value) {
        if (!value.isEmpty())
            lines.append(key + u'=' + value);
    };
    // A text and, beside it, its translations.
    using Localized = Entry::Localized;
    // Writes the untranslated value, then one key per language in the map's key order, the member
    // pointer choosing the Localized field: with a "ru" entry and &Localized::name it adds Name=
    // and Name[ru]=. Empty translations are skipped by add.
    const auto addText = [&](const QString &key, const QString &value, QString Localized::*field) {
        add(key, escapeValue(value));
        for (const auto &[language, texts] : entry.localized.asKeyValueRange())
            add(key + u'[' + language + u']', escapeValue(texts.*field));
    };
    // add would drop an empty name, so the bare key is appended here; a non-empty name is written
    // only by addText.
    if (entry.name.isEmpty())
        lines.append(u"Name="_s);   // the one key every entry must have
    addText(u"Name"_s, entry.name, &Localized::name);
    addText(u"GenericName"_s, entry.genericName, &Localized::genericName);
    addText(u"Comment"_s, entry.comment, &Localized::comment);
    add(u"Exec"_s, escapeValue(entry.exec));
    add(u"Icon"_s, escapeValue(entry.icon));
    add(u"Path"_s, escapeValue(entry.workingDir));
    add(u"MimeType"_s, listValue(entry.mimeTypes));
    add(u"Categories"_s, listValue(entry.categories));
    // Terminal is written in every case, true or false.
    lines.append(u"Terminal="_s + (entry.terminal ? u"true"_s : u"false"_s));
    if (entry.noDisplay)
        lines.append(u"NoDisplay=true"_s);
    // Extra keys come last in list order, escaped, and are written even when empty, unlike the
    // keys passed through add.
    for (const auto &[key, value] : entry.extra)
        lines.append(key + u'=' + escapeValue(value));
    // On a failed write the permissions are left untouched.
    if (Status written = writeLines(path, lines); !written)
        return written;
    // Mode 0644, plus all three execute bits for 0755. The whole mode is set, so a file that was
    // executable loses those bits when `executable` is false.
    const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                        | QFile::ReadOther;
    const QFile::Permissions runnable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    if (!QFile::setPermissions(path, executable ? readable | runnable : readable))
        return Status::failure(QCoreApplication::translate("DesktopEntry", "Cannot set the permissions of \"%1\"").arg(path));
    return {};
}

QMap<QString, QString> readDesktopEntry(const QString &path)
{
    QMap<QString, QString> keys;
    const QStringList lines = readLines(path);
    const auto range = groupRange(lines, EntryGroup);
    // Only the first [Desktop Entry] group is read; a missing group or file gives an empty map.
    // Lines starting with '#' are skipped, a later duplicate key overwrites an earlier one, and
    // localized keys such as Name[ru] stay separate keys. "Name = " then backslash-s then "A"
    // gives Name → " A".
    for (qsizetype i = range.first; i >= 0 && i < range.second; ++i) {
        const qsizetype eq = lines[i].indexOf(u'=');
        if (eq > 0 && !lines[i].startsWith(u'#'))
            keys.insert(lines[i].left(eq).trimmed(), unescapeValue(QStringView(lines[i]).mid(eq + 1).trimmed()));
    }
    return keys;
}

Status removeFile(const QString &path)
{
    const QFileInfo info(path);
    // QFileInfo::exists is false for a dangling symbolic link, so isSymLink is checked too; such a
    // link is removed rather than counted as already gone.
    if (!info.exists() && !info.isSymLink())
        return {};
    if (!QFile::remove(path))
        return Status::failure(QCoreApplication::translate("DesktopEntry", "Cannot remove \"%1\"").arg(path));
    return {};
}

Status registerApplication(const QString &fileName, const Entry &entry)
{
    // The name is checked before any path is built from it, so nothing is written outside
    // applicationsDir().
    if (!isPlainFileName(fileName, u".desktop"_s))
        return Status::failure(QCoreApplication::translate("DesktopEntry", "\"%1\" is no desktop file name").arg(fileName));
    QDir().mkpath(applicationsDir());
    if (Status written = writeDesktopEntry(applicationsDir() + fileName, entry); !written)
        return written;
    // The database is refreshed only after a successful write; the tool's outcome does not change
    // the Status.
    runToolIfPresent(u"update-desktop-database"_s, {applicationsDir()});
    return {};
}

Status unregisterApplication(const QString &fileName)
{
    if (!isPlainFileName(fileName, u".desktop"_s))
        return Status::failure(QCoreApplication::translate("DesktopEntry", "\"%1\" is no desktop file name").arg(fileName));
    // A missing file counts as success, so the database is refreshed in that case too.
    if (Status removed = removeFile(applicationsDir() + fileName); !removed)
        return removed;
    runToolIfPresent(u"update-desktop-database"_s, {applicationsDir()});
    return {};
}

QString mimePackageFile(const QString &type)
{
    // Every '/' becomes '-', keeping the file name flat: "application/x-foo" gives the packages
    // folder, a fixed prefix, then "application-x-foo.xml". No validation happens here;
    // registerMimeType and unregisterMimeType check the type first.
    return dataHome() + u"mime/packages/weboria-"_s + QString(type).replace(u'/', u'-') + u".xml"_s;
}

Status registerMimeType(const QString &type, const QString &comment, const QStringList &globs,
                        const QString &icon)
{
    if (!isValidMimeType(type))
        return Status::failure(QCoreApplication::translate("DesktopEntry", "\"%1\" is no MIME type").arg(type));
    // The document is built in memory, so a file is written only once it is complete.
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    // The default namespace places every following element in the shared-mime-info namespace.
    writer.writeDefaultNamespace(u"http://www.freedesktop.org/standards/shared-mime-info"_s);
    writer.writeStartElement(u"mime-info"_s);
    writer.writeStartElement(u"mime-type"_s);
    writer.writeAttribute(u"type"_s, type);
    writer.writeTextElement(u"comment"_s, comment);
    // The icon is an empty element carrying its name, and is left out when no icon is given.
    if (!icon.isEmpty()) {
        writer.writeEmptyElement(u"icon"_s);
        writer.writeAttribute(u"name"_s, icon);
    }
    for (const QString &glob : globs) {
        writer.writeEmptyElement(u"glob"_s);
        writer.writeAttribute(u"pattern"_s, glob);
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();

    const QString file = mimePackageFile(type);
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (Status written = TextFile::writeBytes(file, xml); !written)
        return written;
    // The tool is given the mime root, the parent of packages/, not the package folder.
    runToolIfPresent(u"update-mime-database"_s, {dataHome() + u"mime"_s});
    return {};
}

Status unregisterMimeType(const QString &type)
{
    if (!isValidMimeType(type))
        return Status::failure(QCoreApplication::translate("DesktopEntry", "\"%1\" is no MIME type").arg(type));
    if (Status removed = removeFile(mimePackageFile(type)); !removed)
        return removed;
    runToolIfPresent(u"update-mime-database"_s, {dataHome() + u"mime"_s});
    return {};
}

Status setDefaultApplication(const QString &mimeType, const QString &desktopFileName)
{
    // Both values are checked because they are written verbatim into a line of mimeapps.list.
    if (!isValidMimeType(mimeType) || !isPlainFileName(desktopFileName, u".desktop"_s))
        return Status::failure(QCoreApplication::translate("DesktopEntry", "Cannot associate \"%1\" with \"%2\"").arg(mimeType, desktopFileName));
    QStringList lines = readLines(mimeAppsList());
    auto range = groupRange(lines, DefaultsGroup);
    // With no defaults group, one is appended at the end, and the empty range just after it
    // receives the line.
    if (range.first < 0) {
        lines.append(DefaultsGroup);
        range = {lines.size(), lines.size()};
    }
    // The list holds this one desktop file, so any other programs listed for the type are dropped.
    const QString line = mimeType + u'=' + desktopFileName + u';';
    const qsizetype at = findKey(lines, range, mimeType);
    if (at >= 0) {
        lines[at] = line;
    } else {
        qsizetype end = range.second;
        // The line goes before the group's trailing blank lines, keeping a separating blank line
        // last. Example: {"[Default Applications]","a=x;","","[B]"} has range {1,3}; end steps
        // from 3 to 2 and the line is inserted at 2.
        while (end > range.first && lines[end - 1].trimmed().isEmpty())
            --end;
        lines.insert(end, line);
    }
    return writeLines(mimeAppsList(), lines);
}

QString defaultApplication(const QString &mimeType)
{
    const QStringList lines = readLines(mimeAppsList());
    const qsizetype at = findKey(lines, groupRange(lines, DefaultsGroup), mimeType);
    if (at < 0)
        return {};
    const QString value = lines[at].mid(lines[at].indexOf(u'=') + 1).trimmed();
    // Only the first entry of the list is returned: "a.desktop;b.desktop;" gives "a.desktop".
    return value.section(u';', 0, 0);
}

Status clearDefaultApplication(const QString &mimeType)
{
    QStringList lines = readLines(mimeAppsList());
    const qsizetype at = findKey(lines, groupRange(lines, DefaultsGroup), mimeType);
    // With no matching line nothing is written, so a missing mimeapps.list is not created.
    if (at < 0)
        return {};
    // Only the first matching line of the group is removed.
    lines.removeAt(at);
    return writeLines(mimeAppsList(), lines);
}

Status clearDefaultsNaming(const QString &desktopFileName)
{
    QStringList lines = readLines(mimeAppsList());
    const auto [begin, end] = groupRange(lines, DefaultsGroup);
    qsizetype removed = 0;
    // Walks backwards so removeAt does not shift lines still to be visited; begin >= 0 skips
    // everything when the group is missing.
    for (qsizetype i = end - 1; begin >= 0 && i >= begin; --i) {
        const qsizetype eq = lines[i].indexOf(u'=');
        const QStringList apps = lines[i].mid(eq + 1).split(u';', Qt::SkipEmptyParts);
        // Only a line whose list names exactly this one desktop file is removed;
        // "t=a.desktop;b.desktop;" stays.
        if (eq > 0 && apps.size() == 1 && apps.first().trimmed() == desktopFileName) {
            lines.removeAt(i);
            ++removed;
        }
    }
    // The file is rewritten only when something was removed.
    return removed == 0 ? Status() : writeLines(mimeAppsList(), lines);
}

QString entryProgram(const QString &path)
{
    // The Exec value is already unescaped. An unquoted command ends at its first space: "run --x
    // %f" gives "run"; a missing Exec gives an empty string.
    const QString exec = readDesktopEntry(path).value(u"Exec"_s).trimmed();
    if (!exec.startsWith(u'"'))
        return exec.section(u' ', 0, 0);
    QString program;
    // For a quoted command the characters up to the closing quote are taken, a backslash being
    // dropped and the character after it kept; a missing closing quote takes the rest of the line.
    for (qsizetype i = 1; i < exec.size() && exec[i] != u'"'; ++i) {
        if (exec[i] == u'\\' && i + 1 < exec.size())
            ++i;
        program += exec[i];
    }
    return program;
}

} // namespace DesktopEntry
