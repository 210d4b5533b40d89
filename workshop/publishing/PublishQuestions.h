// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/publishing/ftpwiz.h"

class Asker;

// The questions an upload puts to the person at the window, through the Asker: a server's
// host key not known yet (shown with its fingerprint, No by default), and each file that
// someone changed on the server (overwrite or leave it, with the offer to answer the same
// for all that follow).
namespace PublishQuestions {

// For SendContext::acceptHostKey and ::overwriteChanged; `asker` must outlive them.
decltype(FtpWiz::SendContext::acceptHostKey) hostKeyQuestion(Asker &asker);
decltype(FtpWiz::SendContext::overwriteChanged) conflictQuestion(Asker &asker);

} // namespace PublishQuestions
