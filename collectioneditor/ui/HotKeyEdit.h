// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QLineEdit>

// A field that takes a key combination by pressing it and shows it in the collections'
// key-combination text ("Ctrl+Alt+K"). A key alone or with Shift alone is refused (the
// field stays as it was); Backspace or Delete alone clears it.
class HotKeyEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit HotKeyEdit(QWidget *parent = nullptr);

    QKeyCombination hotKey() const { return m_hotKey; }
    void setHotKey(QKeyCombination hotKey);
    // The combinations the field takes: with Ctrl or Alt.
    static bool isAccepted(QKeyCombination hotKey);

signals:
    void hotKeyEdited();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QKeyCombination m_hotKey;
};
