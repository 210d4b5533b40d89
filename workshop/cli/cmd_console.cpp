// SPDX-License-Identifier: GPL-3.0-or-later
// klc console PAGE: runs a console program from standard input against PAGE.
#include "workshop/cli/KlcCommand.h"

#include "platform/Asker.h"
#include "platform/TextFile.h"
#include "workshop/console/Masters.h"
#include "workshop/console/MemoryPage.h"
#include "workshop/console/RunConsole.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Each usage error of this command starts with "klc console", made from this name.
const QString Name = u"console"_s;

// Messages and questions on standard error, one line each; questions get the answer of
// --answer (a button the question lacks gives its nearest negative one); choices are
// cancelled.
class LineAsker : public Asker
{
public:
    // The answer given with --answer is kept as it is and is only fitted to the buttons when a
    // question is asked.
    explicit LineAsker(AskAnswer answer) : m_answer(answer) {}

    // Line breaks in the text become spaces, so that each message stays one line on standard
    // error. A plain message (Ok alone) is printed without an answer and returns Ok. Any other
    // question is printed followed by " -> " and the fitted answer, for example "Save changes? ->
    // cancel".
    AskAnswer ask(AskIcon, const QString &text, AskButtons buttons, const QString &) override
    {
        QString line = text;
        line.replace(u'\n', u' ');
        if (buttons == AskButtons::Ok) {
            Klc::printErr(line);
            return AskAnswer::Ok;
        }
        const AskAnswer answer = fitted(buttons);
        Klc::printErr(line + u" -> "_s + answerName(answer));
        return answer;
    }
    // Every file, folder, colour and text choice is cancelled: an empty name or no value, and
    // nothing is printed.
    QString chooseOpenFile(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseSaveFile(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    std::optional<std::uint32_t> chooseColor(std::uint32_t) override { return std::nullopt; }
    std::optional<QString> askText(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }

private:
    // Maps the --answer onto the buttons the question has. Yes (or Ok) becomes Ok for OkCancel and
    // Yes for any other set. No is kept where a No button exists, otherwise Cancel: for example,
    // No on OkCancel gives Cancel. Cancel is kept where a Cancel button exists, otherwise No: for
    // example, Cancel on YesNo gives No.
    AskAnswer fitted(AskButtons buttons) const
    {
        const bool hasCancel = buttons == AskButtons::YesNoCancel || buttons == AskButtons::YesCancel
                            || buttons == AskButtons::OkCancel;
        const bool hasNo = buttons == AskButtons::YesNo || buttons == AskButtons::YesNoCancel;
        switch (m_answer) {
        case AskAnswer::Yes:
        case AskAnswer::Ok:
            return buttons == AskButtons::OkCancel ? AskAnswer::Ok : AskAnswer::Yes;
        case AskAnswer::No:
            return hasNo ? AskAnswer::No : AskAnswer::Cancel;
        case AskAnswer::Cancel:
            return hasCancel ? AskAnswer::Cancel : AskAnswer::No;
        }
        // Reached only for an answer the switch does not list.
        return AskAnswer::Cancel;
    }
    // The lowercase name printed after " -> ", the same words that --answer accepts.
    static QString answerName(AskAnswer answer)
    {
        switch (answer) {
        case AskAnswer::Yes: return u"yes"_s;
        case AskAnswer::No: return u"no"_s;
        case AskAnswer::Ok: return u"ok"_s;
        case AskAnswer::Cancel: return u"cancel"_s;
        }
        return {};
    }

    AskAnswer m_answer;
};

// Defaults: selStart -1 means no --select was given, and caret -1 means no --caret was given; both
// leave the page's own selection and caret as they are.
struct Options
{
    QString page;
    QString out;
    int selStart = -1;
    int selLength = 0;
    int caret = -1;
    AskAnswer answer = AskAnswer::Cancel;
};

// Parses the arguments; an error message on failure.
QString parse(const QStringList &args, Options &o)
{
    // Every option takes a value, so the argument after an option is always consumed as its value.
    // An argument not starting with "--" is the PAGE, and a second one is an error.
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (!a.startsWith(u"--"_s)) {
            if (!o.page.isEmpty())
                return KlcText::tr("only one PAGE may be given");
            o.page = a;
            continue;
        }
        if (i + 1 >= args.size())
            return KlcText::tr("%1 needs a value").arg(a);
        const QString value = args[++i];
        // ok is shared by --caret and --select and stays false unless a number parses.
        bool ok = false;
        if (a == u"--out") {
            o.out = value;
        } else if (a == u"--caret") {
            o.caret = value.toInt(&ok);
            if (!ok || o.caret < 0)
                return KlcText::tr("--caret needs an offset of 0 or more");
        } else if (a == u"--select") {
            // "3:4" gives start 3 and length 4. "3" or "3:4:5" leaves ok false, so both are
            // refused.
            const QStringList parts = value.split(u':');
            bool ok2 = false;
            if (parts.size() == 2) {
                o.selStart = parts[0].toInt(&ok);
                o.selLength = parts[1].toInt(&ok2);
            }
            if (!ok || !ok2 || o.selStart < 0 || o.selLength < 0)
                return KlcText::tr("--select needs START:LENGTH");
        } else if (a == u"--answer") {
            if (value == u"yes")
                o.answer = AskAnswer::Yes;
            else if (value == u"no")
                o.answer = AskAnswer::No;
            else if (value == u"cancel")
                o.answer = AskAnswer::Cancel;
            else
                return KlcText::tr("--answer must be yes, no or cancel");
        } else {
            return KlcText::tr("unknown option %1").arg(a);
        }
    }
    // Checked after the loop, so options may come before or after PAGE.
    if (o.page.isEmpty())
        return KlcText::tr("PAGE is missing");
    return {};
}

int run(const QStringList &args)
{
    Options o;
    // Exit status 2 for every parse error.
    if (const QString error = parse(args, o); !error.isEmpty())
        return Klc::usageError(Name, error);

    LineAsker asker(o.answer);
    // The host reports through the same asker, so its messages and questions also go to standard
    // error.
    MemoryHost host(asker);
    // A path that is a folder or does not exist is refused before loading is tried.
    if (!QFileInfo(o.page).isFile() || !host.loadPage(o.page))
        return Klc::usageError(Name, KlcText::tr("cannot read the page %1").arg(o.page));
    MemoryPage &page = *host.page(0);
    const int length = int(page.text().size());
    // The caret may stand at length, just past the last character. Example: text length 10,
    // --select 8:3 gives 11 > 10 and is refused. Without --select, -1 + 0 never exceeds the
    // length.
    if (o.caret > length || o.selStart + o.selLength > length)
        return Klc::usageError(Name, KlcText::tr("the page has only %n character(s)", nullptr, length));
    if (o.caret >= 0)
        page.setCaretPosition(o.caret);
    if (o.selStart >= 0)
        page.select(o.selStart, o.selLength);

    // The whole of standard input is read before anything runs.
    const QString program = TextFile::decodeSuiteBytes(Klc::readStdin());
    const MastersRegistry masters;
    ConsoleContext context{host, asker, &masters, {}, {}, {}, {}};
    const ConsoleRunResult result = RunConsole(program, context);
    // An error that stops the run gives exit status 1, and the page file is left untouched.
    if (result.stopped)
        return 1;   // the message is on standard error; the page is not written

    // Without --out the page is written back over its own file.
    const QString out = o.out.isEmpty() ? o.page : o.out;
    if (const Status written = page.writeTo(out); !written) {
        Klc::printErr(KlcText::tr("klc console: cannot write %1: %2").arg(out, written.error()));
        return 1;
    }
    return 0;
}

// Made on demand so that the text is translated in the language installed by main().
QString usage()
{
    return KlcText::tr("Usage: klc console PAGE [--select START:LENGTH] [--caret OFFSET]\n"
           "                   [--answer yes|no|cancel] [--out FILE]\n\n"
           "Reads a program of the workshop's console language from standard input and runs it\n"
           "against PAGE, loaded as the active page. The caret stands at OFFSET (default: the end\n"
           "of the text) and --select selects LENGTH characters from START; offsets count\n"
           "characters, a line break counting as one. The resulting text is written to FILE\n"
           "(default: back to PAGE) in the page's own encoding with CR LF line ends.\n\n"
           "Every message of the interpreter goes to standard error as one line; questions get\n"
           "the --answer given (default cancel). `application savefile` and `application openfile`\n"
           "work on real files relative to the current folder.\n\n"
           "Exit status: 0 after a run, 1 when an error stopped the run (the page is then not\n"
           "written), 2 for bad arguments.\n");
}

// Registered during static initialization, before main() runs; only the untranslated summary is
// stored here.
const KlcCommandRegistrar registrar({Name, QT_TRANSLATE_NOOP("klc", "run a console program from standard input against a page"), usage, run});

} // namespace
