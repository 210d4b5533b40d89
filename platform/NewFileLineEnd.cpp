// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NewFileLineEnd.h"

#include "platform/Registry.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace NewFileLineEnd {

namespace {
const QString Key = u"Software\\Tarvo\\Weboria"_s;
const QString Value = u"NewFileLineEnds"_s;   // 0 LF, 1 CR LF
} // namespace

TextFile::LineEnd get()
{
    Registry registry(RegistryRoot::CurrentUser);
    if (!registry.openKeyReadOnly(Key))
        return TextFile::LineEnd::Lf;
    return registry.readInteger(Value, 0) == 1 ? TextFile::LineEnd::CrLf : TextFile::LineEnd::Lf;
}

Status set(TextFile::LineEnd end)
{
    Registry registry(RegistryRoot::CurrentUser);
    if (!registry.openKey(Key, true))
        return Status::failure(QCoreApplication::translate("NewFileLineEnd",
                                                           "Cannot write the settings file %1")
                                   .arg(
            Registry::hiveFile(RegistryRoot::CurrentUser)));
    return registry.writeInteger(Value, end == TextFile::LineEnd::CrLf ? 1 : 0);
}

Status writeNewFile(const QString &path, const QString &text, const QByteArray &encoding)
{
    return TextFile::writeSiteText(path, text, encoding, get());
}

} // namespace NewFileLineEnd
