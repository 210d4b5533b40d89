// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preferences/PrefRules.h"

#include "platform/Asker.h"
#include "workshop/settings/Users.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
struct PrefRulesText
{
    // This gives the free functions below a tr() that translates in the "PrefRules" context.
    Q_DECLARE_TR_FUNCTIONS(PrefRules)
};
} // namespace

namespace PrefRules {

QStringList StartActionCaptions()
{
    // A caption's position is the DoOnStart value stored for it, so the order must not change.
    return {PrefRulesText::tr("Do nothing"),
            PrefRulesText::tr("Show welcome screen"),
            PrefRulesText::tr("Begin to create new project"),
            PrefRulesText::tr("Begin to create new file"),
            PrefRulesText::tr("Load last edited project"),
            PrefRulesText::tr("Load last edited file"),
            PrefRulesText::tr("Show \"Open project\" dialog"),
            PrefRulesText::tr("Show \"Open file\" dialog")};
}

QStringList FontStyleCaptions()
{
    return {PrefRulesText::tr("Plain"), PrefRulesText::tr("Bold"), PrefRulesText::tr("Italics"),
            PrefRulesText::tr("Bold Italics")};
}

QString ConfigFileQuestion()
{
    return PrefRulesText::tr("Save the current settings to the chosen file?");
}

int FontStyleIndex(bool bold, bool italic)
{
    // The index is 0 for plain, 1 for bold, 2 for italic and 3 for bold italic, matching the order
    // of FontStyleCaptions.
    return (bold ? 1 : 0) + (italic ? 2 : 0);
}

bool StyleIsBold(int index)
{
    return index == 1 || index == 3;
}

bool StyleIsItalic(int index)
{
    return index == 2 || index == 3;
}

const std::array<CharsetEntry, 9> &FontCharsets()
{
    // The captions are only marked for translation here; CharsetCaption translates them when
    // shown. Each Number is the value kept in fontcharset.
    static const std::array<CharsetEntry, 9> charsets = {{
        {QT_TRANSLATE_NOOP("PrefRules", "System default"), 1},
        {QT_TRANSLATE_NOOP("PrefRules", "ANSI characters"), 0},
        {QT_TRANSLATE_NOOP("PrefRules", "Arabic characters"), 178},
        {QT_TRANSLATE_NOOP("PrefRules", "Baltic characters"), 186},
        {QT_TRANSLATE_NOOP("PrefRules", "Cyrillic characters"), 204},
        {QT_TRANSLATE_NOOP("PrefRules", "Eastern-europe characters"), 238},
        {QT_TRANSLATE_NOOP("PrefRules", "Greek characters"), 161},
        {QT_TRANSLATE_NOOP("PrefRules", "Hebrew characters"), 177},
        {QT_TRANSLATE_NOOP("PrefRules", "Turkish characters"), 162},
    }};
    return charsets;
}

QString CharsetCaption(const CharsetEntry &charset)
{
    return PrefRulesText::tr(charset.Caption);
}

int CharsetPosition(int number)
{
    const auto &charsets = FontCharsets();
    const auto found = std::find_if(charsets.begin(), charsets.end(),
                                    [number](const CharsetEntry &e) { return e.Number == number; });
    // The result is -1 when the number is not in the table.
    return found == charsets.end() ? -1 : int(found - charsets.begin());
}

namespace {
constexpr std::array<int, 4> BufferSizes = {4096, 8192, 16384, 32768};
}

QStringList BufferSizeCaptions()
{
    QStringList captions;
    for (int size : BufferSizes)
        captions.append(QString::number(size));
    return captions;
}

int BufferSizeAt(int index)
{
    // An index outside 0 to 3 gives 8192, the second size.
    return index >= 0 && index < int(BufferSizes.size()) ? BufferSizes[std::size_t(index)] : 8192;
}

// This picks the largest size not above `size`. 20000 gives 2 (16384); anything below 4096,
// including 0, gives 0.
int BufferSizeIndex(int size)
{
    int index = 0;
    for (std::size_t i = 0; i < BufferSizes.size(); ++i) {
        if (BufferSizes[i] <= size)
            index = int(i);
    }
    return index;
}

QStringList LanguageNames()
{
    // These names are kept untranslated. LanguageCaption gives the translated text to show.
    return {u"English"_s, u"French"_s, u"German"_s, u"Italian"_s, u"Russian"_s, u"Spanish"_s};
}

QString LanguageCaption(const QString &name)
{
    static const char *const captions[] = {
        QT_TRANSLATE_NOOP("PrefRules", "English"), QT_TRANSLATE_NOOP("PrefRules", "French"),
        QT_TRANSLATE_NOOP("PrefRules", "German"),  QT_TRANSLATE_NOOP("PrefRules", "Italian"),
        QT_TRANSLATE_NOOP("PrefRules", "Russian"), QT_TRANSLATE_NOOP("PrefRules", "Spanish")};
    for (const char *caption : captions) {
        if (name == QLatin1StringView(caption))
            return PrefRulesText::tr(caption);
    }
    // Names that are not in the table are returned unchanged.
    return name;
}

void ApplyXhtmlRule(TSyntaxOpt &syntax)
{
    if (syntax.UseXHTML)
        syntax.Lowercase = true;
}

EditorPageValues EditorPageOf(const TEditorOpt &editor)
{
    EditorPageValues values;
    values.background = std::uint32_t(editor.Default.Background);
    values.foreground = std::uint32_t(editor.Default.Foreground);
    values.fontName = editor.fontname;
    values.fontSize = editor.fontsize;
    values.fontStyle = FontStyleIndex(editor.Default.Bold, editor.Default.Italic);
    values.charset = editor.fontcharset;
    // A RightEdge of 0 or less means off, and the field then shows DefaultRightEdge. Larger values
    // are capped at MaxRightEdge.
    values.rightEdgeOn = editor.RightEdge > 0;
    values.rightEdge = editor.RightEdge > 0 ? std::min(editor.RightEdge, MaxRightEdge)
                                            : DefaultRightEdge;
    values.breakLine = editor.BreakLine;
    values.wrapOnLoad = editor.WrapOnLoad;
    values.advancedHtml = editor.AdvHL;
    return values;
}

void ApplyEditorPage(TEditorOpt &editor, const EditorPageValues &values)
{
    editor.Default.Background = int(values.background);
    editor.Default.Foreground = int(values.foreground);
    editor.Default.Bold = StyleIsBold(values.fontStyle);
    editor.Default.Italic = StyleIsItalic(values.fontStyle);
    // A blank font name keeps the current font.
    if (!values.fontName.trimmed().isEmpty())
        editor.fontname = values.fontName.trimmed();
    editor.fontsize = std::clamp(values.fontSize, MinFontSize, MaxFontSize);
    editor.fontcharset = values.charset;
    editor.AdvHL = values.advancedHtml;
    // With the edge off, RightEdge is stored as 0, which EditorPageOf reads back as off. Breaking
    // and wrapping are switched off with it.
    if (values.rightEdgeOn) {
        editor.RightEdge = std::clamp(values.rightEdge, 1, MaxRightEdge);
        editor.BreakLine = values.breakLine;
        editor.WrapOnLoad = values.wrapOnLoad;
    } else {
        editor.RightEdge = 0;
        editor.BreakLine = false;
        editor.WrapOnLoad = false;
    }
}

Status CheckPasswordPair(const PasswordPair &pair)
{
    // Two empty fields pass. Only a difference between the two fields fails.
    if (pair.typed != pair.repeated) {
        return Status::failure(
            u"The two passwords typed differ. Type the new password twice alike."_s);
    }
    return {};
}

PersonalData PersonalOf(const TUser &user)
{
    return {user.First_Name, user.Last_Name, user.Org, user.Addr, user.Zip, user.Tel,
            user.Fax,        user.Ctr,       user.ICQ, user.URL,  user.Email};
}

void SetPersonal(TUser &user, const PersonalData &data)
{
    user.First_Name = data.First_Name;
    user.Last_Name = data.Last_Name;
    user.Org = data.Org;
    user.Addr = data.Addr;
    user.Zip = data.Zip;
    user.Tel = data.Tel;
    user.Fax = data.Fax;
    user.Ctr = data.Ctr;
    user.ICQ = data.ICQ;
    user.URL = data.URL;
    user.Email = data.Email;
}

QString Unquoted(const QString &path)
{
    QString result = path;
    // Every quote is removed, not only the ones at the ends.
    result.remove(u'"');
    return result.trimmed();
}

QString ConfigFileChosen(const QString &chosen, QString &userProfileFile, Asker &asker)
{
    const QString file = Unquoted(chosen);
    // The same file, compared case-insensitively after unquoting, needs no question.
    if (file.toLower() == Unquoted(userProfileFile).toLower())
        return file;
    // Yes makes the chosen file the user's profile file. No returns the choice but keeps the
    // profile. Cancel or any other answer returns the old profile file.
    switch (asker.ask(AskIcon::Question, ConfigFileQuestion(),
                      AskButtons::YesNoCancel)) {
    case AskAnswer::Yes:
        userProfileFile = file;
        return file;
    case AskAnswer::No:
        return file;
    default:
        return userProfileFile;
    }
}

} // namespace PrefRules
