// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/project/klPclasses.h"
#include "workshop/wizards/filewiz.h"

#include <functional>

class Asker;
class WizardHost;
struct WorkshopSettings;

// The new project wizard ("Project Wizard"): the answers of its five steps, the checks of
// each step, and the build of the project with its roots, folders, style sheet, fragments,
// frame pages and start page.

struct FrameAnswers
{
    QString name;
    QString file;
    QString size = QStringLiteral("*");
    bool fixed = false;
    QString scroll = QStringLiteral("Auto");   // "Auto", "Yes", "No"
};

struct NewProjAnswers
{
    // Step 1 "First". With Existing, Dir is a site that exists: it becomes the root as it
    // is, SecondRoot (optional) a further root beside it, and a start page is written only
    // with StartPage; the other steps do not apply.
    bool Existing = false;
    QString SecondRoot;
    bool StartPage = false;
    QString Dir;
    QString Filename;
    bool StorePath = true;
    QString ProjName;
    QString WWW;
    TFTPInfo FTP;
    // Step 2 "Roots"
    QString DefRootName = QStringLiteral("MainRoot");
    int DefRootType = 0;      // "WWW (HTML)", "FTP", "CGI", "Images"
    int Domains = -1;         // -1 no answer, 0 single domain, 1 multiple domains
    bool CgiRoot = false;
    QString CgiRootName = QStringLiteral("CgiRoot");
    QString CgiHost;
    bool FtpRoot = false;
    QString FtpRootName = QStringLiteral("FtpRoot");
    QString FtpHost;
    bool ImgRoot = false;
    QString ImgRootName = QStringLiteral("ImgRoot");
    QString ImgHost;
    // Step 3 "Decor"
    DecorAnswers decor;
    // Step 4 "Description"
    bool KeyChk = false;
    QString Key;
    bool DescrChk = false;
    QString Descr;
    bool ToHead = false;
    QString HeadFile;
    bool ToBody = false;
    QString BodyFile;
    QString Lang;
    QString Charset;
    bool AddCharset = true;
    bool CharsetOnFtp = false;   // else "on file creating"
    bool ConvertOnFtp = false;
    // Step 5 "Frames"
    bool UseFrames = false;
    int Layout = 0;              // 0..7
    bool Hidden = false;
    FrameAnswers frames[4];
    FrameAnswers hidden;
};

// The name of the template root, in the language of the run.
QString TemplateRootAlias();
// "Russian" or "Русский" (any case): a site language whose pages use a Cyrillic code page.
bool IsRussianLanguageName(const QString &name);

// The answers the wizard starts with: the folder ~/MySite, the user's web address and
// options, the frames "Frame1" ... "Frame4" (sizes 150, *, *, *) and "HiddenFrame".
NewProjAnswers DefaultNewProjAnswers(const WorkshopSettings &settings);

// How many frame tabs a layout shows (1, 2, 3 or 4).
int FramesOfLayout(int layout);

// The checks of "&Next >" on steps 1 to 4 (they may correct the answers: unquoted names,
// "Untitled", ".klp", a single space for an empty keyword text). A failure with a message
// has been shown already; the wizard stays on the step.
Status CheckNewProjStep(int step, NewProjAnswers &answers, Asker &asker);

// The text for browsers without frames, from the suite's templates/noframes.txt: the
// shipped text in the run's language, a text the user wrote as it is.
QString NoFramesText(const QString &stored);

// The frameset start page (every line through ApplyTagCase, CR LF line ends); its closing
// line, which names the product, is in the run's language.
QString ComposeFrameset(const NewProjAnswers &answers, const PageSyntax &syntax,
                        const QString &doctypeStr, const QString &keywords,
                        const QString &description, const QString &noFramesText);

// Makes one page of the new project with the page header wizard (the frame pages and the
// start page). The window shows the wizard; the default writes its initial answers.
using StartPageMaker = std::function<Status(const FileWizJob &job, const QString &title)>;
// `makePage`, or when empty the page header wizard's initial answers written without a window.
StartPageMaker PageMakerOr(const StartPageMaker &makePage, WizardHost &host);

// "&Finish" with Existing: adopts the folder (and the second root), writes the start page
// when asked (an existing file only after a question), saves the project and opens it in
// the host. A failure has been shown; the wizard stays open.
Result<QString> AdoptExistingSite(NewProjAnswers answers, WizardHost &host,
                                  const StartPageMaker &makePage = {});

// "&Finish": checks the frames, builds the project, writes its folders and files and
// saves it. On success the host's project is replaced by the new one (closeProject, then
// openProject with the returned file name). A failure has been shown; the wizard stays open.
Result<QString> BuildNewProject(NewProjAnswers answers, WizardHost &host,
                                const StartPageMaker &makePage = {});
