#include "time/form2.h"

#include "frame/window_frame.h"

Form2::Form2(Prompts& prompts, QWidget* parent) : QMainWindow(parent), m_prompts(prompts) {
    WindowFrame frame = setUpWindowFrame(*this, WindowId::Form2);
    finishWindowFrame(frame, WindowId::Form2);
}
