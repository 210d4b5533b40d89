// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MessageBoxAsker.h"

#include "platform/NegativeAnswer.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(AskIcon icon)
{
    switch (icon) {
    case AskIcon::Information:
        return QMessageBox::Information;
    case AskIcon::Warning:
        return QMessageBox::Warning;
    case AskIcon::Error:
        return QMessageBox::Critical;
    case AskIcon::Question:
        break;
    }
    // Question, and any value outside the enum, reach this return.
    return QMessageBox::Question;
}

QMessageBox::StandardButtons boxButtons(AskButtons buttons)
{
    switch (buttons) {
    case AskButtons::Ok:
        return QMessageBox::Ok;
    case AskButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case AskButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case AskButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case AskButtons::YesCancel:
        break;
    }
    // YesCancel, and any value outside the enum, give Yes and Cancel.
    return QMessageBox::Yes | QMessageBox::Cancel;
}

QMessageBox::StandardButton boxButton(AskAnswer answer)
{
    switch (answer) {
    case AskAnswer::Ok:
        return QMessageBox::Ok;
    case AskAnswer::Yes:
        return QMessageBox::Yes;
    case AskAnswer::No:
        return QMessageBox::No;
    case AskAnswer::Cancel:
        break;
    }
    return QMessageBox::Cancel;
}

// Maps the result of exec(); every button other than Ok, Yes and No, including Cancel from the
// escape button, reads as Cancel.
AskAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return AskAnswer::Ok;
    case QMessageBox::Yes:
        return AskAnswer::Yes;
    case QMessageBox::No:
        return AskAnswer::No;
    default:
        return AskAnswer::Cancel;
    }
}

} // namespace

AskAnswer MessageBoxAsker::ask(AskIcon icon, const QString &text, AskButtons buttons,
                               const QString &caption)
{
    // An empty caption shows the application's display name as the title.
    const QString title = caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
    QMessageBox box(boxIcon(icon), title, text, boxButtons(buttons), m_parent);
    // Escape and the window's close button give the answer negativeAnswer picks for this set of
    // buttons, turned back into a box button by boxButton.
    box.setEscapeButton(boxButton(negativeAnswer(buttons)));
    // A warning asks before something risky: Enter must not agree to it.
    if (icon == AskIcon::Warning && buttons == AskButtons::YesNo)
        box.setDefaultButton(QMessageBox::No);
    return answerOf(box.exec());
}

QString MessageBoxAsker::chooseOpenFile(const QString &caption, const QString &dir,
                                        const QString &filter)
{
    // An empty string means the user cancelled; the same holds for chooseSaveFile and
    // chooseFolder.
    return QFileDialog::getOpenFileName(m_parent, caption, dir, filter);
}

QString MessageBoxAsker::chooseSaveFile(const QString &caption, const QString &dir,
                                        const QString &filter)
{
    return QFileDialog::getSaveFileName(m_parent, caption, dir, filter);
}

QString MessageBoxAsker::chooseFolder(const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(m_parent, caption, dir);
}

std::optional<std::uint32_t> MessageBoxAsker::chooseColor(std::uint32_t initial)
{
    // Colors travel as 0x00BBGGRR, red in the low byte and blue in the third: 0x336699 gives red
    // 0x99, green 0x66, blue 0x33.
    const QColor start(int(initial & 0xFF), int((initial >> 8) & 0xFF), int((initial >> 16) & 0xFF));
    const QColor chosen = QColorDialog::getColor(start, m_parent);
    // A cancelled dialog returns an invalid color, read as no choice.
    if (!chosen.isValid())
        return std::nullopt;
    // Packs in the same byte order, so keeping the starting color returns `initial` without its
    // top byte.
    return std::uint32_t(chosen.red()) | (std::uint32_t(chosen.green()) << 8)
           | (std::uint32_t(chosen.blue()) << 16);
}

std::optional<QString> MessageBoxAsker::askText(const QString &caption, const QString &prompt,
                                                const QString &initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, initial, &ok);
    // Cancel gives nullopt, so an empty entry stays distinct from a cancelled dialog.
    return ok ? std::optional<QString>(text) : std::nullopt;
}
