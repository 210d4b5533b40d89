// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

struct TDecoration;
class TProject;
class TUnit;
class WizardHost;
struct TSyntaxOpt;
class TCurrentUser;
struct WorkshopSettings;

// The page header wizard ("HTML File Wizard"): the answers of its two pages, the text it
// composes, and the finish that writes the page. The decoration answers and the style text
// are shared with the new-project and root wizards.

// The decoration page ("Document decoration"). Colours are "#RRGGBB" texts as typed.
struct DecorAnswers
{
    bool UseCSS = true;
    bool CSSinFile = false;
    QString CSSfilename;
    bool ExportCSS = false;
    QString BgColor = QStringLiteral("#FFFFFF");
    QString BgPicFn;
    int BgHorizPos = 0;   // 0 Default, 1 Left, 2 Center, 3 Right
    int BgVertPos = 0;    // 0 Default, 1 Top, 2 Center, 3 Bottom
    int BgRepeat = 0;     // 0 Default (X,Y), 1 Horizontal, 2 Vertical, 3 None
    bool BgFix = false;
    QString TextColor = QStringLiteral("#000000");
    QString FontName;
    int FontSz = 0;       // 0 = default
    QString FontSzUnit = QStringLiteral("pt");
    QString LinkColor = QStringLiteral("#0000FF");
    QString VLinkColor = QStringLiteral("#7F007F");
    QString ALinkColor = QStringLiteral("#FF0000");
    QString HLinkColor = QStringLiteral("#00FF00");
    bool UndLink = true;
    bool UndHLink = false;
};

// The style text: CSS rules (BODY, A, A:link ...) with UseCSS, else BODY attributes; the
// LINK tag alone when ExportCSS names a style sheet. `pictureRef` is what the background
// URL names. Lines end with CR LF. Attribute values are escaped.
QString ComposeStyleText(const DecorAnswers &decor, const QString &pictureRef);

// Loading a decoration into the page and reading it back (TDecoration field names).
// `headFolder` is where the fragment file names of the decoration live.
void LoadDecoration(const TDecoration &from, DecorAnswers &decor);
void StoreDecoration(const DecorAnswers &decor, TDecoration &to);

// The first page ("Document general information").
struct FileWizAnswers
{
    bool TitleChk = true;
    QString Title;
    bool KeyChk = false;
    QString Key;
    bool DescrChk = false;
    QString Descr;
    bool InsDocType = true;
    QString Doctype = QStringLiteral("-//W3C//DTD HTML 4.0 Transitional//EN");
    bool InsCharset = false;
    QString Charset;
    bool Refresh = false;
    int RefreshSec = 0;
    bool ToHead = false;
    QString HeadFile;     // full path
    bool ToBody = false;
    QString BodyFile;     // full path
    DecorAnswers decor;
};

// What the page's text depends on besides the answers.
struct PageSyntax
{
    bool UseXHTML = false;
    bool Lowercase = false;
    QString LangName;
    QString Author;       // empty: no Author line
};
PageSyntax PageSyntaxOf(const TSyntaxOpt &syntax, const QString &author);
// The Author line's text: first and last name, or the log-in name without a first name.
QString UserAuthor(const TCurrentUser &user);

// The Generator line's program name and the vendor's address.
QString GeneratorText();
QString VendorAddress();

// The page: DOCTYPE, HEAD and an empty BODY; every line ends with CR LF. `linkHref`, when
// not empty, gives the LINK line to the style sheet; the fragments are read from the files
// the answers name (missing files are skipped).
QString ComposePage(const FileWizAnswers &answers, const PageSyntax &syntax,
                    const QString &linkHref);

// The preview page of the decoration ("Browse results in"); `cssFolder` is the folder a
// style-sheet name without folder lies in ("file:///" is put in front), or empty.
QString ComposePreview(const DecorAnswers &decor, const QString &cssFolder);

// The link from a page of the project (`page`, not necessarily added yet) to the project file
// at `path`: RelativeLink, '/' when missing, the file's name. Empty when `path` is no file of
// the project.
QString LinkFromPage(const TProject &project, const TUnit &page, const QString &path);

// The header wizard's initial answers for a page (its State when shown): a project page
// takes the decoration of `rootIndex`'s root, any other page the user's options.
FileWizAnswers InitialFileWizAnswers(const WorkshopSettings &settings, const TProject *project,
                                     int rootIndex, const QString &title);

// Where and how the page is made.
struct FileWizJob
{
    QString target;          // full path of the page
    TProject *project = nullptr;   // set for a page of a project
    int rootIndex = -1;
    QString dir;
    QString subDir;
    bool startPage = false;  // made by the new-project wizard: not opened, no tree node
};

// Writes the page: makes the picture and the style sheet reachable, composes the text and
// writes it in the page's charset; in a project the page becomes a file of it. A page that
// cannot be written is reported and nothing is added (the wizard stays open). Without the
// start-page flag the page is opened through the host.
Status FinishFileWizard(const FileWizJob &job, FileWizAnswers answers, WizardHost &host);
