#pragma once

// What the currency tests share: the window's caption, which titles its boxes, and reading and
// writing a rate file's bytes.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

inline const QString kCaption = QStringLiteral("Currency Converter");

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
