#include "frame/dialog_buttons.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QIcon>

void DropButtonIconsRightToLeft(QDialog& dialog) {
    if (!dialog.isRightToLeft())
        return;
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons())
            button->setIcon(QIcon());
    }
}
