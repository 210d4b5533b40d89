// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The settings store's file and its contents in memory; Registry's own part.
//
// The file is UTF-8 text: one "[Key\Path]" line per key followed by its values as
// "name=sz:text" or "name=dword:123". In names a backslash, CR, LF and '=' are escaped with
// a backslash ("\\", "\r", "\n", "\="), as is a leading '[' or ';'; in texts the backslash,
// CR and LF are. Values of a type this version does not know are kept as they stand.
namespace RegistryHive {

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

    qsizetype find(const QString &name) const;   // by name without regard to case; -1
};

// "/Software//Tarvo\KLW3\" and "Software/Tarvo/KLW3" → "Software\Tarvo\KLW3".
QString normaliseKey(const QString &key);
// False for paths with control characters, which the file cannot hold.
bool isStorableKey(const QString &path);

// Keys in file order; paths are normalised and compared without regard to case.
struct Hive
{
    QList<Key> keys;
    QHash<QString, qsizetype> index;   // folded path → position in keys

    const Key *find(const QString &path) const;
    Key *find(const QString &path);
    bool exists(const QString &path) const;   // "" is the root, which always exists
    // Creates `path` and every missing parent; returns the key.
    Key &create(const QString &path);
    // Removes `path` and its sub-keys; false when it did not exist.
    bool remove(const QString &path);
    // Names of the direct children of `path`, in the spelling first written.
    QStringList children(const QString &path) const;

    static Hive parse(const QString &text);
    QByteArray serialise() const;

private:
    void reindex();
};

// The hive in `file`; a missing file is an empty hive.
Result<Hive> readHive(const QString &file);

} // namespace RegistryHive
