// SPDX-License-Identifier: GPL-3.0-or-later
// Moving a decoration between the project model and the decoration page.
#include "workshop/wizards/filewiz.h"

#include "workshop/project/klPclasses.h"

namespace {

// A colour the decoration does not hold keeps the page's default.
void takeColour(QString &field, const QString &value)
{
    // An empty value leaves the field at its current value, so a decoration without a colour keeps
    // the page's default.
    if (!value.isEmpty())
        field = value;
}

} // namespace

void LoadDecoration(const TDecoration &from, DecorAnswers &d)
{
    d.UseCSS = from.UseCSS;
    // The style file name is taken only when CSSFileID passes this test (zero or more, or -2);
    // otherwise it stays empty. CSSinFile then follows from whether a name was taken.
    d.CSSfilename = (from.CSSFileID >= 0 || from.CSSFileID == -2) ? from.StyleFile : QString();
    d.CSSinFile = !d.CSSfilename.isEmpty();
    d.BgHorizPos = from.DefBGPosX;
    d.BgVertPos = from.DefBGPosY;
    d.BgRepeat = from.DefBGRepeat;
    // ExportCSS is set true on every load, whatever the decoration holds.
    d.ExportCSS = true;
    takeColour(d.TextColor, from.TextStyle);
    d.FontName = from.DefFontName;
    d.FontSz = from.DefFontSize;
    if (!from.DefFontSzType.isEmpty())
        d.FontSzUnit = from.DefFontSzType;
    takeColour(d.BgColor, from.BGColor);
    // The picture and its no-scroll flag are taken only when IMGFileID is not -1; otherwise the
    // page's values remain.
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

// CSSfilename, CSSinFile and ExportCSS are not written back, so the style-file fields of `to` keep
// their previous values.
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
