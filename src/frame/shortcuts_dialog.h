#pragma once

// Help > Keyboard Shortcuts: the keys the program answers, in groups, shown as one list that a
// screen reader reads item by item, each item a command and its keys. It is modal to the window
// it opens over, which takes it along when it closes.

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QString>

QT_BEGIN_NAMESPACE
class QListWidget;
QT_END_NAMESPACE

struct ShortcutRow {
    // As a menu shows it; its access key's mark is left out.
    QString command;
    QList<QKeySequence> keys;
};

struct ShortcutGroup {
    QString title;
    QList<ShortcutRow> rows;
};

class ShortcutsDialog : public QDialog {
    Q_OBJECT
public:
    ShortcutsDialog(const QList<ShortcutGroup>& groups, QWidget* parent = nullptr);

private:
    QListWidget* List1;
};
