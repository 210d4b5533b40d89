// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The settings store with the semantics of the system registry. A hive holds keys (paths
// like "Software\Tarvo\KLW3\Apps", separators '\' or '/', compared without regard to case;
// the spelling first written is kept) and typed values (string or integer) under each key.
// A read of a missing value, or of a value of the other type, gives nothing. Every key
// argument is a path from the hive's root (a leading separator is allowed); "" is the root.
//
// HKEY_CURRENT_USER is $XDG_CONFIG_HOME/weboria/registry.ini; HKEY_LOCAL_MACHINE is
// ProgramDir() + "init/machine.ini". Each change is written at once: the file is re-read
// under a QLockFile, changed and replaced atomically, so two programs of the suite never
// lose each other's values.
enum class RegistryRoot { CurrentUser, LocalMachine };

class Registry
{
public:
    explicit Registry(RegistryRoot root);
    // A hive in an explicit file (tests, tools).
    explicit Registry(const QString &hiveFile);
    ~Registry();
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;

    static QString hiveFile(RegistryRoot root);

    // Opens `key` for reading; false when it does not exist. Reads of values see the hive
    // as it was when the key was opened (or last written through this object).
    bool openKeyReadOnly(const QString &key);
    // Opens `key`, creating it (and its parents) when `canCreate`; false when absent and not
    // created, or when the hive cannot be written. Names with control characters are refused.
    bool openKey(const QString &key, bool canCreate);
    void closeKey();
    QString currentKey() const;
    bool keyExists(const QString &key) const;

    // Values of the open key.
    bool valueExists(const QString &name) const;
    std::optional<QString> readString(const QString &name) const;
    std::optional<int> readInteger(const QString &name) const;
    QString readString(const QString &name, const QString &def) const;
    int readInteger(const QString &name, int def) const;
    bool readBool(const QString &name, bool def) const;   // an integer value, non-zero true
    Status writeString(const QString &name, const QString &value);
    Status writeInteger(const QString &name, int value);
    Status writeBool(const QString &name, bool value);    // as integer 1/0
    Status deleteValue(const QString &name);
    QStringList valueNames() const;
    QStringList subKeys() const;                          // direct children of the open key

    // Deletes `key` (absolute) with its sub-keys; false when it did not exist.
    bool deleteKey(const QString &key);

private:
    struct Data;
    std::unique_ptr<Data> d;
};
