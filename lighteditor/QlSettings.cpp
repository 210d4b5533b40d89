// SPDX-License-Identifier: GPL-3.0-or-later
#include "lighteditor/QlSettings.h"

#include "platform/Registry.h"
#include "platform/SuiteSettings.h"

#include <variant>

using namespace Qt::StringLiterals;

namespace QlSettingsStore {
namespace {

// Each stored value once: its name and the member it fills.
struct Value
{
    const char16_t *name;
    // The variant's alternative selects both the member and how its text is converted, so a new
    // setting needs only one row in `values`.
    std::variant<QString QlSettings::*, int QlSettings::*, bool QlSettings::*> member;
};

// Read and Write walk this one table, so every name written is a name read back, and Write stores
// the values in this order.
const Value values[] = {
    {u"username", &QlSettings::username},   {u"useremail", &QlSettings::useremail},
    {u"userurl", &QlSettings::userurl},     {u"fontindex", &QlSettings::fontindex},
    {u"fontname", &QlSettings::fontname},   {u"fontsize", &QlSettings::fontsize},
    {u"autohide", &QlSettings::autohide},   {u"highlite", &QlSettings::highlite},
    {u"netscape", &QlSettings::netscape},   {u"msie", &QlSettings::msie},
    {u"custom", &QlSettings::custom},       {u"extended", &QlSettings::extended},
    {u"notfirst", &QlSettings::notfirst},   {u"DefFn", &QlSettings::DefFn},
    {u"DefFT", &QlSettings::DefFT},
};

// Trimmed "True" or "False", in any letter case, is tested first; otherwise any integer counts,
// nonzero as true ("-1" true, "0" false); any other text, such as "yes", returns `def`.
bool toBool(const QString &text, bool def)
{
    const QString value = text.trimmed();
    if (value.compare(u"True"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(u"False"_s, Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    return isNumber ? number != 0 : def;
}

} // namespace

QlSettings Read(Registry &currentUser)
{
    QlSettings settings;
    // When the key cannot be opened every member keeps its default.
    if (!currentUser.openKeyReadOnly(QString::fromUtf16(Key)))
        return settings;
    for (const Value &value : values) {
        // A missing value leaves its member at the default.
        const std::optional<QString> text = currentUser.readString(QString::fromUtf16(value.name));
        if (!text)
            continue;
        if (auto member = std::get_if<QString QlSettings::*>(&value.member)) {
            settings.*(*member) = *text;
        } else if (auto number = std::get_if<int QlSettings::*>(&value.member)) {
            bool ok = false;
            // " 12 " reads as 12; "12pt" fails and the default stays. No range check is made here,
            // fontsize included.
            const int read = text->trimmed().toInt(&ok);
            if (ok)
                settings.*(*number) = read;
        } else if (auto flag = std::get_if<bool QlSettings::*>(&value.member)) {
            // The member's current value is the fallback, so unreadable text keeps the default.
            settings.*(*flag) = toBool(*text, settings.*(*flag));
        }
    }
    currentUser.closeKey();
    return settings;
}

void Write(Registry &currentUser, const QlSettings &settings)
{
    if (!currentUser.openKey(QString::fromUtf16(Key), true))
        return;
    // The write results are ignored, so one failed value does not stop the others.
    for (const Value &value : values) {
        QString text;
        if (auto member = std::get_if<QString QlSettings::*>(&value.member))
            text = settings.*(*member);
        else if (auto number = std::get_if<int QlSettings::*>(&value.member))
            text = QString::number(settings.*(*number));
        else if (auto flag = std::get_if<bool QlSettings::*>(&value.member))
            text = settings.*(*flag) ? u"True"_s : u"False"_s;
        (void)currentUser.writeString(QString::fromUtf16(value.name), text);
    }
    currentUser.closeKey();
}

void WriteProgramPath(Registry &currentUser, const QString &programPath)
{
    if (!currentUser.openKey(QString::fromUtf16(Key), true))
        return;
    (void)WriteKey(currentUser, ProgramPath, programPath);
    currentUser.closeKey();
}

void CompleteFirstStart(QlSettings &settings, Registry &currentUser, const QString &firstFont)
{
    // Defaults are applied only while notfirst is unset; setting it afterwards makes later calls
    // change nothing. `extended` keeps its stored value when the workshop key cannot be opened.
    if (!settings.notfirst) {
        settings.fontname = firstFont;
        settings.fontsize = 10;
        settings.highlite = true;
        settings.DefFT = 0;
        if (currentUser.openKeyReadOnly(SuiteSettings::Workshop.path())) {
            settings.extended = ReadKey(currentUser, SuiteSettings::WorkshopPath);
            currentUser.closeKey();
        }
    }
    settings.notfirst = true;
}

} // namespace QlSettingsStore
