#include "currency/rate_store.h"

#include "currency/rate_format.h"
#include "currency/rate_path.h"
#include "frame/qt_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString ProgramRateFolder() {
    return ChooseRateFolder(QCoreApplication::applicationDirPath(),
                            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

QString ChooseRateFolder(const QString& programFolder, const QString& userFolder) {
    // Without a user folder the program's own is still the better place: writing there fails
    // with a box that names it.
    if (QFileInfo(programFolder).isWritable() || userFolder.isEmpty())
        return programFolder;
    QDir().mkpath(userFolder);
    return userFolder;
}

QString RatePathIn(const QString& folder) {
    return toQtText(currency::JoinRatePath(toCoreText(QDir::toNativeSeparators(folder)),
                                           QDir::separator().unicode()));
}

StoredRate ReadRateFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0)
        return {StoredRate::State::Missing, 0.0f};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {StoredRate::State::Unreadable, 0.0f};
    const QByteArray line = file.readLine();
    return {StoredRate::State::Read, currency::RateFromFile(line.toStdString())};
}

bool WriteRateFile(const QString& path, float rate) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string bytes = currency::RateFileBytes(rate);
    // QSaveFile would commit a file whose bytes did not all reach the disk (a full disk), so every
    // byte must be seen written before the new file may replace the old one.
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush())
        file.cancelWriting();
    return file.commit();
}
