#pragma once

// The temperature window, shown at start-up: a value typed into TextLock1 is converted in the
// direction chosen among the options and shown in Text1, from where it can be copied.

#include <QMainWindow>

#include <array>

QT_BEGIN_NAMESPACE
class QButtonGroup;
class QLineEdit;
class QPushButton;
QT_END_NAMESPACE

class Prompts;
class TextLock;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(Prompts& prompts, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // Index 0 converts, index 1 copies the result.
    void Command1_Click(int Index);
    void Command1_MouseUp(int Index);

private:
    void convert();

    Prompts& m_prompts;
    TextLock* m_textLock1;
    QLineEdit* m_text1;
    std::array<QPushButton*, 2> m_command1;
    QButtonGroup* m_option1;
};
