// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegistryHive.h"

#include "platform/TextFile.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace RegistryHive {

// Linear scan in list order that returns the first match, or -1 when there is none.
qsizetype Key::find(const QString &name) const
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (values[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

namespace {

// First line of every file written; parse skips it as a ';' comment.
const QString HiveHeader = u"; Weboria settings store: [key] lines, then name=sz:text or name=dword:number"_s;

// The folded form is the index key, so "SOFTWARE" and "software" reach the same entry.
QString folded(const QString &path)
{
    return path.toCaseFolded();
}

// Escapes so that parse can read the text back from a single line. Backslash, CR and LF are always
// escaped. Names also escape '=', which would end the name, and a leading '[' or ';', which would
// make the line a header or a comment. For example, the name "[a=b" becomes "\[a\=b".
QString escaped(const QString &text, bool isName)
{
    QString out;
    out.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\')
            out += u"\\\\";
        else if (c == u'\r')
            out += u"\\r";
        else if (c == u'\n')
            out += u"\\n";
        else if (isName && (c == u'=' || (i == 0 && (c == u'[' || c == u';'))))
            out += u'\\' + c;
        else
            out += c;
    }
    return out;
}

// Reverse of escaped: a backslash takes the next character literally, except that "r" and "n"
// become CR and LF. A lone backslash at the end stays as it is.
QString unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            c = text[++i];
            if (c == u'r')
                c = u'\r';
            else if (c == u'n')
                c = u'\n';
        }
        out += c;
    }
    return out;
}

// Finds the first '=' that no backslash escapes by stepping over each escaped character. For
// example, "a\=b=c" gives 4.
qsizetype unescapedEquals(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\\')
            ++i;
        else if (line[i] == u'=')
            return i;
    }
    return -1;
}

} // namespace

QString normaliseKey(const QString &key)
{
    // Empty parts are dropped, so leading, trailing and doubled separators vanish, and "/" or ""
    // give the root "".
    QStringList parts = QString(key).replace(u'/', u'\\').split(u'\\', Qt::SkipEmptyParts);
    return parts.join(u'\\');
}

// Any character below 0x20 is refused, because a CR or LF in a path would break the one-line
// "[...]" header.
bool isStorableKey(const QString &path)
{
    for (QChar c : path) {
        if (c.unicode() < 0x20)
            return false;
    }
    return true;
}

const Key *Hive::find(const QString &path) const
{
    const qsizetype i = index.value(folded(path), -1);
    return i < 0 ? nullptr : &keys[i];
}

Key *Hive::find(const QString &path)
{
    const qsizetype i = index.value(folded(path), -1);
    return i < 0 ? nullptr : &keys[i];
}

bool Hive::exists(const QString &path) const
{
    // The empty path is the root, which has no entry in keys but always exists.
    return path.isEmpty() || find(path);
}

// Walks each prefix in turn ("A", "A\B", "A\B\C") and appends the missing ones, so parents come
// before children in keys. A prefix that exists keeps its stored spelling. Expects a normalised
// path.
Key &Hive::create(const QString &path)
{
    const QStringList parts = path.split(u'\\');
    QString prefix;
    for (const QString &part : parts) {
        prefix = prefix.isEmpty() ? part : prefix + u'\\' + part;
        if (!find(prefix)) {
            index.insert(folded(prefix), keys.size());
            keys.append(Key{prefix, {}});
        }
    }
    return *find(path);
}

// Matches the key and everything under "path\" without regard to case, but not siblings that share
// a prefix: removing "A\B" keeps "A\BC". Positions shift, so the index is rebuilt.
bool Hive::remove(const QString &path)
{
    const QString target = folded(path);
    const QString below = target + u'\\';
    const auto removed = keys.removeIf([&](const Key &key) {
        const QString f = folded(key.path);
        return f == target || f.startsWith(below);
    });
    if (removed)
        reindex();
    return removed > 0;
}

void Hive::reindex()
{
    index.clear();
    for (qsizetype i = 0; i < keys.size(); ++i)
        index.insert(folded(keys[i].path), i);
}

QStringList Hive::children(const QString &path) const
{
    // For the root the prefix is empty and every key qualifies. A child is the first segment after
    // the prefix, so a key known only through a grandchild's path still shows up by name.
    const QString prefix = path.isEmpty() ? QString() : folded(path) + u'\\';
    QStringList names;
    QHash<QString, bool> seen;
    for (const Key &key : keys) {
        const QString f = folded(key.path);
        if (!f.startsWith(prefix) || f.size() == prefix.size())
            continue;
        const QString child = key.path.mid(prefix.size()).section(u'\\', 0, 0);
        // Children are kept once each, compared without regard to case, in the spelling met first
        // in file order.
        if (!seen.contains(folded(child))) {
            seen.insert(folded(child), true);
            names.append(child);
        }
    }
    return names;
}

// Reads line by line: blank lines and ';' comments are skipped, a "[...]" line selects its key
// (creating it), and a "name=data" line adds a value to the current key.
Hive Hive::parse(const QString &text)
{
    Hive hive;
    Key *current = nullptr;
    for (const QString &raw : TextFile::splitLines(text)) {
        const QStringView line(raw);
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.trimmed().endsWith(u']')) {
            const QStringView trimmed = line.trimmed();
            const QString path = normaliseKey(trimmed.mid(1, trimmed.size() - 2).toString());
            // A header that normalises to the root leaves no current key, so the values after it
            // are dropped until the next header.
            current = path.isEmpty() ? nullptr : &hive.create(path);
            continue;
        }
        const qsizetype eq = unescapedEquals(line);
        // Value lines before any header, or without an unescaped '=', are ignored.
        if (!current || eq < 0)
            continue;
        const QString name = unescaped(line.left(eq));
        const QStringView data = line.mid(eq + 1);
        // Data with neither prefix is kept as it stands, typed Other, so serialise writes it back
        // unchanged. For example, "n=dword:7" gives Integer "7", while "n=qword:7" stays Other
        // "qword:7".
        Value value{name, ValueType::Other, data.toString()};
        if (data.startsWith(u"sz:"))
            value = Value{name, ValueType::String, unescaped(data.mid(3))};
        else if (data.startsWith(u"dword:"))
            value = Value{name, ValueType::Integer, data.mid(6).toString()};
        // A repeated name, matched without regard to case, replaces the earlier value, so the last
        // line wins.
        const qsizetype existing = current->find(name);
        if (existing >= 0)
            current->values[existing] = value;
        else
            current->values.append(value);
    }
    return hive;
}

QByteArray Hive::serialise() const
{
    // Keys are written in list order, each header followed by its values. Key paths go out
    // unescaped, which is why isStorableKey refuses control characters.
    QString text = HiveHeader + u'\n';
    for (const Key &key : keys) {
        text += u'[' + key.path + u"]\n"_s;
        for (const Value &value : key.values) {
            text += escaped(value.name, true) + u'=';
            if (value.type == ValueType::String)
                text += u"sz:"_s + escaped(value.data, false);
            else if (value.type == ValueType::Integer)
                text += u"dword:"_s + value.data;
            else
                text += value.data;
            text += u'\n';
        }
    }
    return text.toUtf8();
}

Result<Hive> readHive(const QString &file)
{
    // A missing file is an empty hive, not an error, so the first write creates the file.
    if (!QFileInfo::exists(file))
        return Hive{};
    Result<QByteArray> bytes = TextFile::readBytes(file);
    if (!bytes)
        return bytes.status();
    // Decoded as UTF-8, the encoding serialise writes.
    return Hive::parse(QString::fromUtf8(*bytes));
}

} // namespace RegistryHive
