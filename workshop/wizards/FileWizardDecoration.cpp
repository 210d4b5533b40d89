// SPDX-License-Identifier: GPL-3.0-or-later
// Moving a decoration between the project model and the decoration page.
#include "workshop/wizards/filewiz.h"

#include "workshop/project/ProjectNames.h"
#include "workshop/project/klPclasses.h"
#include "workshop/settings/WorkshopSettings.h"

using namespace Qt::StringLiterals;

namespace {

// A colour the decoration does not hold keeps the page's default.
void takeColour(QString &field, const QString &value)
{
    // An empty value leaves `field` unchanged, so the page's default colour survives a decoration
    // that never set one.
    if (!value.isEmpty())
        field = value;
}

} // namespace

// Fills the page answers from a decoration. Colours and the font size unit are taken only when the
// decoration holds them. The background picture and its fixed flag are taken only when IMGFileID
// is not -1; otherwise the page keeps its own.
void LoadDecoration(const TDecoration &from, DecorAnswers &d)
{
    d.UseCSS = from.UseCSS;
    // The sheet name is taken only for a non-negative CSSFileID or -2. For example, CSSFileID -1
    // gives an empty name, so CSSinFile and ExportCSS both come out false below.
    d.CSSfilename = (from.CSSFileID >= 0 || from.CSSFileID == -2) ? from.StyleFile : QString();
    d.CSSinFile = !d.CSSfilename.isEmpty();
    d.BgHorizPos = from.DefBGPosX;
    d.BgVertPos = from.DefBGPosY;
    d.BgRepeat = from.DefBGRepeat;
    // The decoration keeps its style sheet unchanged; without one there is nothing to keep.
    d.ExportCSS = !d.CSSfilename.isEmpty();
    takeColour(d.TextColor, from.TextStyle);
    d.FontName = from.DefFontName;
    d.FontSz = from.DefFontSize;
    if (!from.DefFontSzType.isEmpty())
        d.FontSzUnit = from.DefFontSzType;
    takeColour(d.BgColor, from.BGColor);
    if (from.IMGFileID != -1) {
        d.BgPicFn = from.BGImage;
        d.BgFix = from.DefBgNoScroll;
    }
    takeColour(d.LinkColor, from.LinkStyle);
    takeColour(d.VLinkColor, from.VLinkStyle);
    takeColour(d.ALinkColor, from.ALinkStyle);
    takeColour(d.HLinkColor, from.HLinkStyle);
    d.UndLink = from.DefLinkUnderline;
    d.UndHLink = from.DefHLinkRev;
}

// Copies the page answers back, colours included even when empty. StyleFile, CSSFileID, IMGFileID,
// keywords and fragments are not written here; the new project builder sets them after this call.
void StoreDecoration(const DecorAnswers &d, TDecoration &to)
{
    to.BGColor = d.BgColor;
    to.BGImage = d.BgPicFn;
    to.DefBGPosX = d.BgHorizPos;
    to.DefBGPosY = d.BgVertPos;
    to.DefBGRepeat = d.BgRepeat;
    to.DefBgNoScroll = d.BgFix;
    to.LinkStyle = d.LinkColor;
    to.ALinkStyle = d.ALinkColor;
    to.VLinkStyle = d.VLinkColor;
    to.HLinkStyle = d.HLinkColor;
    to.DefLinkUnderline = d.UndLink;
    to.DefHLinkRev = d.UndHLink;
    to.DefFontName = d.FontName;
    to.DefFontSize = d.FontSz;
    to.DefFontSzType = d.FontSzUnit;
    to.TextStyle = d.TextColor;
    to.UseCSS = d.UseCSS;
}

// Gives the file wizard's starting answers. When the project has a root at `rootIndex`, they come
// from that root's decoration. Otherwise they come from the user's syntax options and a default
// style sheet name.
FileWizAnswers InitialFileWizAnswers(const WorkshopSettings &settings, const TProject *project,
                                     int rootIndex, const QString &title)
{
    const TSyntaxOpt &syntax = settings.CurrentUser.SyntaxOpt;
    FileWizAnswers a;
    a.Title = title;
    a.Doctype = syntax.DoctypeStr;
    a.InsDocType = syntax.InsDocType;
    // With no project, or no root at that index, the defaults below are used.
    const TProjectRoot *root = project ? project->GetRoot(rootIndex) : nullptr;
    if (root) {
        const TDecoration &dec = root->Decoration;
        LoadDecoration(dec, a.decor);
        a.KeyChk = a.DescrChk = true;
        a.Key = dec.Keywords;
        a.Descr = dec.Description;
        a.Charset = dec.CodePageName;
        a.InsCharset = dec.AddCharset == 1;
        a.decor.CSSinFile = dec.CSSFileID != -1 && !a.decor.CSSfilename.isEmpty();
        // HeadIns and BodyIns hold bare names inside the template root's folder. For example,
        // "head.htm" becomes that folder's path with a slash, then "head.htm".
        const QString fragments = ProjectNames::withTrailingSlash(project->RootLocalPath(project->TemplateRootId));
        if (!dec.HeadIns.isEmpty()) {
            a.HeadFile = fragments + dec.HeadIns;
            a.ToHead = true;
        }
        if (!dec.BodyIns.isEmpty()) {
            a.BodyFile = fragments + dec.BodyIns;
            a.ToBody = true;
        }
        return a;
    }
    // Without a root, the sheet is "default." plus the default extension of file type 1. When that
    // extension is empty, the name is "default.css".
    a.decor.UseCSS = syntax.MostCSS;
    const QString cssExt = settings.Owner.FileTypes.DefaultExt(1);
    a.decor.CSSfilename = u"default."_s + (cssExt.isEmpty() ? u"css"_s : cssExt);
    a.KeyChk = syntax.InsKeyWords;
    a.DescrChk = syntax.InsDescript;
    a.Charset = syntax.InsCharset;
    // The charset is inserted only when the user options name one.
    a.InsCharset = !a.Charset.isEmpty();
    return a;
}
