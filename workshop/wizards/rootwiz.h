// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/project/klPclasses.h"
#include "workshop/wizards/filewiz.h"

class Asker;
class WizardHost;

// The root wizard ("Root Properties"): a new root of the open project, or the properties of
// an existing one.

// The first free alias among "Root_" + n (n = number of roots), n-1 ... n-8, n+1 ... n+9.
QString ProposeRootAlias(const TProject &project);

// Localisation and fragments, shared with the project properties.
struct SiteTexts
{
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
    bool AddCharset = false;
    bool CharsetOnFtp = false;   // else "on file creating"
    bool ConvertOnFtp = false;
};
// The texts of a decoration; the fragments are files of `fragmentFolder`.
SiteTexts SiteTextsOf(const TDecoration &decoration, const QString &fragmentFolder);
// "Russian" (in the language of the run) for the code pages 1251 (and 8 when `koi8IsRussian`), else empty.
QString LanguageOf(int codePage, bool koi8IsRussian);
// The AddCharset value of the answers: 0 none, 1 on file creating, 2 on FTP to server.
int AddCharsetOf(const SiteTexts &texts);

struct RootWizAnswers
{
    QString Alias;
    QString RootDir;
    int RootType = 0;         // "WWW (HTML)", "FTP", "CGI", "Images"; 4 the template root
    QString URL;
    bool Upload = false;
    TFTPInfo FTP;
    SiteTexts texts;
    DecorAnswers decor;
    bool NoDecor = false;     // "...and do not change here": the project's decoration
};

// The dialog's start: a new root (`root` null) or an existing one.
RootWizAnswers InitialRootAnswers(const TProject &project, const TProjectRoot *root);

// "&Next >" on the first page: a new root needs a free alias and a folder name that stays
// inside the project folder. A failure has been shown.
Status CheckRootFirstPage(const TProject &project, const RootWizAnswers &answers, bool isNew,
                          Asker &asker);

// "&Finish" for a new root: made in front of the template root with its folder; the host
// hears rootAdded. A failure has been shown and leaves the project without it.
Result<TProjectRoot *> CreateRoot(TProject &project, const RootWizAnswers &answers,
                                  WizardHost &host);

// "&Finish" for an existing root. Turning uploading on asks whether all its files become
// uploadable; Cancel fails with an empty message (the dialog stays open).
Status UpdateRoot(TProject &project, TProjectRoot &root, const RootWizAnswers &answers,
                  WizardHost &host);
