#include "fetched_rates/helper_get.h"

#include "get_helper/network_answer_bytes.h"
#include "program_files/program_place.h"
#include "program_files/runnable_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>

namespace {

using Fault = NetworkAnswer::HelperFault;

// Time for the helper to start and to say that its own limit has passed.
constexpr std::chrono::seconds kHelperGrace{5};

class HelperGet final : public QObject {
public:
    HelperGet(std::string helper, const QUrl& address, std::chrono::milliseconds timeLimit,
              qsizetype largestAnswer, QObject* parent,
              std::function<void(const NetworkAnswer&)> done)
        : QObject(parent), m_helper(std::move(helper)),
          m_largestOutput(largestAnswer + kLongestAnswerHeading), m_done(std::move(done)) {
        // Relative paths in what it is given must never reach the folder the user started the
        // program from.
        m_process.setWorkingDirectory(QDir::rootPath());
        m_process.setArguments({address.toString(QUrl::FullyEncoded),
                                QString::number(timeLimit.count()),
                                QString::number(largestAnswer)});
        m_process.setStandardInputFile(QProcess::nullDevice());
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&m_process, &QProcess::readyReadStandardOutput, this, &HelperGet::read);
        connect(&m_process, &QProcess::finished, this, &HelperGet::finished);
        connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                end(failed(Fault::NotStarted));
        });
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this,
                [this] { end({NetworkAnswer::Outcome::TimedOut}); });
        m_timer.start(timeLimit + kHelperGrace);
        // Started from the event loop, so that even a helper that cannot start ends the request
        // after the caller has it.
        QMetaObject::invokeMethod(this, &HelperGet::start, Qt::QueuedConnection);
    }

    ~HelperGet() override { stop(); }

private:
    NetworkAnswer failed(Fault fault) const {
        return {NetworkAnswer::Outcome::HelperFailed,
                0,
                QFile::decodeName(QByteArray::fromStdString(m_helper)),
                {},
                fault};
    }

    void start() {
        // The file checked is the file run: it stays open until the process has its own copy.
        const program_files::RunnableFile helper(m_helper);
        switch (helper.verdict()) {
        case program_files::RunnableFile::Verdict::Runnable:
            m_process.setProgram(QString::fromStdString(helper.runPath()));
            m_process.start();
            return;
        case program_files::RunnableFile::Verdict::Missing:
            end(failed(Fault::Missing));
            return;
        case program_files::RunnableFile::Verdict::OthersMayChange:
            end(failed(Fault::OthersMayChange));
            return;
        case program_files::RunnableFile::Verdict::NotAProgram:
            break;
        }
        end(failed(Fault::NotStarted));
    }

    void read() {
        m_output += m_process.readAllStandardOutput();
        // The helper keeps to the limit itself; one that does not is not believed.
        if (m_output.size() > m_largestOutput)
            end(failed(Fault::Garbled));
    }

    void finished(int exitCode, QProcess::ExitStatus status) {
        read();
        if (m_ended)
            return;
        if (status != QProcess::NormalExit || exitCode != 0)
            end(failed(Fault::Failed));
        else
            end(AnswerFromBytes(m_output).value_or(failed(Fault::Garbled)));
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

    std::string m_helper;
    QProcess m_process;
    QTimer m_timer;
    QByteArray m_output;
    qsizetype m_largestOutput;
    bool m_ended = false;
    std::function<void(const NetworkAnswer&)> m_done;
};

} // namespace

QObject* StartHelperGetWith(const std::string& helper, const QUrl& address,
                            std::chrono::milliseconds timeLimit, qsizetype largestAnswer,
                            QObject* parent, std::function<void(const NetworkAnswer&)> done) {
    return new HelperGet(helper, address, timeLimit, largestAnswer, parent, std::move(done));
}

QObject* StartHelperGet(const QUrl& address, std::chrono::milliseconds timeLimit,
                        qsizetype largestAnswer, QObject* parent,
                        std::function<void(const NetworkAnswer&)> done) {
    return StartHelperGetWith(program_files::ThisProgram().helper, address, timeLimit,
                              largestAnswer, parent, std::move(done));
}
