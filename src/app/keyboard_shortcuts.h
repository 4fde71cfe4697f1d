#pragma once

// Help > Keyboard Shortcuts of every window: the keys of every window and of Rate History, each
// command named as its menu names it.

#include "frame/shortcuts_dialog.h"

// The keys the program answers, by window: those of every window first.
QList<ShortcutGroup> ProgramShortcuts();

// Opens the list over window.
void ShowKeyboardShortcuts(QWidget& window);
