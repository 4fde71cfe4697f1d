#pragma once

// The controls of a time window, found by the names the window gives them.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QString>

#include <array>

struct Form2Controls {
    explicit Form2Controls(QMainWindow& window)
        : Label1(find<QLabel>(window, "Label1")), Label2(find<QLabel>(window, "Label2")),
          Text1(find<QLineEdit>(window, "Text1")), Command1(find<QPushButton>(window, "Command1")),
          Command2(find<QPushButton>(window, "Command2")),
          Command3(find<QPushButton>(window, "Command3")),
          Command4(find<QPushButton>(window, "Command4")), Label3(find<QLabel>(window, "Label3")),
          mnuNT(find<QAction>(window, "mnuNT")), mnuTN(find<QAction>(window, "mnuTN")) {
        for (int i = 0; i < 7; ++i) {
            const QString row = QStringLiteral("_%1").arg(i);
            Check1[i] = window.findChild<QCheckBox*>(QStringLiteral("Check1") + row);
            Text2[i] = window.findChild<QLineEdit*>(QStringLiteral("Text2") + row);
        }
    }

    // True when every control was found.
    bool complete() const {
        for (int i = 0; i < 7; ++i) {
            if (!Check1[i] || !Text2[i])
                return false;
        }
        return Label1 && Label2 && Text1 && Command1 && Command2 && Command3 && Command4 &&
               Label3 && mnuNT && mnuTN;
    }

    // The Options item of the mode in force, when it alone is checkable and checked; otherwise
    // null. An unchecked checkable item would be drawn with an empty box.
    QAction* markedMode() const {
        const auto marked = [](const QAction* item) {
            return item->isCheckable() && item->isChecked();
        };
        const auto bare = [](const QAction* item) {
            return !item->isCheckable() && !item->isChecked();
        };
        if (marked(mnuNT) && bare(mnuTN))
            return mnuNT;
        if (marked(mnuTN) && bare(mnuNT))
            return mnuTN;
        return nullptr;
    }

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QLabel* Label3;
    QAction* mnuNT;
    QAction* mnuTN;
    std::array<QCheckBox*, 7> Check1{};
    std::array<QLineEdit*, 7> Text2{};

private:
    template <typename T> static T* find(QMainWindow& window, const char* name) {
        return window.findChild<T*>(QLatin1String(name));
    }
};
