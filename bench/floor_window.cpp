// The floor of the start-up benchmark: a window of the same make-up as the converter's first one
// (a menu bar, six option buttons, a text box and two buttons) with nothing else to do.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &application, &QApplication::quit);
    QMenu* view = window.menuBar()->addMenu(QStringLiteral("&View"));
    view->addAction(QStringLiteral("&Temperature"));
    view->addAction(QStringLiteral("T&ime"));
    view->addAction(QStringLiteral("&Currency"));

    auto* surface = new QWidget(&window);
    window.setCentralWidget(surface);
    for (int i = 0; i < 6; ++i)
        (new QRadioButton(QStringLiteral("Option %1").arg(i + 1), surface))
            ->setGeometry(10, 10 + 24 * i, 120, 22);
    (new QLineEdit(surface))->setGeometry(150, 10, 120, 24);
    (new QPushButton(QStringLiteral("Convert"), surface))->setGeometry(150, 44, 120, 28);
    (new QPushButton(QStringLiteral("Copy"), surface))->setGeometry(150, 80, 120, 28);
    window.setFixedSize(300, 190);
    window.show();
    return QApplication::exec();
}
