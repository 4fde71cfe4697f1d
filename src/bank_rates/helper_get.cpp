#include "bank_rates/helper_get.h"

#include "bank_rates/network_answer_bytes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Time for the helper to start and to say that its own limit has passed.
constexpr std::chrono::seconds kHelperGrace{5};
// Room for the line and the names the helper writes before the body.
constexpr qsizetype kLargestHeading = 64 + 4096;

// A helper that another user could have put in place, or changed, is not run: the program's
// folder may be one that others can write, as /tmp is.
bool trusted(const QString& helper) {
    if (helper.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    const QFileInfo file(helper);
    const uint owner = file.ownerId();
    if (owner != 0 && owner != ::geteuid())
        return false;
    if (file.permissions() & (QFile::WriteGroup | QFile::WriteOther))
        return false;
#endif
    return true;
}

class HelperGet final : public QObject {
public:
    HelperGet(const QString& helper, const QUrl& address, std::chrono::milliseconds timeLimit,
              qsizetype largestAnswer, QObject* parent,
              std::function<void(const NetworkAnswer&)> done)
        : QObject(parent), m_helper(helper), m_largestOutput(largestAnswer + kLargestHeading),
          m_done(std::move(done)) {
        m_process.setProgram(helper);
        m_process.setArguments({address.toString(QUrl::FullyEncoded),
                                QString::number(timeLimit.count()),
                                QString::number(largestAnswer)});
        m_process.setStandardInputFile(QProcess::nullDevice());
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&m_process, &QProcess::readyReadStandardOutput, this, &HelperGet::read);
        connect(&m_process, &QProcess::finished, this, &HelperGet::finished);
        connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                end(failed());
        });
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this,
                [this] { end({NetworkAnswer::Outcome::TimedOut}); });
        m_timer.start(timeLimit + kHelperGrace);
        // Started from the event loop, so that even a helper that cannot start ends the request
        // after the caller has it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (trusted(m_helper))
                    m_process.start();
                else
                    end(failed());
            },
            Qt::QueuedConnection);
    }

    ~HelperGet() override { stop(); }

private:
    NetworkAnswer failed() const { return {NetworkAnswer::Outcome::HelperFailed, 0, m_helper}; }

    void read() {
        m_output += m_process.readAllStandardOutput();
        // The helper keeps to the limit itself; one that does not is not believed.
        if (m_output.size() > m_largestOutput)
            end(failed());
    }

    void finished(int exitCode, QProcess::ExitStatus status) {
        read();
        if (m_ended)
            return;
        const std::optional<NetworkAnswer> answer = status == QProcess::NormalExit && exitCode == 0
                                                        ? AnswerFromBytes(m_output)
                                                        : std::nullopt;
        end(answer.value_or(failed()));
    }

    void end(const NetworkAnswer& answer) {
        if (m_ended)
            return;
        stop();
        m_done(answer);
    }

    // The helper is ended at once and told nothing more to anyone.
    void stop() {
        m_ended = true;
        m_timer.stop();
        m_process.disconnect(this);
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QString m_helper;
    QProcess m_process;
    QTimer m_timer;
    QByteArray m_output;
    qsizetype m_largestOutput;
    bool m_ended = false;
    std::function<void(const NetworkAnswer&)> m_done;
};

} // namespace

QString HelperProgram() {
    const QString self = QCoreApplication::applicationFilePath();
    if (self == QLatin1String(CONVERTER_INSTALLED_PROGRAM))
        return QStringLiteral(CONVERTER_INSTALLED_HELPER);
    // A folder whose name Qt cannot read gives no path: no helper then, rather than a guess.
    const QFileInfo program(self);
    if (self.isEmpty() || !program.isAbsolute())
        return {};
    return program.absolutePath() + QLatin1String("/converter-get");
}

QObject* StartHelperGetWith(const QString& helper, const QUrl& address,
                            std::chrono::milliseconds timeLimit, qsizetype largestAnswer,
                            QObject* parent, std::function<void(const NetworkAnswer&)> done) {
    return new HelperGet(helper, address, timeLimit, largestAnswer, parent, std::move(done));
}

QObject* StartHelperGet(const QUrl& address, std::chrono::milliseconds timeLimit,
                        qsizetype largestAnswer, QObject* parent,
                        std::function<void(const NetworkAnswer&)> done) {
    return StartHelperGetWith(HelperProgram(), address, timeLimit, largestAnswer, parent,
                              std::move(done));
}
