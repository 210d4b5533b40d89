// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/FtpAccountEdit.h"

#include "workshop/project/klPclasses.h"

namespace {

FtpAccountEditor &editor()
{
    // A function-local static holds the installed editor; until SetFtpAccountEditor runs it is an
    // empty std::function, which EditFtpAccount checks for.
    static FtpAccountEditor installed;
    return installed;
}

} // namespace

void SetFtpAccountEditor(FtpAccountEditor e) { editor() = std::move(e); }

bool EditFtpAccount(TFTPInfo &account, QWidget *parent)
{
    if (!editor())
        return false;
    // The editor works on a copy, so `account` stays as it was when the editor declines.
    TFTPInfo copy = account;
    if (!editor()(copy, parent))
        return false;
    account = copy;
    return true;
}
