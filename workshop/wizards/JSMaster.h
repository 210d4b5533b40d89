// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The answers of the JavaScript builder's function page.
struct JsFunctionAnswers
{
    struct Condition   // an "if" at one position
    {
        bool on = false;
        QString condition;
        bool withElse = false;
        QString elseCondition;
    };
    struct Switch      // a "switch" at one position
    {
        bool on = false;
        QString selector;
        int variants = 1;
        bool withDefault = false;
    };
    enum Position { Start, Inside, End };

    QString name;
    QString arguments;
    QString variables;            // separated by ';'
    bool loopOn = false;
    int loopType = -1;            // -1 none chosen, 0 FOR, 1 DO...WHILE, 2 WHILE
    QString loopCondition;
    bool ifOn = false;            // "Add if": the if positions count only with it
    Condition ifs[3];
    bool switchOn = false;        // "Add switch"
    Switch switches[3];
};

// The body (empty value when it cannot be built: a loop without a type).
std::optional<QString> JsFunctionBody(const JsFunctionAnswers &answers);
// The whole function around the body; empty value as above. Without a name the body alone.
std::optional<QString> JsFunctionText(const JsFunctionAnswers &answers);

// The SCRIPT element that loads an external file.
QString JsScriptElement(const QString &reference);

// One ready-made function of the template folder.
struct JsTemplate
{
    QString name;          // the file name up to the first '.'
    QString path;
    QString description;
    QString code;
};
// Reads a template: a first line opening the comment, description lines, a line holding
// "*/", then the code. A file without the "*/" line has a description and no code.
Result<JsTemplate> ReadJsTemplate(const QString &path);
// The description as shown: a shipped one in the run's language, its copyright line as is.
QString ShownDescription(const JsTemplate &t);
// The template folder: ProgramDir()/templates/<name of file type 2>/.
QString JsTemplateFolder(const QString &typeName);
// The templates of the folder, sorted by name; failure when the folder cannot be read.
Result<QList<JsTemplate>> ListJsTemplates(const QString &folder);
// The code of the chosen templates, each preceded by a line break.
QString JsTemplateCode(const QList<JsTemplate> &chosen);
