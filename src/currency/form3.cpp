#include "currency/form3.h"

#include "frame/window_frame.h"

Form3::Form3(Prompts& prompts, QWidget* parent) : QMainWindow(parent), m_prompts(prompts) {
    WindowFrame frame = setUpWindowFrame(*this, WindowId::Form3);
    finishWindowFrame(frame, WindowId::Form3);
}
