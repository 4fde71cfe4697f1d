#pragma once

#include <QMainWindow>

class Prompts;

class Form2 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form2(Prompts& prompts, QWidget* parent = nullptr);

private:
    Prompts& m_prompts;
};
