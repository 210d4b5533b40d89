// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

#include <cstdint>

class Asker;

// A colour list of eighteen entries: a first entry standing for "no colour of its own"
// (the system colour or no colour set, given by the owner), sixteen named colours, and
// "Custom..." (position 17), which opens the colour chooser and then shows the colour
// chosen. Colours are the profile's 0x00BBGGRR values.
class ColorBox : public QComboBox
{
    Q_OBJECT
public:
    static constexpr int CustomPosition = 17;

    ColorBox(const QString &firstCaption, std::uint32_t firstValue, Asker &asker,
             QWidget *parent = nullptr);

    std::uint32_t color() const;
    // A colour that is not listed becomes the custom entry's colour.
    void setColor(std::uint32_t value);

    // How a profile colour looks on this desktop (system colours from the palette).
    static QColor displayColor(std::uint32_t value, const QPalette &palette);

Q_SIGNALS:
    void colorChanged();

private:
    void chosen(int index);
    void setCustom(std::uint32_t value);

    Asker &m_asker;
    int m_previous = 0;
};
