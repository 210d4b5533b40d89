// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/console/RunConsole.h"

#include "platform/Asker.h"
#include "platform/ProgramDir.h"
#include "platform/TextFile.h"
#include "workshop/console/ConsolePage.h"
#include "workshop/console/ConsoleSafety.h"
#include "workshop/console/Masters.h"
#include "workshop/console/TextTools.h"
#include "workshop/console/escriptparser.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

using namespace Qt::StringLiterals;

namespace {

// Represents one program run: a single parser evaluates every line, and commands act through the
// context's host and asker on whichever page is active at that moment.
class ConsoleRun
{
public:
    // $ names are resolved by builtIn. The decimal separator is the context's, or the first
    // character of the system locale's when the context leaves it null; under a locale using ',',
    // numbers read and print with ','.
    explicit ConsoleRun(ConsoleContext &context)
        : m_context(context),
          m_parser(context.asker, [this](const QString &name) { return builtIn(name); },
                   context.decimalSeparator.isNull() ? QLocale::system().decimalPoint().at(0)
                                                     : context.decimalSeparator)
    {
    }

    // Runs one line; false when the run ends here.
    bool runLine(const QString &line);

private:
    // Looked up on each call, since openfile and closefile change which page is active during the
    // run.
    ConsolePage *page() { return m_context.host.activeEditor(); }
    QString builtIn(const QString &name);
    bool saveFile(const QString &line);
    bool openFile(const QString &line);
    void makeTag(const QString &line);

    ConsoleContext &m_context;
    EScriptParser m_parser;
};

QString ConsoleRun::builtIn(const QString &name)
{
    // Names must match exactly, '$' included. Any other name yields empty text, and so do the
    // page-based names when no page is open.
    ConsolePage *p = page();
    if (name == u"$seltext")
        return p ? p->selectedText() : QString();
    if (name == u"$currentfilename")
        return p ? p->fileName() : QString();
    if (name == u"$currentfilepath") {
        if (!p || p->fileName().isEmpty())
            return {};
        // The folder ends with '/', so a program can append a file name directly.
        return QFileInfo(p->fileName()).absolutePath() + u'/';
    }
    if (name == u"$templatesdir")
        return (m_context.programDir.isEmpty() ? ProgramDir() : m_context.programDir)
            + u"templates/"_s;
    const ConsoleUser &user = m_context.user;
    // firstName "A" and lastName "B" give "A B"; the alias is used only when the first name is
    // empty.
    if (name == u"$username")
        return user.firstName.isEmpty() ? user.alias : user.firstName + u' ' + user.lastName;
    if (name == u"$usermail")
        return user.email;
    if (name == u"$userurl")
        return user.url;
    if (name == u"$today")
        return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    if (name == u"$nowtime") {
        // The locale's long time format, without the time zone it may carry.
        QString format = QLocale::system().timeFormat(QLocale::LongFormat);
        // Drops each run of 't' format letters together with the spaces before it, so "HH:mm:ss t"
        // becomes "HH:mm:ss".
        format.remove(QRegularExpression(u"\\s*t+"_s));
        return QLocale::system().toString(QTime::currentTime(), format.trimmed());
    }
    if (name == u"$newstr")
        return u"\n"_s;
    // Four spaces, not a tab character.
    if (name == u"$tab")
        return u"    "_s;
    if (name == u"$clipboard")
        return m_context.host.clipboardText();
    if (name == u"$dq")
        return u"\""_s;
    return {};
}

bool ConsoleRun::runLine(const QString &line)
{
    // This first evaluation sets command(); print evaluates the line again to take its value.
    m_parser.evaluateLine(line);
    const QString command = m_parser.command();
    ConsolePage *p = page();
    // cls clears the page through setText, so it is one undo step that marks the page modified.
    if (command == u"cls") {
        if (p)
            p->setText(QString());
    } else if (command == u"print") {
        const QString text = m_parser.toText(m_parser.evaluateLine(line));
        if (ConsolePage *target = page())
            target->insertAtCaret(text);
    } else if (command == u"exit") {
        m_context.host.closeMainWindow();
        // Returning false ends the run once the main window has been asked to close.
        return false;
    } else if (command == u"saveall") {
        m_context.host.saveAllPages();
    } else if (command == u"closefile") {
        if (p)
            m_context.host.closePage(*p);
    } else if (command == u"closeall") {
        m_context.host.closeAll();
    } else if (command == u"savefile") {
        // savefile, openfile and maketag act only when the parser reports prefixedCommand();
        // otherwise the line does nothing.
        if (m_parser.prefixedCommand())
            return saveFile(line);
    } else if (command == u"openfile") {
        if (m_parser.prefixedCommand())
            return openFile(line);
    } else if (command == u"seltext") {
        // The argument "all" selects the whole text; every other argument goes to TextTools.
        if (p && m_parser.argument() == u"all")
            p->selectAll();
        else if (p)
            TextTools::apply(*p, m_context.asker, m_parser.argument());
    } else if (command == u"masters") {
        if (p) {
            const MasterCall call{m_parser.argument(), *p, m_context.host, m_context.asker,
                                  m_context.tagStyle};
            // Without a registry, a known word still gets the not-available message and an unknown
            // word gets nothing, matching MastersRegistry::run.
            if (m_context.masters)
                m_context.masters->run(call);
            else if (MastersRegistry::words().contains(call.word))
                m_context.asker.inform(MastersRegistry::notAvailableText(call.word));
        }
    } else if (command == u"maketag") {
        if (m_parser.prefixedCommand())
            makeTag(line);
    }
    // Unknown commands fall through here, and the run goes on.
    return true;
}

bool ConsoleRun::saveFile(const QString &line)
{
    const QString name = m_parser.toText(m_parser.evaluateLine(line));
    // A name with a program extension ends the run without any question. With no active page, the
    // line does nothing and the run goes on.
    if (ConsoleSafety::hasProgramExtension(name))
        return false;
    ConsolePage *p = page();
    if (!p)
        return true;
    const QString own = p->fileName();
    // An empty name saves to the page's own file without questions. A refusal, or an empty name on
    // a page never saved, ends the run.
    const QString target = name.isEmpty()
                               ? own
                               : ConsoleSafety::approvedTarget(QFileInfo(name).absoluteFilePath(), own,
                                                               m_context.host.projectFolders(),
                                                               m_context.asker);
    if (target.isEmpty())
        return false;
    // The name is swapped only for the save, so savePage writes to the approved place while the
    // page keeps its own name. A failed save does not end the run.
    p->setFileName(target);
    m_context.host.savePage(*p);   // tells a failure itself
    p->setFileName(own);
    return true;
}

bool ConsoleRun::openFile(const QString &line)
{
    const QString name = m_parser.toText(m_parser.evaluateLine(line));
    // Names with a program extension, or that are not existing files, end the run. Relative names
    // resolve against the process's working directory.
    if (ConsoleSafety::hasProgramExtension(name) || !QFileInfo(name).isFile())
        return false;
    m_context.host.openFileOrProject(QFileInfo(name).absoluteFilePath());
    return true;
}

void ConsoleRun::makeTag(const QString &line)
{
    const QString open = m_parser.toText(m_parser.evaluateLine(line));
    const QString params = m_parser.tagParameters();
    // Reads one digit 0-9 at a position, giving 0 for any other character or a position outside
    // the parameters.
    auto digitAt = [&](qsizetype i) {
        const QChar c = i >= 0 && i < params.size() ? params.at(i) : QChar();
        return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
    };
    const int kind = digitAt(0);
    const qsizetype comma = params.indexOf(u',');
    // Kind is the first parameter digit. Offset is the digit after the first comma, or kind again
    // when there is no comma: "2,1" gives 2 and 1, and "3" gives 3 and 3.
    const int offset = comma < 0 ? kind : digitAt(comma + 1);

    // The tag name runs from the second character to the first space, or to the first '>'
    // when that gives nothing usable.
    const qsizetype space = open.indexOf(u' ');
    // Example traces: "<a href=x>" gives "a". "<br>" has no space and gives "br". "<p>x y" first
    // gives "p>x", which holds '>', so it falls back to "p".
    QString name = space > 1 ? open.mid(1, space - 1) : QString();
    if (name.isEmpty() || name.contains(u'>')) {
        const qsizetype gt = open.indexOf(u'>');
        name = gt > 1 ? open.mid(1, gt - 1) : QString();
    }
    QString close = u"</"_s + name + u">"_s;
    // An opening text containing "<?" ends the closing tag with "?>". One starting with "<!--"
    // closes with "-->", and since that check comes last, it wins.
    if (open.contains(u"<?"))
        close = u"</"_s + name + u"?>"_s;
    if (open.startsWith(u"<!--"))
        close = u"-->"_s;
    if (ConsolePage *p = page())
        InsertTagPair(*p, m_context.tagStyle, open, close, true, offset, kind);
}

} // namespace

ConsoleRunResult RunConsole(const QString &program, ConsoleContext &context)
{
    ConsoleRunResult result;
    // Without an active page nothing runs, and ran stays false.
    if (!context.host.activeEditor())
        return result;
    result.ran = true;
    ConsoleRun run(context);
    try {
        // Lines run in order; the first line that returns false ends the loop with endedEarly set.
        for (const QString &line : TextFile::splitLines(program)) {
            if (!run.runLine(line)) {
                result.endedEarly = true;
                break;
            }
        }
    } catch (const ConsoleStop &stop) {
        // A ConsoleStop thrown while a line runs skips the rest of the program. Its message is
        // kept in the result and shown as an error.
        result.stopped = true;
        result.error = stop.message;
        context.asker.error(stop.message);
    }
    return result;
}
