// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/project/ProjectIni.h"

#include "platform/IniFile.h"
#include "workshop/project/ProjectNames.h"
#include "workshop/project/SecretBox.h"
#include "workshop/project/klPclasses.h"

#include <variant>

using namespace Qt::StringLiterals;

namespace ProjectIni {

const QString FileMainInfo = u"FileMainInfo"_s;
const QString ProjMainInfo = u"ProjMainInfo"_s;
const QString ProjMainFTP = u"ProjMainFTP"_s;
const QString ProjMainDecor = u"ProjMainDecor"_s;
const QString OverPart = u"OverPart"_s;

QString rootSection(int n) { return u"ProjRoot"_s + QString::number(n); }

namespace {

// One key of an account or a decoration: a member of the struct, in file order. A file
// name keeps only its last part in the file; a secret is sealed and written only when
// its save switch is on.
template <typename T>
struct Field
{
    const char16_t *key;
    std::variant<QString T::*, int T::*, bool T::*> member;
    // WhenSet: a switch or text added later, written only when on or not empty, so older
    // readers see the layout they know and an absent key reads as off or empty.
    enum Kind { Plain, FileName, Secret, WhenSet } kind = Plain;
    bool T::*saveSwitch = nullptr;
};

const Field<TFTPInfo> ftpFields[] = {
    {u"FTPServer", &TFTPInfo::Server},
    {u"FTPDir", &TFTPInfo::Dir},
    {u"FTPuser", &TFTPInfo::User},
    {u"FTPpass", &TFTPInfo::Password, Field<TFTPInfo>::Secret, &TFTPInfo::SavePass},
    {u"FTPaccount", &TFTPInfo::Account},
    {u"FTPsavepass", &TFTPInfo::SavePass},
    {u"FTPport", &TFTPInfo::Port},
    {u"FTPbinary", &TFTPInfo::Binary},
    {u"FTPuseproxy", &TFTPInfo::UseProxy},
    {u"ProxyServer", &TFTPInfo::ProxyServer},
    {u"SocksType", &TFTPInfo::SocksType},
    {u"SocksPort", &TFTPInfo::SocksPort},
    {u"UsePLogin", &TFTPInfo::UseProxyLogin},
    {u"SavePPass", &TFTPInfo::SaveProxyPass},
    {u"ProxyPass", &TFTPInfo::ProxyPass, Field<TFTPInfo>::Secret, &TFTPInfo::SaveProxyPass},
    {u"ProxyUser", &TFTPInfo::ProxyUser},
    {u"FTPtls", &TFTPInfo::UseTls, Field<TFTPInfo>::WhenSet},
    {u"FTPkeyfile", &TFTPInfo::KeyFile, Field<TFTPInfo>::WhenSet},
};

using D = TDecoration;
const Field<D> decorationFields[] = {
    {u"BGColor", &D::BGColor},
    {u"BGImage", &D::BGImage, Field<D>::FileName},
    {u"TextStyle", &D::TextStyle},
    {u"LinkStyle", &D::LinkStyle},
    {u"VLinkStyle", &D::VLinkStyle},
    {u"ALinkStyle", &D::ALinkStyle},
    {u"HLinkStyle", &D::HLinkStyle},
    {u"DefLinkUnderline", &D::DefLinkUnderline},
    {u"DefHLinkRev", &D::DefHLinkRev},
    {u"StyleFile", &D::StyleFile, Field<D>::FileName},
    {u"CSSFileID", &D::CSSFileID},
    {u"IMGFileID", &D::IMGFileID},
    {u"UseCSS", &D::UseCSS},
    {u"Keywords", &D::Keywords},
    {u"Description", &D::Description},
    {u"CodePageName", &D::CodePageName},
    {u"CodePage", &D::CodePage},
    {u"ConvertOnFtp", &D::ConvertOnFtp},
    {u"AddCharset", &D::AddCharset},
    {u"HeadIns", &D::HeadIns},
    {u"BodyIns", &D::BodyIns},
    {u"DefBGPosX", &D::DefBGPosX},
    {u"DefBGPosY", &D::DefBGPosY},
    {u"DefBGRepeat", &D::DefBGRepeat},
    {u"DefBgNoScroll", &D::DefBgNoScroll},
    {u"DefFontName", &D::DefFontName},
    {u"DefFontSize", &D::DefFontSize},
    {u"DefFontSzType", &D::DefFontSzType},
};

// The last part of a path written on either system.
QString lastPart(const QString &path)
{
    return path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

// A saved password with the account it is bound to.
struct SecretField
{
    const char16_t *key;
    QString TFTPInfo::*value;
    bool TFTPInfo::*saveSwitch;
    QString TFTPInfo::*server;
    int TFTPInfo::*port;
    QString TFTPInfo::*user;
};

const SecretField secretFields[] = {
    {u"FTPpass", &TFTPInfo::Password, &TFTPInfo::SavePass, &TFTPInfo::Server, &TFTPInfo::Port,
     &TFTPInfo::User},
    {u"ProxyPass", &TFTPInfo::ProxyPass, &TFTPInfo::SaveProxyPass, &TFTPInfo::ProxyServer,
     &TFTPInfo::SocksPort, &TFTPInfo::ProxyUser},
};

SecretBox::Place placeOf(const TFTPInfo &ftp, const SecretField &field)
{
    return {ftp.*field.server, ftp.*field.port, ftp.*field.user, QString::fromUtf16(field.key)};
}

// A saved password this user cannot open (its key file is missing, or it is another
// user's) was read as empty: while no new one is entered it is kept as `previous` held it,
// never replaced by an empty one.
void writeSecrets(IniFile &ini, const QString &section, const TFTPInfo &ftp,
                  const IniFile &previous, QStringList &problems)
{
    for (const SecretField &field : secretFields) {
        const QString key = QString::fromUtf16(field.key);
        const QString before = previous.readString(section, key);
        const QString &plain = ftp.*field.value;
        QString stored;
        if (ftp.*field.saveSwitch && !plain.isEmpty()) {
            Result<QString> sealed = SecretBox::seal(plain, placeOf(ftp, field));
            if (sealed)
                stored = sealed.value();
            else
                problems << sealed.error();
        } else if (ftp.*field.saveSwitch && SecretBox::isSealed(before)
                   && !SecretBox::open(before, placeOf(ftp, field))) {
            stored = before;
        }
        ini.writeString(section, key, stored);
    }
}

void readSecrets(const IniFile &ini, const QString &section, TFTPInfo &ftp,
                 QStringList &problems)
{
    for (const SecretField &field : secretFields) {
        const QString key = QString::fromUtf16(field.key);
        const QString stored = ini.readString(section, key, ftp.*field.value);
        Result<QString> opened = SecretBox::open(stored, placeOf(ftp, field));
        if (!opened)
            problems << u"[%1] %2: %3"_s.arg(section, key, opened.error());
        ftp.*field.value = opened ? opened.value() : QString();
    }
}

template <typename T, size_t N>
void writeFields(IniFile &ini, const QString &section, const T &object,
                 const Field<T> (&fields)[N])
{
    for (const Field<T> &field : fields) {
        const QString key = QString::fromUtf16(field.key);
        if (auto text = std::get_if<QString T::*>(&field.member)) {
            QString value = object.*(*text);
            if (field.kind == Field<T>::FileName) {
                value = lastPart(value);
            } else if (field.kind == Field<T>::Secret) {
                value.clear();   // written in its place by writeSecrets
            }
            if (!value.isEmpty() || field.kind != Field<T>::WhenSet)
                ini.writeString(section, key, value);
        } else if (auto number = std::get_if<int T::*>(&field.member)) {
            ini.writeInteger(section, key, object.*(*number));
        } else {
            const bool on = object.*std::get<bool T::*>(field.member);
            if (on || field.kind != Field<T>::WhenSet)
                ini.writeBool(section, key, on);
        }
    }
}

// `folder` goes in front of a file name (the style file and background picture).
template <typename T, size_t N>
void readFields(const IniFile &ini, const QString &section, T &object,
                const Field<T> (&fields)[N], const QString &folder)
{
    for (const Field<T> &field : fields) {
        const QString key = QString::fromUtf16(field.key);
        if (auto text = std::get_if<QString T::*>(&field.member)) {
            QString value = ini.readString(section, key, object.*(*text));
            if (field.kind == Field<T>::FileName) {
                // The file holds a file name only; a folder part would point elsewhere.
                value = lastPart(value);
                if (!value.isEmpty())
                    value = ProjectNames::withTrailingSlash(folder) + value;
            } else if (field.kind == Field<T>::Secret) {
                continue;   // read by readSecrets once the account is known
            }
            object.*(*text) = value;
        } else if (auto number = std::get_if<int T::*>(&field.member)) {
            object.*(*number) = ini.readInteger(section, key, object.*(*number));
        } else {
            bool T::*flag = std::get<bool T::*>(field.member);
            object.*flag = ini.readBool(section, key, object.*flag);
        }
    }
}

} // namespace

void writeFtp(IniFile &ini, const QString &section, const TFTPInfo &ftp, const IniFile &previous,
              QStringList &problems)
{
    writeFields(ini, section, ftp, ftpFields);
    writeSecrets(ini, section, ftp, previous, problems);
}

void readFtp(const IniFile &ini, const QString &section, TFTPInfo &ftp, QStringList &problems)
{
    readFields(ini, section, ftp, ftpFields, {});
    readSecrets(ini, section, ftp, problems);
}

void writeDecoration(IniFile &ini, const QString &section, const TDecoration &decoration)
{
    writeFields(ini, section, decoration, decorationFields);
}

void readDecoration(const IniFile &ini, const QString &section, TDecoration &decoration,
                    const QString &folder)
{
    readFields(ini, section, decoration, decorationFields, folder);
}

TDateTime readDate(const IniFile &ini, const QString &section, const QString &key,
                   TDateTime current)
{
    return DayCount::parse(ini.readString(section, key)).value_or(current);
}

std::optional<qsizetype> iniLinesKeptFrom(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.compare(u"[OverPart]", Qt::CaseInsensitive) == 0)
        return 2;
    if (trimmed.startsWith(u"[RootDirData") || trimmed.startsWith(u"[RootUnitData"))
        return 0;
    return std::nullopt;
}

} // namespace ProjectIni
