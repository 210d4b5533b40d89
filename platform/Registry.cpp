// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Registry.h"

#include "platform/ProgramDir.h"
#include "platform/RegistryHive.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <functional>

using namespace Qt::StringLiterals;

using namespace RegistryHive;

namespace {
// How long a change waits for another process's lock on the hive file before failing with an
// error.
constexpr int LockTimeoutMs = 10000;
} // namespace

// State behind a Registry: the hive file, a cached copy of its contents, and the open key's
// normalised path. Reads use the cache, while every change re-reads the file first (see change).
struct Registry::Data
{
    QString file;
    Hive hive;
    QString current;
    bool open = false;

    // Looks the open key up in the cached hive; this can be null while open when the key has
    // disappeared from a later re-read.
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
        // A file that cannot be read leaves an empty hive, so reads then find no keys rather than
        // failing.
        Result<Hive> fresh = readHive(file);
        hive = fresh ? std::move(fresh).value() : Hive{};
    }

    // Re-reads the hive under the lock, lets `edit` change it, and writes it back when
    // `edit` says it changed something.
    Status change(const std::function<bool(Hive &)> &edit)
    {
        const QFileInfo info(file);
        if (!QDir().mkpath(info.absolutePath()))
            return Status::failure(QCoreApplication::translate("Registry", "Cannot create the folder of \"%1\"").arg(file));
        // The lock is a sibling file named after the hive, so every Registry on the same hive file
        // contends for the same lock.
        QLockFile lock(file + u".lock"_s);
        if (!lock.tryLock(LockTimeoutMs))
            return Status::failure(QCoreApplication::translate("Registry", "The settings file \"%1\" is locked by another program").arg(file));
        // Re-reading under the lock picks up what other processes wrote since this object last
        // read, so the write below keeps their values; a read error stops before anything is
        // written.
        Result<Hive> fresh = readHive(file);
        if (!fresh)
            return fresh.status();
        hive = std::move(fresh).value();
        // An edit that reports no change gives success without touching the file, though the cache
        // now holds the fresh copy.
        if (!edit(hive))
            return {};
        // The whole hive is serialised and written back. The cache already holds the edit, so
        // reads through this object see it at once.
        return TextFile::writeBytes(file, hive.serialise(), true);
    }

    Status writeValue(const QString &name, ValueType type, const QString &data)
    {
        if (!open)
            return Status::failure(QCoreApplication::translate("Registry", "No settings key is open"));
        return change([&](Hive &h) {
            // create also restores the open key and its parents when the file lost them since the
            // key was opened.
            Key &key = h.create(current);
            const qsizetype i = key.find(name);
            // A value of the same name, matched without regard to case, is overwritten in place
            // and keeps its first spelling and position; otherwise the value is appended.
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

// The constructor reads nothing; the hive is first read when a key is opened.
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
    // For example, "/Software//Tarvo/" becomes "Software\Tarvo" before any lookup. The cache is
    // refreshed so that existence is judged against the file as it is now.
    const QString path = normaliseKey(key);
    d->refresh();
    if (!d->hive.exists(path)) {
        if (!canCreate || !isStorableKey(path))
            return false;
        // The edit checks again under the lock. When another process created the key meanwhile, it
        // reports no change and nothing is written, which still counts as success.
        if (!d->change([&path](Hive &h) {
                if (h.exists(path))
                    return false;
                h.create(path);
                return true;
            }))
            return false;
    }
    // The normalised path is stored, so currentKey gives "Software\Tarvo" whatever separators the
    // caller used.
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
    // Reads the file afresh instead of the cache, so it sees keys that other processes created
    // after this object opened its key.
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
    // Only Integer-typed values are read. Stored text that does not parse as an int, such as "12x"
    // or a number beyond the int range, also gives nothing.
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
    // Any non-zero integer is true; a string value or a missing one gives `def`.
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
        return Status::failure(QCoreApplication::translate("Registry", "No settings key is open"));
    return d->change([&](Hive &h) {
        // The open key may be gone from the freshly read file. Then, as with a missing value,
        // nothing is written and the call succeeds.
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
    // Uses the hive as cached at the last refresh or change, not the file.
    return d->open ? d->hive.children(d->current) : QStringList();
}

bool Registry::deleteKey(const QString &key)
{
    const QString path = normaliseKey(key);
    // An empty path is refused, so "", "\" and "/" never remove the root.
    if (path.isEmpty())
        return false;
    bool existed = false;
    // `existed` is set only inside the edit, which runs only after the lock and the read succeed;
    // a failure before that leaves it false.
    const Status written = d->change([&](Hive &h) {
        existed = h.remove(path);
        return existed;
    });
    // True only when the key was found and the write succeeded. This object's open key is not
    // closed, even when it lay inside the removed subtree.
    return existed && written.ok();
}
