// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/overprocs.h"

#include "platform/Charsets.h"
#include "platform/TextFile.h"
#include "text/RStrLib.h"
#include "workshop/project/klPclasses.h"

using namespace Qt::StringLiterals;

namespace OverProcs {

namespace {

// The tag is held in lower case because it is searched for in the lower-cased image. Its last two
// characters are the closing quote and '>', which is why the edit point is its size minus 2.
const QString PlainMeta = u"<meta http-equiv=\"content-type\" content=\"text/html\">"_s;

// The comparison ignores case and accepts three spellings. When it matches, prepareUpload passes
// the body to ConvertCodePage without decoding and re-encoding it.
bool isCp1251(const QByteArray &encoding)
{
    const QByteArray name = encoding.toLower();
    return name == "windows-1251" || name == "cp1251" || name == "win-1251";
}

// UTF-16 and UTF-32 are the encodings whose bytes are not a superset of ASCII.
bool asciiCompatible(const QByteArray &encoding)
{
    const QByteArray name = encoding.toLower();
    return !name.startsWith("utf-16") && !name.startsWith("utf-32");
}

// These are the only CodePage values that ConvertOnFtp acts on. With any other number, neither
// needsPreparation nor prepareUpload converts anything.
bool knownCodePage(int codePage)
{
    return codePage == 8 || codePage == 88 || codePage == 111 || codePage == 595
           || codePage == 866 || codePage == 1251;
}

} // namespace

QString insertCharsetDeclaration(const QString &page, const QString &codePageName)
{
    // Lower-casing keeps the length, so positions found in the image hold in the page.
    const QString image = page.toLower();
    qsizetype insertAt = 0;
    // Without "<html>", insertAt stays 0. With it, the later of the two tags wins; a missing
    // "<head>" gives -1 and loses to max. Both tags are 6 characters long, so +6 lands just after
    // the tag. Example: "<html><head>" gives max(0, 6) + 6 = 12.
    const qsizetype html = image.indexOf(u"<html>"_s);
    if (html >= 0)
        insertAt = std::max(html, image.indexOf(u"<head>"_s)) + 6;
    const qsizetype meta = image.indexOf(PlainMeta);
    QString result = page;
    // A plain meta tag found before the insertion point is ignored, and a new tag is inserted
    // instead.
    if (meta >= 0 && meta >= insertAt) {
        // Just before the closing quote and '>' of the tag.
        result.insert(meta + PlainMeta.size() - 2, u"; Charset="_s + codePageName);
    } else {
        result.insert(insertAt, u"<meta http-equiv=\"content-type\" content=\"text/html; Charset="_s
                                    + codePageName + u"\">\r\n"_s);
    }
    return result;
}

bool isTextType(int typeIndex) { return typeIndex >= 0 && typeIndex <= 10; }
bool isPageType(int typeIndex) { return typeIndex == 0; }

// This tests the same two conditions that prepareUpload acts on. When it is false, prepareUpload
// returns the original bytes with changed and lossy both false.
bool needsPreparation(const TDecoration &decoration, int typeIndex)
{
    return (decoration.AddCharset == 2 && isPageType(typeIndex))
           || (decoration.ConvertOnFtp && isTextType(typeIndex)
               && knownCodePage(decoration.CodePage));
}

UploadBytes prepareUpload(const QByteArray &bytes, const TDecoration &decoration, int typeIndex)
{
    UploadBytes out{bytes};
    if (!needsPreparation(decoration, typeIndex))
        return out;

    const TextFile::SiteText site = TextFile::decodeSiteBytes(bytes);
    // The BOM bytes are rebuilt by encoding an empty text with the BOM flag. Their length is what
    // gets stripped from the front of the body.
    QByteArray bom = site.bom ? TextFile::encodeSiteText(QString(), site.encoding, true) : QByteArray();
    QByteArray body = bytes.mid(bom.size());

    if (decoration.AddCharset == 2 && isPageType(typeIndex)) {
        if (asciiCompatible(site.encoding)) {
            // Every byte stands for itself in Latin-1: the bytes around the edit stay exact.
            body = insertCharsetDeclaration(QString::fromLatin1(body), decoration.CodePageName)
                       .toLatin1();
        } else {
            const QString text = Charsets::decode(body, site.encoding);
            body = Charsets::encode(insertCharsetDeclaration(text, decoration.CodePageName),
                                    site.encoding);
        }
    }

    if (decoration.ConvertOnFtp && isTextType(typeIndex) && knownCodePage(decoration.CodePage)) {
        QByteArray cp1251 = body;
        // A text already in Windows-1251 is used byte for byte. Any other encoding is decoded and
        // re-encoded, and lossy is set when some character had no Windows-1251 form.
        if (!isCp1251(site.encoding)) {
            bool lossless = true;
            cp1251 = Charsets::encodeCp1251(Charsets::decode(body, site.encoding), &lossless);
            out.lossy = !lossless;
        }
        body = ConvertCodePage(cp1251, -decoration.CodePage);
        bom.clear();   // none of the target code pages has a byte-order mark
    }

    out.bytes = bom + body;
    // changed compares the final bytes with the input. An edit that yields identical bytes
    // therefore reports false.
    out.changed = out.bytes != bytes;
    return out;
}

} // namespace OverProcs
