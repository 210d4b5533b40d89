// SPDX-License-Identifier: GPL-3.0-or-later
// The new project wizard's defaults, step checks and frameset page.
#include "workshop/wizards/newproj.h"

#include "platform/Asker.h"
#include "platform/TextFile.h"
#include "platform/UiLanguage.h"
#include "text/tarvoStr.h"
#include "workshop/collections/ShippedTexts.h"
#include "workshop/console/FileMessages.h"
#include "workshop/project/ProjectNames.h"
#include "workshop/settings/WorkshopSettings.h"
#include "workshop/wizards/WizardNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The line end of every line the frameset page writes.
const QString CrLf = u"\r\n"_s;
bool askOverwrite(Asker &asker, const QString &path)
{
    return asker.ask(AskIcon::Warning, FileMessages::overwrite(path), AskButtons::YesNo) == AskAnswer::Yes;
}

// An empty failure keeps the wizard on its step without a message.
Status stay() { return Status::failure({}); }

// Shows a failure's message when it has one. Any failure is returned as an empty one so callers
// don't show it again; a success passes through unchanged.
Status shown(Asker &asker, const Status &status)
{
    if (!status && !status.error().isEmpty())
        asker.error(status.error());
    return status ? status : stay();
}

// The order matters. Unquoting comes before the empty check, and ".klp" is added before the file
// is moved into Dir. For example, Filename "site" with Dir "/home/u/MySite" becomes
// "/home/u/MySite/site.klp".
Status checkStep1(NewProjAnswers &a, Asker &asker)
{
    a.Filename = Unquote(a.Filename.trimmed());
    a.Dir = Unquote(a.Dir.trimmed());
    if (a.Filename.isEmpty() || a.Dir.isEmpty())
        return stay();
    if (a.ProjName.trimmed().isEmpty())
        a.ProjName = QCoreApplication::translate("NewProject", "Untitled", "the name of a project given none");
    if (QFileInfo(a.Filename).suffix().isEmpty())
        a.Filename += u".klp"_s;
    // With StorePath, even an absolute file name is placed in Dir, keeping only its file name.
    if (a.StorePath || QFileInfo(a.Filename).isRelative())
        a.Filename = RemoveBackslash(a.Dir) + u'/' + QFileInfo(a.Filename).fileName();
    // A missing folder is created only after confirmation; a refusal stays on the step silently.
    if (!QFileInfo(a.Dir).isDir()) {
        if (!asker.confirm(QCoreApplication::translate("NewProject", "Create the folder %1?").arg(a.Dir)))
            return stay();
        if (!QDir().mkpath(a.Dir))
            return shown(asker, Status::failure(FileMessages::folderNotCreated(a.Dir)));
    }
    // An existing project file is replaced only after a Yes.
    if (QFileInfo::exists(a.Filename) && !askOverwrite(asker, a.Filename))
        return stay();
    return {};
}

Status checkStep2(NewProjAnswers &a, Asker &asker)
{
    // Collects the first root, each enabled extra root and the template alias, so all of them are
    // checked for emptiness, validity and clashes together.
    QStringList names{a.DefRootName.trimmed()};
    // The first root's type must be one of the four root kinds.
    if (a.DefRootType < 0 || a.DefRootType > 3)
        return stay();
    const struct { bool on; QString name; QString host; } extra[] = {
        {a.CgiRoot, a.CgiRootName, a.CgiHost},
        {a.FtpRoot, a.FtpRootName, a.FtpHost},
        {a.ImgRoot, a.ImgRootName, a.ImgHost}};
    for (const auto &root : extra) {
        if (!root.on)
            continue;
        // An extra root needs the domain question answered first. With multiple domains (1), each
        // enabled root also needs a host.
        if (a.Domains == -1)
            return shown(asker, Status::failure(WizardNames::domainFirstText()));
        if (a.Domains == 1 && root.host.trimmed().isEmpty())
            return stay();
        names << root.name.trimmed();
    }
    names << TemplateRootAlias();
    for (const QString &name : names) {
        if (name.isEmpty())
            return stay();
        if (Status ok = WizardNames::checkTypedName(name, WizardNames::rootNameWhat()); !ok)
            return shown(asker, ok);
    }
    // A name whose first occurrence comes earlier is a duplicate. In {"MainRoot", "CgiRoot",
    // "MainRoot"}, i=2 finds index 0 and reports "MainRoot". The match is case-sensitive.
    for (qsizetype i = 1; i < names.size(); ++i)
        if (names.indexOf(names[i]) < i)
            return shown(asker, Status::failure(WizardNames::rootTakenText(names[i])));
    return {};
}

Status checkStep3(NewProjAnswers &a, Asker &asker)
{
    DecorAnswers &d = a.decor;
    d.BgPicFn = Unquote(d.BgPicFn.trimmed());
    d.CSSfilename = Unquote(d.CSSfilename.trimmed());
    // A style sheet kept in a file needs a file name.
    if (d.CSSinFile && d.CSSfilename.isEmpty())
        return stay();
    // When the sheet is written rather than taken from an existing file, it goes into
    // Dir/DefRootName/, and an existing file there is replaced only after a Yes.
    if (d.CSSinFile && !d.ExportCSS) {
        // The sheet is written into the first root's folder.
        const QString target = RemoveBackslash(a.Dir) + u'/' + a.DefRootName + u'/'
                               + QFileInfo(d.CSSfilename).fileName();
        if (QFileInfo::exists(target) && !askOverwrite(asker, target))
            return stay();
    }
    // When exporting, the CSS file and any background picture must be existing files.
    if (d.ExportCSS && d.CSSinFile && !QFileInfo(d.CSSfilename).isFile())
        return stay();
    if (d.ExportCSS && !d.BgPicFn.isEmpty() && !QFileInfo(d.BgPicFn).isFile())
        return stay();
    return {};
}

Status checkStep4(NewProjAnswers &a)
{
    // A single space marks a checked but empty text, so the text is not empty.
    if (a.KeyChk && a.Key.isEmpty())
        a.Key = u" "_s;
    if (a.DescrChk && a.Descr.isEmpty())
        a.Descr = u" "_s;
    a.HeadFile = Unquote(a.HeadFile.trimmed());
    a.BodyFile = Unquote(a.BodyFile.trimmed());
    // An enabled HEAD or BODY fragment must name an existing file.
    if ((a.ToHead && !QFileInfo(a.HeadFile).isFile()) || (a.ToBody && !QFileInfo(a.BodyFile).isFile()))
        return stay();
    return {};
}

// Name and source go through attributeText; the scroll value is written as it is. NORESIZE is
// added when `fixed` is set.
QString frameLine(const FrameAnswers &f, const QString &indent, bool fixed)
{
    using WizardNames::attributeText;
    return indent + u"<FRAME NAME=\""_s + attributeText(f.name) + u"\" SRC=\""_s
           + attributeText(f.file) + u"\" SCROLLING=\""_s + f.scroll + u"\""_s
           + (fixed ? u" NORESIZE"_s : QString()) + u">"_s + CrLf;
}

// "-//W3C//DTD XHTML 1.0 Strict//EN" becomes "-//W3C//DTD XHTML 1.0 Frameset//EN". A doctype with
// neither word gets the HTML 4.01 Frameset identifier.
QString frameDoctype(const QString &doctypeStr)
{
    QString d = doctypeStr;
    if (d.contains(u"Transitional"_s))
        return d.replace(u"Transitional"_s, u"Frameset"_s);
    if (d.contains(u"Strict"_s))
        return d.replace(u"Strict"_s, u"Frameset"_s);
    return u"-//W3C//DTD HTML 4.01 Frameset//EN"_s;
}

} // namespace

QString NoFramesText(const QString &stored)
{
    return ShippedTexts::Shown(u"templates/noframes.txt"_s, stored);
}

QString TemplateRootAlias()
{
    return QCoreApplication::translate("NewProject", "Template", "the alias and folder of a new project's template root");
}

bool IsRussianLanguageName(const QString &name)
{
    const QString trimmed = name.trimmed();
    // The name is trimmed and compared case-insensitively with both spellings.
    return trimmed.compare(u"Russian"_s, Qt::CaseInsensitive) == 0
           || trimmed.compare(u"Русский"_s, Qt::CaseInsensitive) == 0;
}

int FramesOfLayout(int layout)
{
    // Layout 0 and below give 1, 1–2 give 2, 3–6 give 3, and 7 and above give 4.
    if (layout <= 0)
        return 1;
    if (layout <= 2)
        return 2;
    return layout <= 6 ? 3 : 4;
}

NewProjAnswers DefaultNewProjAnswers(const WorkshopSettings &settings)
{
    const TCurrentUser &user = settings.CurrentUser;
    const TSyntaxOpt &syntax = user.SyntaxOpt;
    NewProjAnswers a;
    a.Dir = WizardNames::homeFolder() + u"MySite"_s;
    a.Filename = a.Dir + u"/project1.klp"_s;
    a.WWW = user.URL;
    a.decor.CSSinFile = true;
    a.decor.UseCSS = syntax.MostCSS;
    // The CSS file takes file type 1's default extension, or "css" when that type has none.
    const QString cssExt = settings.Owner.FileTypes.DefaultExt(1);
    a.decor.CSSfilename = u"default."_s + (cssExt.isEmpty() ? u"css"_s : cssExt);
    a.KeyChk = syntax.InsKeyWords;
    a.DescrChk = syntax.InsDescript;
    // An English-speaking user starts an English site; in Russian the user's setting holds.
    a.Lang = CurrentUiLanguage() == UiLanguage::English && IsRussianLanguageName(syntax.LangName)
                 ? u"English"_s
                 : syntax.LangName;
    a.Charset = syntax.InsCharset;
    // The first frame is 150 wide or high; the others take the rest ("*").
    const char *sizes[] = {"150", "*", "*", "*"};
    for (int i = 0; i < 4; ++i) {
        a.frames[i].name = u"Frame"_s + QString::number(i + 1);
        a.frames[i].size = QString::fromLatin1(sizes[i]);
    }
    a.hidden.name = u"HiddenFrame"_s;
    return a;
}

Status CheckNewProjStep(int step, NewProjAnswers &answers, Asker &asker)
{
    switch (step) {
    case 1: return checkStep1(answers, asker);
    case 2: return checkStep2(answers, asker);
    case 3: return checkStep3(answers, asker);
    case 4: return checkStep4(answers);
    // Step 5 and any other number pass unchecked here.
    default: return {};
    }
}

QString ComposeFrameset(const NewProjAnswers &a, const PageSyntax &syntax,
                        const QString &doctypeStr, const QString &keywords,
                        const QString &description, const QString &noFramesText)
{
    using WizardNames::attributeText;
    // XHTML closes each META tag with " /".
    const QString close = syntax.UseXHTML ? u" /"_s : QString();
    auto meta = [&](const QString &name, const QString &content) {
        return u" <META NAME=\""_s + name + u"\" CONTENT=\""_s + attributeText(content) + u"\""_s
               + close + u">"_s + CrLf;
    };
    QString t = u"<!DOCTYPE html PUBLIC \""_s + frameDoctype(doctypeStr) + u"\">"_s + CrLf;
    t += u"<HTML>"_s + CrLf + u"<HEAD>"_s + CrLf + u" <TITLE>"_s + attributeText(a.ProjName)
         + u"</TITLE>"_s + CrLf;
    t += meta(u"Author"_s, syntax.Author);
    if (!keywords.isEmpty())
        t += meta(u"Keywords"_s, keywords);
    if (!description.isEmpty())
        t += meta(u"Description"_s, description);
    t += meta(u"Generator"_s, GeneratorText());
    t += u"</HEAD>"_s + CrLf;

    // Only the first three sizes are read. Layout 7 uses sizes 1 and 2 for both its rows and its
    // columns.
    const FrameAnswers *f = a.frames;
    const QString s1 = f[0].size, s2 = f[1].size, s3 = f[2].size;
    const int shown = FramesOfLayout(a.Layout);
    QString attrs;
    QString lines;
    switch (a.Layout) {
    // Layouts 5 and 6 nest frames 2 and 3 in an inner frameset beside frame 1. With sizes 150, *,
    // *, layout 5 writes ROWS="150,*", then frame 1, then an inner COLS="*,*".
    case 5:
    case 6:
        attrs = a.Layout == 5 ? u" ROWS=\""_s + s1 + u",*\""_s : u" COLS=\""_s + s1 + u","_s + s2 + u"\""_s;
        lines = frameLine(f[0], u" "_s, f[0].fixed)
                + (a.Layout == 5 ? u" <FRAMESET COLS=\""_s : u" <FRAMESET ROWS=\""_s) + s2 + u","_s
                + s3 + u"\">"_s + CrLf + frameLine(f[1], u"  "_s, f[1].fixed || f[2].fixed)
                + frameLine(f[2], u"  "_s, false) + u" </FRAMESET>"_s + CrLf;
        break;
    default:
        // Layout 0 is one frame with COLS="100%,".
        if (a.Layout == 0)
            attrs = u" COLS=\"100%,\""_s;
        else if (a.Layout == 7)
            attrs = u" ROWS=\""_s + s1 + u","_s + s2 + u"\" COLS=\""_s + s1 + u","_s + s2 + u"\""_s;
        else {
            QStringList sizes{s1, s2};
            if (a.Layout >= 3)
                sizes << s3;
            // Odd layouts split in rows and even ones in columns. Layout 3 with 150, *, * gives
            // ROWS="150,*,*".
            attrs = (a.Layout % 2 == 1 ? u" ROWS=\""_s : u" COLS=\""_s) + sizes.join(u',') + u"\""_s;
        }
        // Writes the first `shown` frames, each indented by one space.
        for (int i = 0; i < shown; ++i)
            lines += frameLine(f[i], u" "_s, f[i].fixed);
    }
    t += u"<FRAMESET"_s + attrs + u">"_s + CrLf + lines;
    // The hidden frame comes after the visible ones, inside the outer frameset.
    if (a.Hidden)
        t += u" <FRAME NAME=\""_s + attributeText(a.hidden.name) + u"\" SRC=\""_s
             + attributeText(a.hidden.file) + u"\" NORESIZE SCROLLING=\"No\">"_s + CrLf;
    t += u"</FRAMESET>"_s + CrLf + u"<NOFRAMES>"_s + CrLf;
    // The no-frames text is converted to CR LF and gets a final line end when it lacks one.
    if (!noFramesText.isEmpty()) {
        const QString text = TextFile::toCrLf(noFramesText);
        t += text.endsWith(CrLf) ? text : text + CrLf;
    }
    // Links the product name to VendorAddress().
    const QString product = u"<a href=\""_s + VendorAddress() + u"\">Tarvo Pagekiln</a>"_s;
    t += u"<p>"_s + QCoreApplication::translate("NewProject", "Build your web sites with %1!").arg(product)
         + u"</p>"_s + CrLf + u"</NOFRAMES>"_s + CrLf + u"</HTML>"_s + CrLf;
    // Tag case is applied last, so the user's no-frames text is changed as well.
    return ApplyTagCase(t, syntax.Lowercase);
}
