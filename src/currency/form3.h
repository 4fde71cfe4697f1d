#pragma once

#include <QMainWindow>

class Prompts;

class Form3 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form3(Prompts& prompts, QWidget* parent = nullptr);

private:
    Prompts& m_prompts;
};
