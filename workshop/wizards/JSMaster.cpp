// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/JSMaster.h"

#include "platform/ProgramDir.h"
#include "platform/TextFile.h"
#include "workshop/collections/ShippedTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Empty when the "if" is off. For example, condition "x>0" without else gives " if (x>0) {", an
// empty line, " }" and a line break.
QString ifText(const JsFunctionAnswers::Condition &c)
{
    if (!c.on)
        return {};
    QString text = u" if ("_s + c.condition + u") {\n  \n }"_s;
    if (!c.withElse)
        return text + u"\n"_s;   // the next statement starts on a line of its own
    text += u" else "_s;
    // An else condition turns the else branch into "else if (...)".
    if (!c.elseCondition.isEmpty())
        text += u"if ("_s + c.elseCondition + u") "_s;
    return text + u"{\n  \n } //End of if..else\n"_s;
}

// One empty "case :" line per variant, so 0 or a negative count gives none. The default branch
// adds its own closing comment.
QString switchText(const JsFunctionAnswers::Switch &s)
{
    if (!s.on)
        return {};
    QString text = u" switch ("_s + s.selector + u") {\n"_s;
    for (int i = 0; i < s.variants; ++i)
        text += u"  case :\n"_s;
    return text + (s.withDefault ? u"  default :\n} //End of switch\n"_s : u" }\n"_s);
}

// For example, "a; b ;;c" gives "var a, b, c;". An empty result means no declaration line at all.
QString variablesLine(const QString &variables)
{
    QStringList names;
    for (const QString &piece : variables.split(u';'))
        if (!piece.trimmed().isEmpty())
            names.append(piece.trimmed());
    return names.isEmpty() ? QString() : u"var "_s + names.join(u", "_s) + u";"_s;
}

} // namespace

// The body order is: the var line, the Start part, the loop head, the Inside part, the loop tail,
// then the End part. Without a loop, head and tail are empty, so Inside simply follows Start. A
// loop type outside 0 to 2 gives no value.
std::optional<QString> JsFunctionBody(const JsFunctionAnswers &a)
{
    QString head, tail;
    if (a.loopOn) {
        switch (a.loopType) {
        case 0:
            head = u"for ("_s + a.loopCondition + u") {\n"_s;
            tail = u"} //End of for\n"_s;
            break;
        case 1:
            head = u"do {\n"_s;
            tail = u"} while ("_s + a.loopCondition + u") \n"_s;
            break;
        case 2:
            head = u"while ("_s + a.loopCondition + u") {\n"_s;
            tail = u"} //End of while\n"_s;
            break;
        default:
            return std::nullopt;
        }
    }
    QString part[3];
    for (int p = 0; p < 3; ++p) {
        // "Add if" and "Add switch" gate all three positions; each position also needs its own on
        // flag.
        if (a.ifOn)
            part[p] += ifText(a.ifs[p]);
        if (a.switchOn)
            part[p] += switchText(a.switches[p]);
    }
    return variablesLine(a.variables) + u"\n"_s + part[JsFunctionAnswers::Start] + head
           + part[JsFunctionAnswers::Inside] + tail + part[JsFunctionAnswers::End];
}

// No value from the body passes through unchanged, as does a nameless body.
std::optional<QString> JsFunctionText(const JsFunctionAnswers &a)
{
    const auto body = JsFunctionBody(a);
    if (!body || a.name.isEmpty())
        return body;
    return u"function "_s + a.name + u"("_s + a.arguments + u") {\n"_s + *body
           + u"\n} //end of "_s + a.name;
}

QString JsScriptElement(const QString &reference)
{
    return u"<SCRIPT SRC=\""_s + reference + u"\" TYPE=\"text/JavaScript\"></SCRIPT>"_s;
}

Result<JsTemplate> ReadJsTemplate(const QString &path)
{
    const auto lines = TextFile::readSuiteLines(path);
    if (!lines)
        return lines.status();
    JsTemplate t;
    t.path = path;
    // For example, "menu.min.js" gives "menu".
    t.name = QFileInfo(path).fileName().section(u'.', 0, 0);
    qsizetype i = 1;   // the first line opens the comment
    for (; i < lines->size(); ++i) {
        const QString &line = lines->at(i);
        if (line.contains(u"*/"_s))
            break;
        if (line.contains(u"Copyright"_s))
            t.description += u'\n';
        t.description += line.trimmed() + u' ';
    }
    if (i < lines->size())
        t.code = lines->mid(i + 1).join(u'\n');
    return t;
}

QString ShownDescription(const JsTemplate &t)
{
    const qsizetype copyright = t.description.indexOf(u'\n');
    const QString own = t.description.left(copyright < 0 ? t.description.size() : copyright);
    return ShippedTexts::Shown(ShippedTexts::TemplateKey(t.path), own) + t.description.mid(own.size());
}

QString JsTemplateFolder(const QString &typeName)
{
    return ProgramDirFile(u"templates/"_s + typeName + u"/"_s);
}

Result<QList<JsTemplate>> ListJsTemplates(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return Result<QList<JsTemplate>>::failure(
            QCoreApplication::translate("JsBuilder", "Could not read the script templates in %1.\n"
                                                     "The program may not be installed completely.")
                .arg(folder));
    QList<JsTemplate> list;
    // Only *.js files, in name order, are read. A template that cannot be read is left out without
    // a message.
    for (const QString &name : dir.entryList({u"*.js"_s}, QDir::Files, QDir::Name)) {
        auto t = ReadJsTemplate(dir.filePath(name));
        if (t)
            list.append(std::move(t).value());
    }
    return list;
}

QString JsTemplateCode(const QList<JsTemplate> &chosen)
{
    QString code;
    // Each template's code starts on a new line.
    for (const JsTemplate &t : chosen)
        code += u"\n"_s + t.code;
    return code;
}
