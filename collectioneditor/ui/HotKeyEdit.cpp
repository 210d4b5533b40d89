// SPDX-License-Identifier: GPL-3.0-or-later
#include "collectioneditor/ui/HotKeyEdit.h"

#include "workshop/collections/KeyText.h"

#include <QApplication>
#include <QKeyEvent>

HotKeyEdit::HotKeyEdit(QWidget *parent) : QLineEdit(parent)
{
    // With no context menu and no input-method text, a key press handled by keyPressEvent is the
    // only way text enters the field.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setPlaceholderText(tr("None"));
}

void HotKeyEdit::setHotKey(QKeyCombination hotKey)
{
    // Anything HasShortCut rejects is stored as the empty combination, so hotKey() and the text
    // set on the next line describe the same value.
    m_hotKey = HasShortCut(hotKey) ? hotKey : QKeyCombination();
    setText(ShortCutToText(m_hotKey));
}

bool HotKeyEdit::isAccepted(QKeyCombination hotKey)
{
    return HasShortCut(hotKey) && (hotKey.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool HotKeyEdit::event(QEvent *event)
{
    // Combinations such as Alt+L belong to this field while it has the focus, not to the
    // window's buttons.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void HotKeyEdit::keyPressEvent(QKeyEvent *event)
{
    int key = event->key();
    switch (key) {
    // A modifier pressed on its own is ignored without a beep, so the user can hold Ctrl before
    // pressing K.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_unknown:
        return;
    // Shift+Tab arrives as Backtab; mapping it to Tab keeps Shift in the modifiers, so
    // Ctrl+Shift+Tab is stored as Ctrl+Shift+Tab.
    case Qt::Key_Backtab:
        key = Qt::Key_Tab;
        break;
    default:
        break;
    }
    // Meta and keypad modifiers are dropped here.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Only unmodified Backspace or Delete clears; Ctrl+Delete falls through and is judged as a
    // combination.
    if (modifiers == Qt::NoModifier && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        setHotKey({});
        emit hotKeyEdited();
        return;
    }
    const QKeyCombination combination(modifiers, Qt::Key(key));
    // Shift+K has neither Ctrl nor Alt: a beep, with m_hotKey unchanged and no signal.
    if (!isAccepted(combination)) {
        QApplication::beep();
        return;
    }
    setHotKey(combination);
    emit hotKeyEdited();
}
