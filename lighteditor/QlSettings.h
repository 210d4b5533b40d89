// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SettingKey.h"

#include <QString>

// The light editor's settings, kept under \Software\Tarvo\QL of the current user as text
// values (numbers in decimal, booleans "True"/"False"). Missing or unreadable values keep
// their defaults; failures to write are not reported.
struct QlSettings
{
    QString username;          // Setup "Name"
    QString useremail;
    QString userurl;
    int fontindex = 0;
    QString fontname;
    int fontsize = 0;          // 6..72 once set
    bool autohide = false;     // "Auto hide menus"
    bool highlite = false;     // "Enable highliting"
    QString netscape;          // preview programs
    QString msie;
    QString custom;
    QString extended;          // the extended editor
    bool notfirst = false;
    QString DefFn;             // default file name without extension
    int DefFT = 0;             // default type of "New blank", 0..4

    bool operator==(const QlSettings &) const = default;
};

namespace QlSettingsStore {

inline constexpr char16_t Key[] = u"Software\\Tarvo\\QL";
inline constexpr TextKey ProgramPath{u"Path", u""};
// The window: "1" normal, "3" maximized; its normal geometry as "x,y,width,height".
inline constexpr TextKey ShowCmd{u"ShowCmd", u""};
inline constexpr TextKey NormPos{u"NormPos", u""};
inline constexpr int MinFontSize = 6;
inline constexpr int MaxFontSize = 72;

QlSettings Read(Registry &currentUser);
void Write(Registry &currentUser, const QlSettings &settings);
// "Path": the running program, written at every start.
void WriteProgramPath(Registry &currentUser, const QString &programPath);

// On the first start (`notfirst` unset): font `firstFont` at size 10, highlighting on,
// "New blank" as plain text, and the workshop's program (its `Path` value) as the
// extended editor. Sets `notfirst` in every case.
void CompleteFirstStart(QlSettings &settings, Registry &currentUser, const QString &firstFont);

} // namespace QlSettingsStore
