// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;
struct TFTPInfo;

// The "FTP settings" dialog the wizards' FTP buttons open on their account. The main
// window installs the publishing dialog (EditFtpSettings) at start; tests install their own.
using FtpAccountEditor = std::function<bool(TFTPInfo &account, QWidget *parent)>;
void SetFtpAccountEditor(FtpAccountEditor editor);
// Edits `account`; true when it changed. Without an editor installed nothing happens.
bool EditFtpAccount(TFTPInfo &account, QWidget *parent);
