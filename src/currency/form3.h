#pragma once

#include <QMainWindow>
#include <QString>

#include <string>

QT_BEGIN_NAMESPACE
class QLabel;
class QPushButton;
class QRadioButton;
QT_END_NAMESPACE

class Prompts;
class TextLock;
struct RateFiles;

// The currency window: converts between US dollars and Israeli new shekels at a rate the user
// sets, kept in CC.ini.
class Form3 : public QMainWindow {
    Q_OBJECT
public:
    // Keeps CC.ini beside the program, or in the user's configuration folder for an installed
    // copy or one whose folder cannot be written.
    explicit Form3(Prompts& prompts, QWidget* parent = nullptr);
    // Keeps CC.ini in rateFolder.
    Form3(Prompts& prompts, const QString& rateFolder, QWidget* parent = nullptr);

    // Makes rate the one in force, as Change does with the user's answer: shows it, then writes it
    // to CC.ini; when that fails a box says so and the rate holds for the session.
    void UseNewRate(float rate);

private slots:
    void Command1_Click();
    void Command2_Click();

private:
    Form3(Prompts& prompts, const RateFiles& rateFiles, QWidget* parent);
    void Form_Load(const RateFiles& rateFiles);
    void showRate();

    Prompts& m_prompts;
    float Rate = 0.0f;
    // The system's bytes: a folder name need not be valid UTF-8.
    std::string RatePath;

    QRadioButton* Option1[2];
    QLabel* Label1;
    QPushButton* Command1;
    QLabel* Label2;
    TextLock* TextLock1;
    QPushButton* Command2;
    QLabel* Label3;
};
