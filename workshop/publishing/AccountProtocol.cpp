// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/AccountProtocol.h"

#include "workshop/project/klPclasses.h"
#include "workshop/publishing/SftpPaths.h"

using namespace Qt::StringLiterals;

namespace AccountProtocol {

Protocol of(const TFTPInfo &account)
{
    if (SftpPaths::isSftp(account.Server))
        return Sftp;
    return account.UseTls ? Ftps : Ftp;
}

QString host(const TFTPInfo &account)
{
    return SftpPaths::hostName(account.Server);
}

void set(TFTPInfo &account, Protocol protocol, const QString &host)
{
    // A scheme typed into the host field does not decide: the chosen protocol does.
    const QString bare = SftpPaths::hostName(host);
    account.Server = protocol == Sftp ? u"sftp://"_s + bare : bare;
    account.UseTls = protocol == Ftps;
}

int defaultPort(Protocol protocol)
{
    return protocol == Sftp ? 22 : 21;
}

} // namespace AccountProtocol
