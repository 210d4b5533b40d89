// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preferences/ui/ColorBox.h"

#include "platform/Asker.h"
#include "workshop/settings/EditorOptions.h"

#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

// One entry of the sixteen fixed colours in the box.
struct NamedColor
{
    // QT_TRANSLATE_NOOP only marks the text for translation. The tr() call in the constructor
    // translates it.
    const char *Name;   // translated when shown
    std::uint32_t Value;   // 0x00BBGGRR
};

// The first entry takes position 0, so these sixteen fill positions 1 to 16 and "Custom..." lands
// on 17, which is CustomPosition. Adding or removing a colour here moves "Custom..." away from
// that constant. The red byte is lowest: "Red" is 0x0000FF and "Blue" is 0xFF0000.
constexpr NamedColor NamedColors[] = {
    {QT_TRANSLATE_NOOP("ColorBox", "Black"), 0x000000},  {QT_TRANSLATE_NOOP("ColorBox", "Maroon"), 0x000080}, {QT_TRANSLATE_NOOP("ColorBox", "Green"), 0x008000}, {QT_TRANSLATE_NOOP("ColorBox", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("ColorBox", "Navy"), 0x800000},   {QT_TRANSLATE_NOOP("ColorBox", "Purple"), 0x800080}, {QT_TRANSLATE_NOOP("ColorBox", "Teal"), 0x808000},  {QT_TRANSLATE_NOOP("ColorBox", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("ColorBox", "Silver"), 0xC0C0C0}, {QT_TRANSLATE_NOOP("ColorBox", "Red"), 0x0000FF},    {QT_TRANSLATE_NOOP("ColorBox", "Lime"), 0x00FF00},  {QT_TRANSLATE_NOOP("ColorBox", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("ColorBox", "Blue"), 0xFF0000},   {QT_TRANSLATE_NOOP("ColorBox", "Fuchsia"), 0xFF00FF}, {QT_TRANSLATE_NOOP("ColorBox", "Aqua"), 0xFFFF00}, {QT_TRANSLATE_NOOP("ColorBox", "White"), 0xFFFFFF},
};

// An invalid colour gives an empty frame crossed by a diagonal line, which marks "no colour".
QIcon swatch(const QColor &color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    if (color.isValid()) {
        painter.setBrush(color);
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(1, 10, 14, 1);
    }
    // The frame is drawn last so it lies over the fill. A 15 by 11 rectangle drawn with a
    // one-pixel pen fills the 16 by 12 pixmap exactly.
    painter.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

} // namespace

QColor ColorBox::displayColor(std::uint32_t value, const QPalette &palette)
{
    // The two system sentinels are tested first and take the palette's current colours. Any other
    // value above 0xFFFFFF gives an invalid colour, drawn as the crossed swatch.
    if (value == std::uint32_t(EditorColors::SystemWindow))
        return palette.color(QPalette::Base);
    if (value == std::uint32_t(EditorColors::SystemWindowText))
        return palette.color(QPalette::Text);
    if (value > 0xFFFFFF)
        return {};
    // The bytes are read low to high as red, green, blue: 0x008080 gives red 0x80, green 0x80,
    // blue 0, which is "Olive".
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

ColorBox::ColorBox(const QString &firstCaption, std::uint32_t firstValue, Asker &asker,
                   QWidget *parent)
    : QComboBox(parent), m_asker(asker)
{
    addItem(swatch(displayColor(firstValue, palette())), firstCaption, QVariant::fromValue(firstValue));
    for (const NamedColor &named : NamedColors) {
        addItem(swatch(displayColor(named.Value, palette())), tr(named.Name),
                QVariant::fromValue(named.Value));
    }
    // "Custom..." starts with the value 0 and the crossed swatch. setCustom replaces both once a
    // colour is chosen or set.
    addItem(swatch(QColor()), tr("Custom..."), QVariant::fromValue(std::uint32_t(0)));
    // `activated` fires only when the user picks an entry, not on setCurrentIndex, so setColor and
    // a cancelled chooser never emit colorChanged.
    connect(this, &QComboBox::activated, this, &ColorBox::chosen);
}

std::uint32_t ColorBox::color() const
{
    return currentData().value<std::uint32_t>();
}

void ColorBox::setColor(std::uint32_t value)
{
    // "No colour set" is what the first entry stands for.
    if (value == std::uint32_t(EditorColors::NoColor))
        value = itemData(0).value<std::uint32_t>();
    // Only the entries before "Custom..." are searched, and the first match wins. A value equal to
    // a named colour selects that named entry, and one equal to the first entry's value selects
    // the first entry.
    for (int i = 0; i < CustomPosition; ++i) {
        if (itemData(i).value<std::uint32_t>() == value) {
            setCurrentIndex(i);
            m_previous = i;
            return;
        }
    }
    setCustom(value);
    setCurrentIndex(CustomPosition);
    m_previous = CustomPosition;
}

void ColorBox::setCustom(std::uint32_t value)
{
    setItemData(CustomPosition, QVariant::fromValue(value));
    setItemIcon(CustomPosition, swatch(displayColor(value, palette())));
}

void ColorBox::chosen(int index)
{
    if (index == CustomPosition) {
        // The chooser starts at the colour shown before, white when there was none.
        const QColor shown = displayColor(itemData(m_previous).value<std::uint32_t>(), palette());
        // The shown colour is packed back into 0x00BBGGRR. For a system entry this is the
        // palette's colour at this moment, not the sentinel.
        const std::uint32_t start = shown.isValid() ? std::uint32_t(shown.red())
                                                          | std::uint32_t(shown.green()) << 8
                                                          | std::uint32_t(shown.blue()) << 16
                                                    : 0xFFFFFF;
        const std::optional<std::uint32_t> picked = m_asker.chooseColor(start);
        if (!picked) {
            // On cancel the box goes back to the entry shown before, and no change is signalled.
            setCurrentIndex(m_previous);
            return;
        }
        // Only the low 24 bits are kept, so a custom colour can never equal a value above 0xFFFFFF
        // that displayColor treats as special.
        setCustom(*picked & 0xFFFFFF);
    }
    m_previous = index;
    Q_EMIT colorChanged();
}
