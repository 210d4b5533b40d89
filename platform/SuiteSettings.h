// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SettingKey.h"

// The keys and values of the user's settings store (Registry, HKEY_CURRENT_USER) that more
// than one program of the suite reads or writes. Keys compare without regard to case.
namespace SuiteSettings {

// The workshop's own key.
inline constexpr StoreKey Workshop{u"Software\\Tarvo\\KLW3"};
inline constexpr TextKey WorkshopPath{u"Path", u""};           // the workshop's program
inline constexpr TextKey Language{u"Language", u"system"};      // "system", "en" or "ru"

// The workshop's helper programs and options.
inline constexpr StoreKey Apps{u"Software\\Tarvo\\KLW3\\Apps"};

// The collection editor and the template editor announce themselves here.
inline constexpr StoreKey Tools{u"Software\\Tarvo\\KLWSDK"};
inline constexpr TextKey CollectionEditorPath{u"path", u""};
inline constexpr IntKey CollectionEditorVersion{u"version", 1};
inline constexpr IntKey CollectionEditorSubVersion{u"sversion", 0};
inline constexpr TextKey TemplateEditorPath{u"pathT", u""};
inline constexpr IntKey TemplateEditorVersion{u"versionT", 1};
inline constexpr IntKey TemplateEditorSubVersion{u"sversionT", 0};

// The vendor's FTP client: the folder it is installed in.
inline constexpr StoreKey FtpClient{u"Software\\Tarvo\\TarvoFTP"};
inline constexpr TextKey FtpClientFolder{u"path", u""};

// Options every program of the suite shares.
inline constexpr StoreKey Suite{u"Software\\Tarvo\\Weboria"};
inline constexpr IntKey NewFileLineEnds{u"NewFileLineEnds", 0};   // 0 LF, 1 CR LF

} // namespace SuiteSettings
