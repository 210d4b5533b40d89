// SPDX-License-Identifier: GPL-3.0-or-later
// klc show PROJECT.klp: a project as one JSON object.
#include "workshop/cli/KlcCommand.h"

#include "workshop/project/klPclasses.h"
#include "workshop/search/ToolProject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// Implements the show command. runShow loads the project, builds one JSON object from it with
// projectJson, and prints the object indented on standard output. projectJson nests rootJson for
// each root, which nests unitJson for each file plus a list of folders with their subfolders.
// ftpJson and decorationJson serve both the project and each root. Dates go through date and
// passwords through hidden, so a saved password never appears in the output. A damaged project is
// still printed in full; only the exit status changes.
QString usage()
{
    return KlcText::tr("Usage: klc show PROJECT.klp\n\n"
           "Loads the project (every question answered Yes, nothing written) and prints it as\n"
           "one JSON object: the project's fields, its FTP account and decoration, and each\n"
           "root with its folders and files. Dates are local ISO 8601; saved passwords are\n"
           "shown as \"***\". Problems found while loading go to standard error.\n\n"
           "Exit status: 0 shown, 1 shown from a damaged project, 2 the file is missing or no\n"
           "readable project.\n");
}

// Every TDateTime field goes through here, so all dates share one ISO format.
QString date(TDateTime days) { return DayCount::formatIso(days); }
// An empty password stays empty, so the output tells an unsaved password from a saved one without
// showing it.
QString hidden(const QString &password) { return password.isEmpty() ? QString() : u"***"_s; }

// The keys repeat the field names one for one; only Password and ProxyPass are masked.
QJsonObject ftpJson(const TFTPInfo &f)
{
    return {{u"Server"_s, f.Server},           {u"Dir"_s, f.Dir},
            {u"User"_s, f.User},               {u"Password"_s, hidden(f.Password)},
            {u"Account"_s, f.Account},         {u"Port"_s, f.Port},
            {u"SavePass"_s, f.SavePass},       {u"Binary"_s, f.Binary},
            {u"UseProxy"_s, f.UseProxy},       {u"ProxyServer"_s, f.ProxyServer},
            {u"SocksType"_s, f.SocksType},     {u"SocksPort"_s, f.SocksPort},
            {u"UseProxyLogin"_s, f.UseProxyLogin}, {u"SaveProxyPass"_s, f.SaveProxyPass},
            {u"ProxyPass"_s, hidden(f.ProxyPass)}, {u"ProxyUser"_s, f.ProxyUser}};
}

// Copies every decoration field under its own name, with values as stored.
QJsonObject decorationJson(const TDecoration &d)
{
    return {{u"BGColor"_s, d.BGColor},           {u"BGImage"_s, d.BGImage},
            {u"DefBGPosX"_s, d.DefBGPosX},       {u"DefBGPosY"_s, d.DefBGPosY},
            {u"DefBGRepeat"_s, d.DefBGRepeat},   {u"DefBgNoScroll"_s, d.DefBgNoScroll},
            {u"DefFontName"_s, d.DefFontName},   {u"DefFontSize"_s, d.DefFontSize},
            {u"DefFontSzType"_s, d.DefFontSzType}, {u"TextStyle"_s, d.TextStyle},
            {u"LinkStyle"_s, d.LinkStyle},       {u"VLinkStyle"_s, d.VLinkStyle},
            {u"ALinkStyle"_s, d.ALinkStyle},     {u"HLinkStyle"_s, d.HLinkStyle},
            {u"DefLinkUnderline"_s, d.DefLinkUnderline}, {u"DefHLinkRev"_s, d.DefHLinkRev},
            {u"UseCSS"_s, d.UseCSS},             {u"StyleFile"_s, d.StyleFile},
            {u"CSSFileID"_s, d.CSSFileID},       {u"IMGFileID"_s, d.IMGFileID},
            {u"HeadIns"_s, d.HeadIns},           {u"BodyIns"_s, d.BodyIns},
            {u"Keywords"_s, d.Keywords},         {u"Description"_s, d.Description},
            {u"CodePage"_s, d.CodePage},         {u"CodePageName"_s, d.CodePageName},
            {u"AddCharset"_s, d.AddCharset},     {u"ConvertOnFtp"_s, d.ConvertOnFtp}};
}

// TypeIndex is read from the unit's UnitType; Created, Modified and Sent are formatted through
// date.
QJsonObject unitJson(const TUnit &u)
{
    return {{u"Name"_s, u.Name},         {u"Dir"_s, u.Dir},
            {u"SubDir"_s, u.SubDir},     {u"Path"_s, u.Path},
            {u"RootIndex"_s, u.RootIndex}, {u"IsOpen"_s, u.IsOpen},
            {u"Index"_s, u.Index},       {u"TypeIndex"_s, u.UnitType.TypeIndex},
            {u"Created"_s, date(u.Created)}, {u"Modified"_s, date(u.Modified)},
            {u"Sent"_s, date(u.Sent)},   {u"Uploadable"_s, u.Uploadable},
            {u"Chmod"_s, u.Chmod}};
}

QJsonObject rootJson(const TProjectRoot &r)
{
    // Each folder becomes an object holding its Name and its SubDirs as a string array.
    QJsonArray dirs;
    for (const auto &dir : r.Dirs())
        dirs.append(QJsonObject{{u"Name"_s, dir->Name},
                                {u"SubDirs"_s, QJsonArray::fromStringList(dir->SubDirs)}});
    QJsonArray units;
    for (const auto &unit : r.Units())
        units.append(unitJson(*unit));
    // NumUnits and NumDirs come from the root's own counters, next to the arrays built above.
    return {{u"Alias"_s, r.Alias},         {u"RootID"_s, r.RootID},
            {u"RootType"_s, r.RootType},   {u"Uploaded"_s, r.Uploaded},
            {u"RootURL"_s, r.RootURL},     {u"LocalPath"_s, r.LocalPath},
            {u"RootDir"_s, r.RootDir},     {u"FullPath"_s, r.FullPath},
            {u"NumUnits"_s, r.NumUnits()}, {u"NumDirs"_s, r.NumDirs()},
            {u"Dirs"_s, dirs},             {u"FTP"_s, ftpJson(r.FTP)},
            {u"Decoration"_s, decorationJson(r.Decoration)}, {u"Units"_s, units}};
}

QJsonObject projectJson(const TProject &p)
{
    QJsonArray roots;
    for (const auto &root : p.Roots())
        roots.append(rootJson(*root));
    // RootDir comes from GetRootDir() rather than a field, and the roots keep the order in which
    // Roots() returns them.
    return {{u"Alias"_s, p.Alias},               {u"Author"_s, p.Author},
            {u"NumRoots"_s, p.NumRoots()},       {u"DefRoot"_s, p.DefRoot},
            {u"DateOfBegin"_s, date(p.DateOfBegin)}, {u"DateOfFinish"_s, date(p.DateOfFinish)},
            {u"PathVirtual"_s, p.PathVirtual},   {u"FileName"_s, p.FileName},
            {u"RootDir"_s, p.GetRootDir()},      {u"ProjectVersion"_s, p.ProjectVersion},
            {u"LastFTP"_s, date(p.LastFTP)},     {u"ProjUrl"_s, p.ProjUrl},
            {u"ProjUrlOne"_s, p.ProjUrlOne},
            {u"FrameList"_s, QJsonArray::fromStringList(p.FrameList)},
            {u"TemplateRootId"_s, p.TemplateRootId}, {u"FTP"_s, ftpJson(p.FTP)},
            {u"Decoration"_s, decorationJson(p.Decoration)}, {u"Roots"_s, roots}};
}

int runShow(const QStringList &args)
{
    // show takes no options, so a single argument that starts with dashes is still tried as the
    // project path.
    if (args.size() != 1)
        return Klc::usageErrorWithHelp(u"show"_s, KlcText::tr("expects one project file"));
    Result<ToolProject> loaded = loadToolProject(args.first());
    if (!loaded)
        return Klc::usageError(u"show"_s, loaded.error());
    const TProject &project = *loaded->project;
    // The JSON is printed before the damage check, so a damaged project is still shown in full.
    Klc::writeStdout(QJsonDocument(projectJson(project)).toJson(QJsonDocument::Indented));
    // Returns 1 when the loaded project is damaged, although its output was printed.
    return loaded->damaged() ? 1 : 0;
}

// The command is registered under the literal "show", the same literal the usage errors above use.
const KlcCommandRegistrar registrar({u"show"_s, QT_TRANSLATE_NOOP("klc", "print a project file as JSON"), usage, runShow});

} // namespace
