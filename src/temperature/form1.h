#pragma once

#include <QMainWindow>

class Prompts;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(Prompts& prompts, QWidget* parent = nullptr);

private:
    Prompts& m_prompts;
};
