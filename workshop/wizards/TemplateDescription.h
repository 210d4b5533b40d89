// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SettingKey.h"

// The description file of a template (its base name + ".ini"), read by the workshop's
// template store and written by the template editor.
namespace TemplateDescription {

inline constexpr char16_t TemplateSection[] = u"TEMPLATE";
inline constexpr TextKey Info{u"info", u""};
inline constexpr TextKey Author{u"author", u""};
inline constexpr TextKey Over{u"over", u""};
inline constexpr TextKey Picture{u"picture", u""};   // a file name inside the template folder

// The associated files: "rescount", then "res0", "res1"...
inline constexpr char16_t ResSection[] = u"RES";
inline constexpr IntKey ResCount{u"rescount", 0};
inline QString resKey(qsizetype i) { return QStringLiteral("res") + QString::number(i); }

} // namespace TemplateDescription
