/*
 * Builds the list that Help > Keyboard Shortcuts shows, then opens it as a dialog over a window.
 * Each command is named by translating its text in the context of the window whose menu carries it
 * (WindowFrame, Form2, Form3, RateHistoryDialog), so the list reads as the menus do. Texts that no
 * menu carries use the KeyboardShortcuts context. ProgramShortcuts returns groups of names and key
 * sequences, and ShowKeyboardShortcuts hands them to a ShortcutsDialog.
 */
#include "app/keyboard_shortcuts.h"

#include <QCoreApplication>

namespace {

// A text of the windows, in the context its window translates it in.
QString translated(const char* context, const char* text) {
    // QT_TRANSLATE_NOOP only marks a text for extraction, and the lookup happens here at run time.
    // The context passed must be the one the text was marked with; otherwise no translation is
    // found and the English source text comes back.
    return QCoreApplication::translate(context, text);
}

// For texts that belong to this list alone rather than to a menu.
QString ownText(const char* text) {
    return translated("KeyboardShortcuts", text);
}

} // namespace

// The windows build their menus only when they open, and the currency window asks for its rate
// as it does, so the keys are listed here; the window switching test holds this list to the
// shortcuts every window's menus carry.
QList<ShortcutGroup> ProgramShortcuts() {
    // Combines the Ctrl modifier and the key into one sequence; for example, ctrl(Qt::Key_F1)
    // gives Ctrl+F1, the temperature window's item.
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };
    return {
        {ownText(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Every window")),
         {
             {translated("WindowFrame", QT_TRANSLATE_NOOP("WindowFrame", "&Exit")),
              {ctrl(Qt::Key_X), ctrl(Qt::Key_Q)}},
             {translated("WindowFrame", QT_TRANSLATE_NOOP("WindowFrame", "&Temperature converter")),
              {ctrl(Qt::Key_F1)}},
             {translated("WindowFrame",
                         QT_TRANSLATE_NOOP("WindowFrame", "&Numbers to Time converter")),
              {ctrl(Qt::Key_F2)}},
             {translated("WindowFrame", QT_TRANSLATE_NOOP("WindowFrame", "&Currency converter")),
              {ctrl(Qt::Key_F3)}},
             {translated("WindowFrame", QT_TRANSLATE_NOOP("WindowFrame", "&Keyboard Shortcuts")),
              {QKeySequence(Qt::Key_F1)}},
             {ownText(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Open the first menu")),
              {QKeySequence(Qt::Key_F10)}},
         }},
        {translated("WindowFrame", QT_TRANSLATE_NOOP("WindowFrame", "Number to Time Converter")),
         {
             {translated("Form2", QT_TRANSLATE_NOOP("Form2", "&Number to Time Converter")),
              {ctrl(Qt::Key_N)}},
             {translated("Form2", QT_TRANSLATE_NOOP("Form2", "&Time to Number Converter")),
              {ctrl(Qt::Key_T)}},
         }},
        {translated("WindowFrame", QT_TRANSLATE_NOOP("WindowFrame", "Currency Converter")),
         {
             {translated("Form3", QT_TRANSLATE_NOOP("Form3", "&Today's Rate")), {ctrl(Qt::Key_R)}},
             {translated("Form3", QT_TRANSLATE_NOOP("Form3", "Rate &History…")), {ctrl(Qt::Key_H)}},
         }},
        {translated("RateHistoryDialog", QT_TRANSLATE_NOOP("RateHistoryDialog", "Rate History")),
         {
             {ownText(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Previous or next published day")),
              {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right)}},
             {ownText(QT_TRANSLATE_NOOP("KeyboardShortcuts", "First or last published day")),
              {QKeySequence(Qt::Key_Home), QKeySequence(Qt::Key_End)}},
             {ownText(QT_TRANSLATE_NOOP("KeyboardShortcuts", "A week back or forward")),
              {QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_PageDown)}},
             {ownText(QT_TRANSLATE_NOOP("KeyboardShortcuts", "The Day field's calendar")),
              {QKeySequence(Qt::ALT | Qt::Key_Down), QKeySequence(Qt::Key_F4)}},
             {translated("WindowFrame", QT_TRANSLATE_NOOP("WindowFrame", "&Keyboard Shortcuts")),
              {QKeySequence(Qt::Key_F1)}},
             {translated("RateHistoryDialog",
                         QT_TRANSLATE_NOOP("RateHistoryDialog", "&Use This Rate")),
              {QKeySequence(Qt::Key_Enter)}},
             {ownText(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Cancel")),
              {QKeySequence(Qt::Key_Escape)}},
         }},
    };
}

void ShowKeyboardShortcuts(QWidget& window) {
    // The dialog is parented to window, so it is deleted along with that window if the window goes
    // first.
    auto* dialog = new ShortcutsDialog(ProgramShortcuts(), &window);
    // Deleted as soon as the user closes it, so each call builds a fresh dialog and none pile up
    // under the window.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the dialog window-modal and returns at once, unlike exec(), so no nested event
    // loop runs inside the menu action.
    dialog->open();
}
