// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SetupStores.h"

#include "platform/Registry.h"
#include "platform/RegistryHive.h"

using namespace Qt::StringLiterals;

SetupStores SetupStores::forProgramDir(const QString &programDir)
{
    // The user's store is the platform's current-user hive file; the machine store is
    // init/machine.ini appended directly to programDir, which therefore must end in '/'.
    return {Registry::hiveFile(RegistryRoot::CurrentUser), programDir + u"init/machine.ini"_s};
}

std::unique_ptr<Registry> SetupStores::open(const QString &rootName) const
{
    // Upper-casing makes root names case-insensitive; any other root, including HKCR, gives null,
    // which keyExists treats as a missing key.
    const QString root = rootName.toUpper();
    if (root == u"HKEY_LOCAL_MACHINE"_s || root == u"HKLM"_s)
        return std::make_unique<Registry>(localMachineHive);
    if (root == u"HKEY_CURRENT_USER"_s || root == u"HKCU"_s)
        return std::make_unique<Registry>(currentUserHive);
    return nullptr;
}

bool SetupStores::keyExists(const QString &reference) const
{
    QString rootName, key;
    if (!splitRootReference(reference, &rootName, &key))
        return false;
    const auto store = open(rootName);
    return store && store->openKeyReadOnly(key);
}

bool isBelowSuiteKey(const QString &key)
{
    static const QString suite = u"software\\tarvo\\"_s;
    const QString normal = RegistryHive::normaliseKey(key).toLower();
    // The suite key itself fails the length check, so it is never removable; only keys with a
    // further component pass.
    return normal.startsWith(suite) && normal.size() > suite.size();
}

bool splitRootReference(const QString &reference, QString *rootName, QString *rest)
{
    // Only the first backslash splits: "HKCU\a\b" gives "HKCU" and "a\b".
    const qsizetype slash = reference.indexOf(u'\\');
    if (slash < 0)
        return false;
    *rootName = reference.left(slash);
    *rest = reference.mid(slash + 1);
    return true;
}
