// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/IniFile.h"

#include <QString>

// A key of a profile section with its default, written once where the option is declared.
template <typename T>
struct SettingKey
{
    const char16_t *Name;
    T Default;
    QString name() const { return QString::fromUtf16(Name); }
};

// Reading keeps `current` when the key is missing or of the wrong type.
inline void ReadKey(const IniFile &ini, const QString &section, const SettingKey<bool> &key,
                    bool &value)
{
    value = ini.readBool(section, key.name(), value);
}
inline void ReadKey(const IniFile &ini, const QString &section, const SettingKey<int> &key,
                    int &value)
{
    value = ini.readInteger(section, key.name(), value);
}
inline void ReadKey(const IniFile &ini, const QString &section,
                    const SettingKey<const char16_t *> &key, QString &value)
{
    value = ini.readString(section, key.name(), value);
}

inline void WriteKey(IniFile &ini, const QString &section, const SettingKey<bool> &key,
                     bool value)
{
    ini.writeBool(section, key.name(), value);
}
inline void WriteKey(IniFile &ini, const QString &section, const SettingKey<int> &key,
                     int value)
{
    ini.writeInteger(section, key.name(), value);
}
inline void WriteKey(IniFile &ini, const QString &section,
                     const SettingKey<const char16_t *> &key, const QString &value)
{
    ini.writeString(section, key.name(), value);
}
