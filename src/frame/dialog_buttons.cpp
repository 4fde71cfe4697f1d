#include "frame/dialog_buttons.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QIcon>
#include <QPushButton>

void DropButtonIconsRightToLeft(QDialog& dialog) {
    if (!dialog.isRightToLeft())
        return;
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons())
            button->setIcon(QIcon());
    }
}

void NameStandardButtons(QDialog& dialog) {
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            //: The button that accepts a box or a prompt.
            ok->setText(QCoreApplication::translate("DialogButtons", "OK"));
        if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
            //: The button that closes a prompt or a dialog without doing anything.
            cancel->setText(QCoreApplication::translate("DialogButtons", "Cancel"));
    }
}
