// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/AppSetupInfo.h"

#include "platform/Registry.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {
const QString PathValue = u"Path"_s;
const QString PassLengthValue = u"passlength"_s;
const QString ViewStyleValue = u"viewstyle"_s;
const QString ScrambleStartValue = u"ScrambleStart"_s;
const QString OnlineValue = u"Online"_s;

// Pairs a registry value name with a pointer to one bool member, so the same table drives both
// reading and writing. The table's order matters because LoadOptions stops at the first value it
// cannot read.
struct BoolOption
{
    QString name;
    bool TAppSetupInfo::*member;
};
// In the order in which they are read and written.
const BoolOption BoolOptions[] = {
    {u"passupcase"_s, &TAppSetupInfo::passupcase},   {u"passdigits"_s, &TAppSetupInfo::passdigits},
    {u"passspecial"_s, &TAppSetupInfo::passspecial}, {u"confirmsave"_s, &TAppSetupInfo::confirmsave},
    {u"makebackup"_s, &TAppSetupInfo::makebackup},   {u"autosave"_s, &TAppSetupInfo::autosave},
};
} // namespace

void TAppSetupInfo::LoadOptions(Registry &currentUser)
{
    *this = TAppSetupInfo();
    // When the key cannot be opened, every option keeps the default set by the reset just above.
    if (!currentUser.openKeyReadOnly(KeyfoldKey))
        return;
    // The early return ends the whole group, not just one option. For example, if "makebackup" is
    // missing, then makebackup, autosave and passlength all keep their defaults, even when later
    // values exist.
    const auto readGroup = [&] {
        for (const BoolOption &option : BoolOptions) {
            const std::optional<int> value = currentUser.readInteger(option.name);
            if (!value)
                return;
            // Any nonzero integer counts as true, so a stored 2 reads as true.
            this->*option.member = *value != 0;
        }
        // Stored as read and not bounded here; generate() brings it into MinLength..MaxLength.
        if (const std::optional<int> length = currentUser.readInteger(PassLengthValue))
            passlength = *length;
    };
    readGroup();
    // Read apart from the group, with Table as its default. An out-of-range number is kept as
    // stored.
    viewstyle = currentUser.readInteger(ViewStyleValue, Table);
    // Conversion to std::uint16_t keeps the low 16 bits, so 0x15A3C becomes 0x5A3C.
    legacyStartKey = std::uint16_t(currentUser.readInteger(ScrambleStartValue, legacyStartKey));
    onlineUrl = currentUser.readString(OnlineValue, QString());
    currentUser.closeKey();
}

Status TAppSetupInfo::SaveOptions(Registry &currentUser, const QString &programPath) const
{
    if (!currentUser.openKey(KeyfoldKey, true))
        return Status::failure(QCoreApplication::translate("TAppSetupInfo", "The options cannot be stored in the settings."));
    // `keep` holds on to the first failure but still attempts every later write.
    Status status = currentUser.writeString(PathValue, programPath);
    const auto keep = [&status](Status next) {
        if (status.ok())
            status = std::move(next);
    };
    keep(currentUser.writeInteger(PassLengthValue, passlength));
    for (const BoolOption &option : BoolOptions)
        keep(currentUser.writeBool(option.name, this->*option.member));
    keep(currentUser.writeInteger(ViewStyleValue, viewstyle));
    // The key is closed even after a failed write.
    currentUser.closeKey();
    return status;
}
