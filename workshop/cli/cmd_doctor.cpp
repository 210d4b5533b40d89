// SPDX-License-Identifier: GPL-3.0-or-later
// klc doctor PROJECT.klp: blank, missing and newer files of a project, and broken links.
#include "workshop/cli/KlcCommand.h"

#include "platform/NegativeAnswer.h"
#include "platform/ScriptedAsker.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/ProjectDoctor.h"
#include "workshop/search/ToolProject.h"

using namespace Qt::StringLiterals;

namespace {

// Each usage error of this command starts with "klc doctor", made from this name.
const QString Name = u"doctor"_s;

QString usage()
{
    return KlcText::tr("Usage: klc doctor PROJECT.klp [--fix [--delete]] [--blank] [--missing] [--dates] [--links] [--external]\n"
           "                          [--html] [--encodings]\n\n"
           "Checks every file of the project and prints one line per finding:\n"
           "  --blank    \"Find blank file: \" + full name (0 bytes, or missing)\n"
           "  --missing  \"Find non-existing file: \" + full name\n"
           "  --dates    \"Find modified file: \" + full name (newer on disk than the project says)\n"
           "  --links    links of HTML and CSS files into the site that name no existing file\n"
           "             (\"broken link\") or no existing #anchor (\"missing anchor\")\n"
           "  --external links to other sites (http, https) that answer with an error, lead\n"
           "             elsewhere or do not answer; each address is asked once\n"
           "  --html     errors and warnings of HTML Tidy about each page (pages are not changed)\n"
           "  --encodings text files whose bytes do not decode in their declared charset,\n"
           "             pages declaring a charset other than their root's code page, files\n"
           "             mixing line ends\n"
           "Site findings print as FILE:LINE:COLUMN: KIND: TARGET.\n"
           "Without a check option the first three checks run.\n\n"
           "  --fix      cure what was found: blank and missing files are removed from the\n"
           "             project, dates corrected; the project file is saved. Each cure done\n"
           "             is listed. Site findings are only listed.\n"
           "  --delete   with --fix: blank files are deleted from the disk too (each question\n"
           "             \"Delete the blank file ... from the disk?\" is printed on standard\n"
           "             error and answered yes); without it they stay on the disk\n\n"
           "Exit status: 0 nothing found, 1 something found or a damaged project (never saved),\n"
           "2 bad usage or a missing or broken project.\n");
}

// --delete: the questions before deleting a file are printed and answered yes.
class DeletingAsker : public ConsoleAsker
{
public:
    // The question is first printed by the console asker. Only a Yes/No question (the delete
    // question) is answered Yes; any other set of buttons gets its negative answer.
    AskAnswer ask(AskIcon icon, const QString &text, AskButtons buttons, const QString &caption) override
    {
        ConsoleAsker::ask(icon, text, buttons, caption);
        return buttons == AskButtons::YesNo ? AskAnswer::Yes : negativeAnswer(buttons);
    }
};


// Options are flags without values and may stand in any order around the project file. Any other
// "--" word is a usage error with a pointer to the help.
int runDoctor(const QStringList &args)
{
    DoctorRequest request;
    request.action = DoctorRequest::DetectOnly;
    QStringList positional;
    bool deleting = false;
    for (const QString &a : args) {
        if (a == u"--fix")
            request.action = DoctorRequest::AutoCure;
        else if (a == u"--delete")
            deleting = true;
        else if (a == u"--blank")
            request.blankFiles = true;
        else if (a == u"--missing")
            request.missingFiles = true;
        else if (a == u"--dates")
            request.dates = true;
        else if (a == u"--links")
            request.links = true;
        else if (a == u"--external")
            request.externalLinks = true;
        else if (a == u"--html")
            request.html = true;
        else if (a == u"--encodings")
            request.encodings = true;
        else if (a.startsWith(u"--"))
            return Klc::usageErrorWithHelp(Name, KlcText::tr("unknown option %1").arg(a));
        else
            positional << a;
    }
    // Exactly one project file; none or two give exit status 2.
    if (positional.size() != 1)
        return Klc::usageErrorWithHelp(Name, KlcText::tr("expects one project file"));
    // With no check flag, the blank, missing and dates checks run, as the help says.
    if (!request.anyCheck())
        request.blankFiles = request.missingFiles = request.dates = true;

    // A missing or unreadable project gives exit status 2 with the loader's message.
    Result<ToolProject> loaded = loadToolProject(positional.first());
    if (!loaded)
        return Klc::usageError(Name, loaded.error());
    TProject &project = *loaded->project;

    // Checked after loading, so a bad project path is reported before a misplaced --delete.
    if (deleting && request.action != DoctorRequest::AutoCure)
        return Klc::usageErrorWithHelp(Name, KlcText::tr("--delete needs --fix"));
    ConsoleAsker refusing;
    DeletingAsker deletingAsker;
    // Without --delete the console asker is used, so questions are printed but not answered yes.
    Asker &asker = deleting ? static_cast<Asker &>(deletingAsker) : refusing;
    QByteArray out;
    // Findings and cures are gathered into one buffer, one UTF-8 line each, and written in a
    // single piece once the doctor is done.
    const DoctorResult result = ::runDoctor(project, request, asker, nullptr,
                                            [&out](const QString &entry) { out += entry.toUtf8() + '\n'; });
    Klc::writeStdout(out);
    // Only cures change the project, so only --fix can cause a save. A damaged project is never
    // saved, because saving would drop what could not be read. A failed save gives exit status 2.
    if (project.Modified && !loaded->damaged()) {
        if (const Status saved = project.SaveToFile(); !saved)
            return Klc::usageError(Name, saved.error());
    }
    // Exit status 1 for any finding or a damaged project, even when everything found was cured.
    return result.total() > 0 || loaded->damaged() ? 1 : 0;
}

const KlcCommandRegistrar registrar({Name, QT_TRANSLATE_NOOP("klc", "check a project's files, links, HTML and encodings"),
                                     usage, runDoctor});

} // namespace
