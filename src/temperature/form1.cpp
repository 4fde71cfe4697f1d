#include "temperature/form1.h"

#include "controls/number_alignment.h"
#include "controls/text_lock.h"
#include "frame/numeric_error_text.h"
#include "frame/prompts.h"
#include "frame/window_frame.h"
#include "numeric/numeric_text.h"
#include "qt_text/qt_text.h"
#include "temperature/temperature_conversion.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct OptionDesign {
    const char* caption;
    const char* accessibleName;
};

// By option index, which is also the temperature::Direction.
constexpr std::array<OptionDesign, 6> kOptions{{
    {QT_TRANSLATE_NOOP("Form1", "C° to F°"), QT_TRANSLATE_NOOP("Form1", "Celsius to Fahrenheit")},
    {QT_TRANSLATE_NOOP("Form1", "F° to C°"), QT_TRANSLATE_NOOP("Form1", "Fahrenheit to Celsius")},
    {QT_TRANSLATE_NOOP("Form1", "C° to K°"), QT_TRANSLATE_NOOP("Form1", "Celsius to Kelvin")},
    {QT_TRANSLATE_NOOP("Form1", "K° to C°"), QT_TRANSLATE_NOOP("Form1", "Kelvin to Celsius")},
    {QT_TRANSLATE_NOOP("Form1", "F° to K°"), QT_TRANSLATE_NOOP("Form1", "Fahrenheit to Kelvin")},
    {QT_TRANSLATE_NOOP("Form1", "K° to F°"), QT_TRANSLATE_NOOP("Form1", "Kelvin to Fahrenheit")},
}};

struct CommandDesign {
    const char* caption;
    Twips place;
    // For assistive tools, where the caption leaves out what the button acts on.
    const char* accessibleDescription;
};

constexpr std::array<CommandDesign, 2> kCommands{{
    {QT_TRANSLATE_NOOP("Form1", "Convert"),
     {1350, 510, 1125, 315},
     QT_TRANSLATE_NOOP("Form1", "Converts the temperature in the chosen direction")},
    {QT_TRANSLATE_NOOP("Form1", "Copy to clipboard"),
     {2580, 510, 1455, 315},
     QT_TRANSLATE_NOOP("Form1", "Copies the converted temperature")},
}};

constexpr int kConvert = 0;

} // namespace

Form1::Form1(Prompts& prompts, QWidget* parent) : QMainWindow(parent), m_prompts(prompts) {
    WindowFrame frame = setUpWindowFrame(*this, WindowId::Form1);

    // Controls are created in their tab order: the input, the buttons, the directions, the result.
    // Convert comes straight after the input, so that typing, Tab and Space convert; the read-only
    // result stays a stop so that it can be selected, copied, and read again by a screen reader.
    m_textLock1 = new TextLock(frame.surface);
    nameControl(*m_textLock1, "TextLock1");
    m_textLock1->focusProxy()->setAccessibleName(tr("Temperature to convert"));
    m_textLock1->ReadProperties({{QStringLiteral("Text"), QStringLiteral("0")}});
    frame.layout.place(*m_textLock1, {1350, 120, 1125, 315});

    for (int index = 0; index < int(kCommands.size()); ++index) {
        auto* command = new QPushButton(tr(kCommands[index].caption), frame.surface);
        nameControl(*command, "Command1", index);
        command->setAccessibleName(command->text());
        command->setAccessibleDescription(tr(kCommands[index].accessibleDescription));
        command->installEventFilter(this);
        connect(command, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
        frame.layout.place(*command, kCommands[index].place);
        m_command1[index] = command;
    }

    m_option1 = new QButtonGroup(this);
    for (int index = 0; index < int(kOptions.size()); ++index) {
        auto* option = new QRadioButton(tr(kOptions[index].caption), frame.surface);
        nameControl(*option, "Option1", index);
        option->setAccessibleName(tr(kOptions[index].accessibleName));
        m_option1->addButton(option, index);
        frame.layout.place(*option, {30, 60 + 270 * index, 1245, 225});
    }
    m_option1->button(0)->setChecked(true);

    auto* label1 = new QLabel(QStringLiteral("="), frame.surface);
    nameControl(*label1, "Label1");
    frame.layout.place(*label1, {2640, 180, 90, 195});

    m_text1 = new QLineEdit(frame.surface);
    nameControl(*m_text1, "Text1");
    m_text1->setReadOnly(true);
    AlignNumbersToReadingStart(*m_text1);
    m_text1->setAccessibleName(tr("Converted temperature"));
    m_text1->setAccessibleDescription(
        tr("Result of the last conversion, to two decimal places; read-only"));
    frame.layout.place(*m_text1, {2910, 120, 1125, 315});

    finishWindowFrame(frame, WindowId::Form1);
    m_textLock1->setFocus();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(watched, event);
    for (int index = 0; index < int(m_command1.size()); ++index) {
        if (watched == m_command1[index]) {
            // The button takes the release first: losing the focus before it would cancel its
            // click.
            watched->event(event);
            Command1_MouseUp(index);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::Command1_Click(int Index) {
    try {
        if (Index == kConvert)
            convert();
        else
            QGuiApplication::clipboard()->setText(m_text1->text());
    } catch (const numeric::NumericError& error) {
        //: The error's number and its description, as "6: Overflow".
        const QString message = tr("%1: %2").arg(toQtText(numeric::IntegerText(error.number())),
                                                 errorDescription(error));
        m_prompts.showMessage(this, tr("Error"), message, Prompts::Icon::None);
    }
}

// Either button, any mouse button: the user goes on typing in the input.
void Form1::Command1_MouseUp([[maybe_unused]] int Index) {
    m_textLock1->setFocus();
}

void Form1::convert() {
    const auto direction = static_cast<temperature::Direction>(m_option1->checkedId());
    m_text1->setText(
        toQtText(temperature::ConvertText(toCoreText(m_textLock1->Text()), direction)));
}
