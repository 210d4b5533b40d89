// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Registry.h"

#include "platform/ProgramDir.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QLockFile>

#include <functional>

using namespace Qt::StringLiterals;

// The hive file: UTF-8 text, one "[Key\Path]" line per key followed by its values as
// "name=sz:text" or "name=dword:123". In names a backslash, CR, LF and '=' are escaped
// with a backslash ("\\", "\r", "\n", "\="), as is a leading '[' or ';'; in texts the
// backslash, CR and LF are.

namespace {

constexpr int LockTimeoutMs = 10000;
const QString HiveHeader = u"; Weboria settings store: [key] lines, then name=sz:text or name=dword:number"_s;

enum class ValueType { String, Integer, Other };

struct Value
{
    QString name;
    ValueType type;
    QString data;   // the text, the decimal number, or an unknown value as it stood
};

struct Key
{
    QString path;
    QList<Value> values;

    qsizetype find(const QString &name) const
    {
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (values[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
};

QString folded(const QString &path)
{
    return path.toCaseFolded();
}

// "/Software//Tarvo\KLW3\" → "Software\Tarvo\KLW3".
QString normaliseKey(const QString &key)
{
    QStringList parts = QString(key).replace(u'/', u'\\').split(u'\\', Qt::SkipEmptyParts);
    return parts.join(u'\\');
}

bool isStorableKey(const QString &path)
{
    for (QChar c : path) {
        if (c.unicode() < 0x20)
            return false;
    }
    return true;
}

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

struct Hive
{
    QList<Key> keys;
    QHash<QString, qsizetype> index;   // folded path → position in keys

    const Key *find(const QString &path) const
    {
        const qsizetype i = index.value(folded(path), -1);
        return i < 0 ? nullptr : &keys[i];
    }
    Key *find(const QString &path)
    {
        const qsizetype i = index.value(folded(path), -1);
        return i < 0 ? nullptr : &keys[i];
    }
    bool exists(const QString &path) const { return path.isEmpty() || find(path); }

    // Creates `path` and every missing parent; returns the key.
    Key &create(const QString &path)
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

    bool remove(const QString &path)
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

    void reindex()
    {
        index.clear();
        for (qsizetype i = 0; i < keys.size(); ++i)
            index.insert(folded(keys[i].path), i);
    }

    QStringList children(const QString &path) const
    {
        const QString prefix = path.isEmpty() ? QString() : folded(path) + u'\\';
        QStringList names;
        QHash<QString, bool> seen;
        for (const Key &key : keys) {
            const QString f = folded(key.path);
            if (!f.startsWith(prefix) || f.size() == prefix.size())
                continue;
            const QString child = key.path.mid(prefix.size()).section(u'\\', 0, 0);
            if (!seen.contains(folded(child))) {
                seen.insert(folded(child), true);
                names.append(child);
            }
        }
        return names;
    }

    static Hive parse(const QString &text)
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
                current = path.isEmpty() ? nullptr : &hive.create(path);
                continue;
            }
            const qsizetype eq = unescapedEquals(line);
            if (!current || eq < 0)
                continue;
            const QString name = unescaped(line.left(eq));
            const QStringView data = line.mid(eq + 1);
            Value value{name, ValueType::Other, data.toString()};
            if (data.startsWith(u"sz:"))
                value = Value{name, ValueType::String, unescaped(data.mid(3))};
            else if (data.startsWith(u"dword:"))
                value = Value{name, ValueType::Integer, data.mid(6).toString()};
            const qsizetype existing = current->find(name);
            if (existing >= 0)
                current->values[existing] = value;
            else
                current->values.append(value);
        }
        return hive;
    }

    QByteArray serialise() const
    {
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
};

Result<Hive> readHive(const QString &file)
{
    if (!QFileInfo::exists(file))
        return Hive{};
    Result<QByteArray> bytes = TextFile::readBytes(file);
    if (!bytes)
        return bytes.status();
    return Hive::parse(QString::fromUtf8(*bytes));
}

} // namespace

struct Registry::Data
{
    QString file;
    Hive hive;
    QString current;
    bool open = false;

    const Key *openKey() const { return open ? hive.find(current) : nullptr; }
    const Value *value(const QString &name) const
    {
        const Key *key = openKey();
        if (!key)
            return nullptr;
        const qsizetype i = key->find(name);
        return i < 0 ? nullptr : &key->values[i];
    }

    void refresh()
    {
        Result<Hive> fresh = readHive(file);
        hive = fresh ? std::move(fresh).value() : Hive{};
    }

    // Re-reads the hive under the lock, lets `edit` change it, and writes it back when
    // `edit` says it changed something.
    Status change(const std::function<bool(Hive &)> &edit)
    {
        const QFileInfo info(file);
        if (!QDir().mkpath(info.absolutePath()))
            return Status::failure(u"Cannot create the folder of \"%1\""_s.arg(file));
        QLockFile lock(file + u".lock"_s);
        if (!lock.tryLock(LockTimeoutMs))
            return Status::failure(u"The settings file \"%1\" is locked by another program"_s.arg(file));
        Result<Hive> fresh = readHive(file);
        if (!fresh)
            return fresh.status();
        hive = std::move(fresh).value();
        if (!edit(hive))
            return {};
        return TextFile::writeBytes(file, hive.serialise(), true);
    }

    Status writeValue(const QString &name, ValueType type, const QString &data)
    {
        if (!open)
            return Status::failure(u"No settings key is open"_s);
        return change([&](Hive &h) {
            Key &key = h.create(current);
            const qsizetype i = key.find(name);
            if (i >= 0) {
                key.values[i].type = type;
                key.values[i].data = data;
            } else {
                key.values.append(Value{name, type, data});
            }
            return true;
        });
    }
};

Registry::Registry(RegistryRoot root) : Registry(hiveFile(root)) {}

Registry::Registry(const QString &hiveFile) : d(std::make_unique<Data>())
{
    d->file = hiveFile;
}

Registry::~Registry() = default;

QString Registry::hiveFile(RegistryRoot root)
{
    if (root == RegistryRoot::CurrentUser)
        return UserConfigDir() + u"registry.ini"_s;
    return ProgramDirFile(u"init/machine.ini"_s);
}

bool Registry::openKeyReadOnly(const QString &key)
{
    return openKey(key, false);
}

bool Registry::openKey(const QString &key, bool canCreate)
{
    const QString path = normaliseKey(key);
    d->refresh();
    if (!d->hive.exists(path)) {
        if (!canCreate || !isStorableKey(path))
            return false;
        if (!d->change([&path](Hive &h) {
                if (h.exists(path))
                    return false;
                h.create(path);
                return true;
            }))
            return false;
    }
    d->current = path;
    d->open = true;
    return true;
}

void Registry::closeKey()
{
    d->open = false;
    d->current.clear();
}

QString Registry::currentKey() const
{
    return d->current;
}

bool Registry::keyExists(const QString &key) const
{
    Result<Hive> hive = readHive(d->file);
    return hive && hive->exists(normaliseKey(key));
}

bool Registry::valueExists(const QString &name) const
{
    return d->value(name) != nullptr;
}

std::optional<QString> Registry::readString(const QString &name) const
{
    const Value *value = d->value(name);
    if (!value || value->type != ValueType::String)
        return std::nullopt;
    return value->data;
}

std::optional<int> Registry::readInteger(const QString &name) const
{
    const Value *value = d->value(name);
    if (!value || value->type != ValueType::Integer)
        return std::nullopt;
    bool ok = false;
    const int number = value->data.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

QString Registry::readString(const QString &name, const QString &def) const
{
    return readString(name).value_or(def);
}

int Registry::readInteger(const QString &name, int def) const
{
    return readInteger(name).value_or(def);
}

bool Registry::readBool(const QString &name, bool def) const
{
    const std::optional<int> value = readInteger(name);
    return value ? *value != 0 : def;
}

Status Registry::writeString(const QString &name, const QString &value)
{
    return d->writeValue(name, ValueType::String, value);
}

Status Registry::writeInteger(const QString &name, int value)
{
    return d->writeValue(name, ValueType::Integer, QString::number(value));
}

Status Registry::writeBool(const QString &name, bool value)
{
    return writeInteger(name, value ? 1 : 0);
}

Status Registry::deleteValue(const QString &name)
{
    if (!d->open)
        return Status::failure(u"No settings key is open"_s);
    return d->change([&](Hive &h) {
        Key *key = h.find(d->current);
        const qsizetype i = key ? key->find(name) : -1;
        if (i < 0)
            return false;
        key->values.removeAt(i);
        return true;
    });
}

QStringList Registry::valueNames() const
{
    QStringList names;
    if (const Key *key = d->openKey()) {
        for (const Value &value : key->values)
            names.append(value.name);
    }
    return names;
}

QStringList Registry::subKeys() const
{
    return d->open ? d->hive.children(d->current) : QStringList();
}

bool Registry::deleteKey(const QString &key)
{
    const QString path = normaliseKey(key);
    if (path.isEmpty())
        return false;
    bool existed = false;
    const Status written = d->change([&](Hive &h) {
        existed = h.remove(path);
        return existed;
    });
    return existed && written.ok();
}
