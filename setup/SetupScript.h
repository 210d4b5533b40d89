// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct SetupStores;

// One tool of a setup script (a "TOOLn" section).
struct TSoftUnit
{
    QString ToolName;
    QString ToolDesc;
    QString ToolURL;
    QString ToolDir;
    QString ToolZip;
    QString ToolSHA256;      // optional hex digest of the archive
    QString ShortCut;        // "program relative to ToolDir|shortcut name"
    QString CheckStr;        // "ROOT\key": when the key exists, Default is inverted
    qint64 UploadSize = 0;
    qint64 DiskUsage = 0;
    bool ToolExists = false;
    bool Default = true;
    QStringList items;       // f0..fDDEcount as written, including items without '|'

    QString caption() const;  // ToolName, or "?" when empty
};

// The setup script "tarvosetup.ini" of the setup folder.
struct TSetupScript
{
    QString intro;
    QString appname;
    bool douninstall = true;
    QString VisitURL;
    QString ShowReadme;
    QString baseroot;        // resolved destination folder
    QList<TSoftUnit> tools;

    bool checkedAtStart(int tool, const SetupStores &stores) const;
};

inline constexpr char16_t ScriptFileName[] = u"tarvosetup.ini";
inline constexpr char InvalidScriptText[] = QT_TRANSLATE_NOOP("SetupScript", "Not enough actual parameters!");

// Reads `path`. Fails with InvalidScriptText, the file and the reason, when the file is
// missing, `appname` is empty,
// a "$ROOT\key#value$suffix" `baseroot` cannot be opened, or `toolcount` is 0.
// `homeDir` stands in for the programs folder when the store does not name one.
Result<TSetupScript> readSetupScript(const QString &path, const SetupStores &stores,
                                     const QString &homeDir);

// The destination from a `baseroot` text, or failure when its store reference is broken.
Result<QString> resolveBaseroot(const QString &baseroot, const QString &appname,
                                const SetupStores &stores, const QString &homeDir);
