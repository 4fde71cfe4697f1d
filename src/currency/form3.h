#pragma once

#include <QMainWindow>
#include <QString>

QT_BEGIN_NAMESPACE
class QLabel;
class QPushButton;
class QRadioButton;
QT_END_NAMESPACE

class Prompts;
class TextLock;

// The currency window: converts between US dollars and Israeli new shekels at a rate the user
// sets, kept in CC.ini.
class Form3 : public QMainWindow {
    Q_OBJECT
public:
    // Keeps CC.ini beside the program, or in the user's configuration folder when the program's
    // folder cannot be written.
    explicit Form3(Prompts& prompts, QWidget* parent = nullptr);
    // Keeps CC.ini in rateFolder.
    Form3(Prompts& prompts, const QString& rateFolder, QWidget* parent = nullptr);

private slots:
    void Command1_Click();
    void Command2_Click();

private:
    void Form_Load(const QString& rateFolder);

    Prompts& m_prompts;
    float Rate = 0.0f;
    QString RatePath;

    QRadioButton* Option1[2];
    QLabel* Label1;
    QPushButton* Command1;
    QLabel* Label2;
    TextLock* TextLock1;
    QPushButton* Command2;
    QLabel* Label3;
};
