// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/settings/EditorOptions.h"

#include <QStringList>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

using Item = std::variant<int TMainWindowOpt::*, bool TMainWindowOpt::*>;

// The stored order of the items.
const std::array<Item, TMainWindowOpt::ItemCount> Items = {
    &TMainWindowOpt::ProjectBarLeft, &TMainWindowOpt::BrowseBarLeft,
    &TMainWindowOpt::FileBarLeft,    &TMainWindowOpt::EditBarLeft,
    &TMainWindowOpt::PaletteLeft,    &TMainWindowOpt::ProjectBarTop,
    &TMainWindowOpt::BrowseBarTop,   &TMainWindowOpt::FileBarTop,
    &TMainWindowOpt::EditBarTop,     &TMainWindowOpt::PaletteTop,
    &TMainWindowOpt::ShowProjectTools, &TMainWindowOpt::ShowBrowseTools,
    &TMainWindowOpt::ShowFileTools,  &TMainWindowOpt::ShowEditTools,
    &TMainWindowOpt::ShowMessages,   &TMainWindowOpt::ShowStatusBar,
    &TMainWindowOpt::ShowImagePreview, &TMainWindowOpt::NavigatorWidth,
    &TMainWindowOpt::PreviewHeight,
};

} // namespace

// Writes every item in the Items order, each followed by Separator: integers in decimal and
// switches as "1" or "0". Three items therefore give three separators, and the text always ends
// with one.
QString TMainWindowOpt::ToValue() const
{
    QString value;
    for (const Item &item : Items) {
        if (const auto *number = std::get_if<int TMainWindowOpt::*>(&item))
            value += QString::number(this->**number);
        else
            value += this->*std::get<bool TMainWindowOpt::*>(item) ? u"1"_s : u"0"_s;
        value += Separator;
    }
    return value;
}

void TMainWindowOpt::FromValue(const QString &value)
{
    // Pieces are matched to members by position through Items. Pieces past ItemCount are ignored,
    // and a shorter text leaves the later members as they were.
    QStringList parts = value.split(Separator);
    // Every item is followed by the separator, so the piece after the last one is no item.
    if (parts.last().isEmpty())
        parts.removeLast();
    for (qsizetype i = 0; i < parts.size() && i < ItemCount; ++i) {
        const QString &text = parts[i];
        if (const auto *number = std::get_if<int TMainWindowOpt::*>(&Items[i])) {
            bool ok = false;
            // Spaces around a number are allowed. A piece that does not parse keeps the member's
            // current value.
            const int read = text.trimmed().toInt(&ok);
            if (ok)
                this->**number = read;
        } else {
            // Any piece other than exactly "0" turns the switch on, including an empty piece or "
            // 0".
            this->*std::get<bool TMainWindowOpt::*>(Items[i]) = text != u"0"_s;
        }
    }
}
