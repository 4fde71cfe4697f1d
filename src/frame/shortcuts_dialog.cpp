#include "frame/shortcuts_dialog.h"

#include "frame/dialog_buttons.h"
#include "frame/window_frame.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// A menu's caption as the name of its command: "&Exit" as "Exit", "&&" as the one '&' it stands
// for, and "Rate &History…" without the dots that say a dialog follows.
QString commandName(const QString& caption) {
    QString shown;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == QLatin1Char('&') && ++at == caption.size())
            break;
        shown += caption[at];
    }
    if (shown.endsWith(QChar(0x2026)))
        shown.chop(1);
    return shown;
}

// The keys as the menus show them, in the words of the desktop's language where Qt has them.
QString keysText(const QList<QKeySequence>& keys) {
    QStringList shown;
    for (const QKeySequence& key : keys)
        shown << key.toString(QKeySequence::NativeText);
    return shown.join(QStringLiteral(", "));
}

} // namespace

ShortcutsDialog::ShortcutsDialog(const QList<ShortcutGroup>& groups, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Keyboard Shortcuts"));

    List1 = new QListWidget(this);
    nameControl(*List1, "List1");
    List1->setAccessibleName(windowTitle());
    List1->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    for (const ShortcutGroup& group : groups) {
        // A heading, read in its turn with the rest of the list but never chosen.
        auto* heading = new QListWidgetItem(group.title, List1);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setFlags(Qt::ItemIsEnabled);
        for (const ShortcutRow& row : group.rows) {
            //: A command and its keys, as "Exit: Ctrl+X, Ctrl+Q".
            new QListWidgetItem(tr("%1: %2").arg(commandName(row.command), keysText(row.keys)),
                                List1);
        }
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    DropButtonIconsRightToLeft(*this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List1);
    layout->addWidget(buttons);
    List1->setFocus();
}
