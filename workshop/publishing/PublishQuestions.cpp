// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/PublishQuestions.h"

#include "platform/Asker.h"
#include "workshop/project/klPclasses.h"
#include "workshop/publishing/FtpSync.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

namespace PublishQuestions {

namespace {

// Gives the namespace's free functions a translation context named PublishQuestions.
struct PublishQuestionsText
{
    Q_DECLARE_TR_FUNCTIONS(PublishQuestions)
};

} // namespace

decltype(FtpWiz::SendContext::acceptHostKey) hostKeyQuestion(Asker &asker)
{
    // The callable holds `asker` by reference only. It returns true only when the answer is Yes.
    return [&asker](const TProjectRoot &root, const QString &fingerprint) {
        return asker.ask(AskIcon::Warning,
                         PublishQuestionsText::tr("The server %1 (root \"%2\") shows a host key that is not known yet:\n\n%3\n\n"
                            "Compare it with the fingerprint the server's owner gives. Accept this key "
                            "and remember it?").arg(root.FTP.Server, root.Alias, fingerprint),
                         AskButtons::YesNo) == AskAnswer::Yes;
    };
}

decltype(FtpWiz::SendContext::overwriteChanged) conflictQuestion(Asker &asker)
{
    // One answer may stand for every later conflict of this upload.
    auto forAll = std::make_shared<std::optional<bool>>();
    // Every copy of the returned callable shares `forAll` through the shared pointer, so a stored
    // answer holds for the rest of this upload.
    return [&asker, forAll](int, const FtpSync::Conflict &conflict) {
        // Once an answer is stored, later conflicts are answered without asking.
        if (forAll->has_value())
            return forAll->value();
        const bool overwrite =
            asker.ask(AskIcon::Warning,
                      PublishQuestionsText::tr("%1 was changed on the server since its last upload (now %2 bytes, %3).\n"
                         "Overwrite it with the project's copy?")
                          .arg(conflict.path).arg(conflict.server.size).arg(conflict.server.modify),
                      AskButtons::YesNo) == AskAnswer::Yes;
        // The offer comes only when more conflicts follow, e.g. following 2 asks about "2 more
        // file(s)". A No leaves each later conflict to be asked on its own.
        if (conflict.following > 0
            && asker.ask(AskIcon::Question,
                         PublishQuestionsText::tr("%n more file(s) of this root were changed on the server. Give them the same answer?",
                            nullptr, conflict.following),
                         AskButtons::YesNo) == AskAnswer::Yes)
            *forAll = overwrite;
        return overwrite;
    };
}

} // namespace PublishQuestions
