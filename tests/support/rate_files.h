#pragma once

// What the currency tests share: the window's caption, which titles its boxes, the box that says
// a rate was not saved, reading and writing a rate file's bytes, a file-size limit that makes
// writing fail, and finding a control of the window by its name.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <sys/resource.h>

inline const QString kCaption = QStringLiteral("Currency Converter");

// The box's text when the rate could not be written to path.
inline QString notSavedMessage(const QString& path) {
    return QStringLiteral("Error!\r\n\r\nThe currency could not be saved to\r\n%1\r\nIt holds only "
                          "until the program ends.")
        .arg(path);
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The file's bytes, or a null array when there is no file.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Files may not grow beyond a few bytes while one lives: writing fails as on a full disk, which
// no folder's permissions can bring about for a test running as root. The signal such a write
// raises is ignored, as the program ignores it.
class TinyFileLimit {
public:
    TinyFileLimit() {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = m_saved;
        tiny.rlim_cur = 3;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~TinyFileLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    TinyFileLimit(const TinyFileLimit&) = delete;
    TinyFileLimit& operator=(const TinyFileLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

template <typename Control> Control* control(const QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}
