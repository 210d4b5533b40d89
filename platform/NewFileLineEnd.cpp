// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NewFileLineEnd.h"

#include "platform/Registry.h"
#include "platform/SuiteSettings.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace NewFileLineEnd {

// Reads the preference from the current user's hive. A missing suite key gives LF, and CR LF is
// chosen only when the stored value equals 1, so any other value also means LF.
TextFile::LineEnd get()
{
    Registry registry(RegistryRoot::CurrentUser);
    if (!registry.openKeyReadOnly(SuiteSettings::Suite.path()))
        return TextFile::LineEnd::Lf;
    return ReadKey(registry, SuiteSettings::NewFileLineEnds) == 1 ? TextFile::LineEnd::CrLf : TextFile::LineEnd::Lf;
}

// Opens the suite's key, creating it when absent, and stores 1 for CR LF or 0 for LF, the numbers
// get() compares against. When the key cannot be opened, the error names the current user's hive
// file.
Status set(TextFile::LineEnd end)
{
    Registry registry(RegistryRoot::CurrentUser);
    if (!registry.openKey(SuiteSettings::Suite.path(), true))
        return Status::failure(QCoreApplication::translate("NewFileLineEnd",
                                                           "Cannot write the settings file %1")
                                   .arg(
            Registry::hiveFile(RegistryRoot::CurrentUser)));
    return WriteKey(registry, SuiteSettings::NewFileLineEnds, end == TextFile::LineEnd::CrLf ? 1 : 0);
}

// The preference is read afresh on every call, so a change made through set() applies to the very
// next new file.
Status writeNewFile(const QString &path, const QString &text, const QByteArray &encoding)
{
    return TextFile::writeSiteText(path, text, encoding, get());
}

} // namespace NewFileLineEnd
