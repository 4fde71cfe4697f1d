// The floor of the start-up benchmark: a window of the same make-up as the converter's first one
// (a menu bar, six option buttons, a text box and two buttons) with nothing else to do. Its
// captions are in the desktop's language, laid out right to left where that is written so, so
// that the text it shapes is of the same script as the program's.

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct Captions {
    const char* language;
    const char* title;
    const char* file;
    const char* exit;
    const char* view;
    const char* temperature;
    const char* time;
    const char* currency;
    const char* option;
    const char* convert;
    const char* copy;
};

constexpr Captions kCaptions[] = {
    {"he", "רצפה", "&קובץ", "י&ציאה", "&תצוגה", "&טמפרטורה", "&זמן", "&מטבע", "אפשרות %1", "המרה",
     "העתקה"},
    {"ar", "الأساس", "&ملف", "&خروج", "&عرض", "&درجة الحرارة", "ال&وقت", "ال&عملة", "خيار %1",
     "تحويل", "نسخ"},
    {"ru", "Основа", "&Файл", "&Выход", "&Вид", "&Температура", "&Время", "&Валюта", "Вариант %1",
     "Преобразовать", "Копировать"},
    {"en", "Floor", "&File", "E&xit", "&View", "&Temperature", "T&ime", "&Currency", "Option %1",
     "Convert", "Copy"},
};

const Captions& captionsOfTheDesktop() {
    const QString language = QLocale::system().uiLanguages().value(0);
    for (const Captions& captions : kCaptions) {
        if (language.startsWith(QLatin1String(captions.language)))
            return captions;
    }
    return kCaptions[std::size(kCaptions) - 1];
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const Captions& text = captionsOfTheDesktop();
    const auto caption = [](const char* utf8) { return QString::fromUtf8(utf8); };
    if (QLocale(caption(text.language)).textDirection() == Qt::RightToLeft)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QMainWindow window;
    window.setWindowTitle(caption(text.title));
    QMenu* file = window.menuBar()->addMenu(caption(text.file));
    file->addAction(caption(text.exit), &application, &QApplication::quit);
    QMenu* view = window.menuBar()->addMenu(caption(text.view));
    view->addAction(caption(text.temperature));
    view->addAction(caption(text.time));
    view->addAction(caption(text.currency));

    auto* surface = new QWidget(&window);
    window.setCentralWidget(surface);
    for (int i = 0; i < 6; ++i)
        (new QRadioButton(caption(text.option).arg(i + 1), surface))
            ->setGeometry(10, 10 + 24 * i, 120, 22);
    (new QLineEdit(surface))->setGeometry(150, 10, 120, 24);
    (new QPushButton(caption(text.convert), surface))->setGeometry(150, 44, 120, 28);
    (new QPushButton(caption(text.copy), surface))->setGeometry(150, 80, 120, 28);
    window.setFixedSize(300, 190);
    window.show();
    return QApplication::exec();
}
