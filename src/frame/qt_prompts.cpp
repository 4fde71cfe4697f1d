#include "frame/qt_prompts.h"

#include <QInputDialog>
#include <QMessageBox>

void QtPrompts::showMessage(QWidget* parent, const QString& title, const QString& text, Icon icon) {
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon, title,
                    QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<QString> QtPrompts::askText(QWidget* parent, const QString& prompt,
                                          const QString& title, const QString& initial) {
    bool accepted = false;
    QString answer =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, initial, &accepted);
    if (!accepted)
        return std::nullopt;
    return answer;
}
