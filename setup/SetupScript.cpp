// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SetupScript.h"

#include "platform/IniCount.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "setup/SetupStores.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString withSlash(const QString &path)
{
    // The slash is added only when missing, so "/opt/" and "/opt" both join as "/opt/name".
    return path.endsWith(u'/') ? path : path + u'/';
}

qint64 readSize(const IniFile &ini, const QString &section, const QString &key)
{
    bool ok = false;
    const qint64 value = ini.readString(section, key).trimmed().toLongLong(&ok);
    // Missing or non-numeric text gives 0, and " 1234 " gives 1234 after trimming.
    return ok ? value : 0;
}

TSoftUnit readTool(const IniFile &ini, const QString &section)
{
    TSoftUnit tool;
    tool.ToolName = ini.readString(section, u"ToolName"_s);
    // ToolDesc falls back to a translated "No description"; Default below falls back to true.
    tool.ToolDesc = ini.readString(section, u"ToolDesc"_s, QCoreApplication::translate("SetupScript", "No description"));
    tool.ToolURL = ini.readString(section, u"ToolURL"_s);
    tool.UploadSize = readSize(ini, section, u"UploadSize"_s);
    tool.DiskUsage = readSize(ini, section, u"DiskUsage"_s);
    // Stored paths may come from Windows scripts.
    tool.ToolDir = ini.readString(section, u"ToolDir"_s).replace(u'\\', u'/');
    tool.ToolZip = ini.readString(section, u"ToolZip"_s);
    // The hash is stored trimmed and in lower case.
    tool.ToolSHA256 = ini.readString(section, u"ToolSHA256"_s).trimmed().toLower();
    tool.ToolExists = ini.readBool(section, u"ToolExists"_s, false);
    tool.ShortCut = ini.readString(section, u"ShortCut"_s);
    tool.Default = ini.readBool(section, u"Default"_s, true);
    tool.CheckStr = ini.readString(section, u"CheckStr"_s);
    // The loop is inclusive: a count of 2 reads f0, f1 and f2, and even 0 reads f0.
    const int ddeCount = IniCount::read(ini, section, u"DDEcount"_s);
    for (int i = 0; i <= ddeCount; ++i)
        tool.items << ini.readString(section, u"f"_s + QString::number(i));
    return tool;
}

} // namespace

QString TSoftUnit::caption() const
{
    // A tool with no name shows as "?".
    return ToolName.isEmpty() ? u"?"_s : ToolName;
}

bool TSetupScript::checkedAtStart(int tool, const SetupStores &stores) const
{
    const TSoftUnit &unit = tools.at(tool);
    // When CheckStr names a key that exists, Default is inverted: Default true and the key found
    // give unchecked at start. An empty CheckStr looks up nothing.
    const bool found = !unit.CheckStr.isEmpty() && stores.keyExists(unit.CheckStr);
    return found ? !unit.Default : unit.Default;
}

Result<QString> resolveBaseroot(const QString &baseroot, const QString &appname,
                                const SetupStores &stores, const QString &homeDir)
{
    if (baseroot.isEmpty()) {
        // With no baseroot, the machine store's ProgramFilesDir is used, else homeDir: homeDir
        // "/home/u" with appname "App" gives "/home/u/App".
        const auto machine = stores.open(u"HKLM"_s);
        QString programs;
        if (machine->openKeyReadOnly(u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion"_s))
            programs = machine->readString(u"ProgramFilesDir"_s, QString());
        if (programs.isEmpty())
            programs = homeDir;
        return withSlash(programs) + appname;
    }
    // A baseroot without a leading '$' is returned as it stands.
    if (!baseroot.startsWith(u'$'))
        return baseroot;

    // "$ROOT\key\path#value$suffix"
    const QString reference = baseroot.mid(1);
    const qsizetype hash = reference.indexOf(u'#');
    // The '$' is searched from the '#', so one in the key path does not end the value name. For
    // "$HKLM\Soft\App#Dir$sub" with Dir = "C:\Apps", the result is "C:/Apps/sub".
    const qsizetype dollar = reference.indexOf(u'$', hash < 0 ? 0 : hash);
    QString rootName, key;
    if (hash < 0 || dollar < 0 || !splitRootReference(reference.left(hash), &rootName, &key))
        return Result<QString>::failure(QCoreApplication::translate("SetupScript", InvalidScriptText));
    const auto store = stores.open(rootName);
    // An unknown root or a missing key gives the same invalid-script failure as bad syntax.
    if (!store || !store->openKeyReadOnly(key))
        return Result<QString>::failure(QCoreApplication::translate("SetupScript", InvalidScriptText));
    // A missing value reads as empty, and withSlash turns it into "/", so the result is "/" plus
    // the suffix.
    const QString value = store->readString(reference.mid(hash + 1, dollar - hash - 1), QString());
    QString destination = withSlash(value) + reference.mid(dollar + 1);
    return destination.replace(u'\\', u'/');
}

Result<TSetupScript> readSetupScript(const QString &path, const SetupStores &stores,
                                     const QString &homeDir)
{
    // The program's own text, then the file and what is wrong with it.
    const auto invalid = [&path](const QString &reason) {
        return Result<TSetupScript>::failure(QCoreApplication::translate("SetupScript", InvalidScriptText) + u"\n"_s + path + u": "_s + reason);
    };
    // The checks run in order, and the first problem found is the one reported.
    if (!QFileInfo(path).isFile())
        return invalid(QCoreApplication::translate("SetupScript", "the file is missing."));
    const IniFile ini(path);
    const QString init = u"INIT"_s;

    TSetupScript script;
    script.appname = ini.readString(init, u"appname"_s, QCoreApplication::translate("SetupScript", "Unknown"));
    // The default covers an absent key; a key present but blank fails here.
    if (script.appname.isEmpty())
        return invalid(QCoreApplication::translate("SetupScript", "\"appname\" is empty."));
    script.intro = ini.readString(init, u"intro"_s, QCoreApplication::translate("SetupScript", "Setup"));
    // A blank intro is rebuilt from appname, as "Foo Setup".
    if (script.intro.isEmpty())
        script.intro = QCoreApplication::translate("SetupScript", "%1 Setup").arg(script.appname);
    script.douninstall = ini.readBool(init, u"douninstall"_s, true);
    script.VisitURL = ini.readString(init, u"VisitURL"_s);
    script.ShowReadme = ini.readString(init, u"ShowReadme"_s);

    const auto root = resolveBaseroot(ini.readString(init, u"baseroot"_s), script.appname,
                                      stores, homeDir);
    if (!root)
        return invalid(QCoreApplication::translate("SetupScript", "the folder named by \"baseroot\" cannot be found."));
    script.baseroot = root.value();

    // A count beyond the sections the script holds is damage: it names no tools.
    const int count = ini.readInteger(init, u"toolcount"_s, 0);
    // A toolcount above the number of sections is rejected. The count of sections includes INIT.
    if (count <= 0 || count > ini.sections().size())
        return invalid(QCoreApplication::translate("SetupScript", "\"toolcount\" does not match the programs described."));
    // Tools are read from sections TOOL1 to TOOL<count>. readTool fills any key a section lacks
    // with its default.
    for (int i = 1; i <= count; ++i)
        script.tools << readTool(ini, u"TOOL"_s + QString::number(i));
    return script;
}
