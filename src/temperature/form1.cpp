#include "temperature/form1.h"

#include "frame/window_frame.h"

Form1::Form1(Prompts& prompts, QWidget* parent) : QMainWindow(parent), m_prompts(prompts) {
    WindowFrame frame = setUpWindowFrame(*this, WindowId::Form1);
    finishWindowFrame(frame, WindowId::Form1);
}
