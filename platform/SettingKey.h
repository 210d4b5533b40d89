// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/Result.h"

#include <QString>

// A stored value's name with its default, written once where its store is declared. The
// names are part of files that older versions wrote: a name never changes.
template <typename T>
struct SettingKey
{
    const char16_t *Name;
    T Default;
    QString name() const { return QString::fromUtf16(Name); }
};
using TextKey = SettingKey<const char16_t *>;
using IntKey = SettingKey<int>;
using BoolKey = SettingKey<bool>;

// A key (path) of the settings store, e.g. "Software\Tarvo\KLW3".
struct StoreKey
{
    const char16_t *Path;
    QString path() const { return QString::fromUtf16(Path); }
    // The key `child` below this one.
    QString sub(const QString &child) const { return path() + u'\\' + child; }
};

// The open key's value; the key's default when it is missing or of the other type.
inline QString ReadKey(const Registry &store, const TextKey &key)
{
    return store.readString(key.name(), QString::fromUtf16(key.Default));
}
inline int ReadKey(const Registry &store, const IntKey &key)
{
    return store.readInteger(key.name(), key.Default);
}
inline bool ReadKey(const Registry &store, const BoolKey &key)
{
    return store.readBool(key.name(), key.Default);
}

inline Status WriteKey(Registry &store, const TextKey &key, const QString &value)
{
    return store.writeString(key.name(), value);
}
inline Status WriteKey(Registry &store, const IntKey &key, int value)
{
    return store.writeInteger(key.name(), value);
}
inline Status WriteKey(Registry &store, const BoolKey &key, bool value)
{
    return store.writeBool(key.name(), value);
}

// A value of an INI section; the key's default when it is missing or not a number.
inline QString ReadKey(const IniFile &ini, const QString &section, const TextKey &key)
{
    return ini.readString(section, key.name(), QString::fromUtf16(key.Default));
}
inline int ReadKey(const IniFile &ini, const QString &section, const IntKey &key)
{
    return ini.readInteger(section, key.name(), key.Default);
}
inline bool ReadKey(const IniFile &ini, const QString &section, const BoolKey &key)
{
    return ini.readBool(section, key.name(), key.Default);
}

// Reading into `value` keeps it when the key is missing or of the wrong type.
inline void ReadKey(const IniFile &ini, const QString &section, const BoolKey &key, bool &value)
{
    value = ini.readBool(section, key.name(), value);
}
inline void ReadKey(const IniFile &ini, const QString &section, const IntKey &key, int &value)
{
    value = ini.readInteger(section, key.name(), value);
}
inline void ReadKey(const IniFile &ini, const QString &section, const TextKey &key, QString &value)
{
    value = ini.readString(section, key.name(), value);
}

inline void WriteKey(IniFile &ini, const QString &section, const BoolKey &key, bool value)
{
    ini.writeBool(section, key.name(), value);
}
inline void WriteKey(IniFile &ini, const QString &section, const IntKey &key, int value)
{
    ini.writeInteger(section, key.name(), value);
}
inline void WriteKey(IniFile &ini, const QString &section, const TextKey &key, const QString &value)
{
    ini.writeString(section, key.name(), value);
}
