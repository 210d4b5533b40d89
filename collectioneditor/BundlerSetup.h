// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Registry;

// What the collection editor registers at its start: where it lives, so that the workshop
// can start it, and the ".kpk" file type, opened with it from the desktop.
namespace BundlerSetup {

inline constexpr char16_t PackageMimeType[] = u"application/x-pagekiln-package";
inline constexpr char16_t PackageTypeName[] = u"Tarvo Pagekiln Package";
inline constexpr char16_t DesktopFileName[] = u"bundler.desktop";

// Writes its path (`ownPath`) and version under SuiteSettings::Tools; failures are ignored.
void WriteRegistry(Registry &currentUser, const QString &ownPath);

// Registers the MIME type of "*.kpk" and bundler.desktop (starting `ownPath` on the file)
// under $XDG_DATA_HOME and makes it the type's default program; failures are ignored.
void RegisterPackageType(const QString &ownPath);

} // namespace BundlerSetup
