#include "get_helper/network_get.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

constexpr int kMostRedirects = 5;

class NetworkGet final : public QObject {
public:
    NetworkGet(const QUrl& address, std::chrono::milliseconds timeLimit, qsizetype largestAnswer,
               QObject* parent, std::function<void(const NetworkAnswer&)> done)
        : QObject(parent), m_largestAnswer(largestAnswer), m_done(std::move(done)) {
        QNetworkRequest request(address);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);
        request.setMaximumRedirectsAllowed(kMostRedirects);
        // No cookie is kept, so none is ever sent.
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        // Qt would otherwise name the desktop's language here.
        request.setRawHeader("Accept-Language", "*");

        m_reply = m_manager.get(request);
        connect(m_reply, &QNetworkReply::readyRead, this, &NetworkGet::read);
        connect(m_reply, &QNetworkReply::redirected, this, &NetworkGet::redirected);
        connect(m_reply, &QNetworkReply::finished, this, &NetworkGet::finished);
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this,
                [this] { end({NetworkAnswer::Outcome::TimedOut}); });
        m_timer.start(timeLimit);
    }

    ~NetworkGet() override { stop(); }

private:
    void read() {
        m_body += m_reply->readAll();
        if (m_body.size() > m_largestAnswer)
            end({NetworkAnswer::Outcome::TooLarge});
    }

    void redirected(const QUrl& target) {
        if (target.scheme() == QLatin1String("https"))
            emit m_reply->redirectAllowed();
        else
            end({NetworkAnswer::Outcome::RedirectRefused, status().toInt(),
                 target.toDisplayString()});
    }

    void finished() {
        read();
        if (!m_reply)
            return; // ended for its size
        const QVariant code = status();
        const int status = code.toInt();
        const bool yes = code.isValid() && status >= 200 && status <= 299;
        const QNetworkReply::NetworkError error = m_reply->error();
        const QString host = m_reply->url().host();
        if (error == QNetworkReply::NoError)
            end(yes ? NetworkAnswer{NetworkAnswer::Outcome::Answered, status, QString(),
                                    std::move(m_body)}
                    : NetworkAnswer{NetworkAnswer::Outcome::Status, status});
        // The server said yes, and what came was not all it meant to send: a connection closed
        // before the length it gave, or a body that cannot be decoded.
        else if (yes)
            end({NetworkAnswer::Outcome::BrokenOff, status, host});
        else if (error == QNetworkReply::SslHandshakeFailedError)
            end({NetworkAnswer::Outcome::Unverified, 0, host});
        // No status at all, or only the one of a redirect followed before the failure: nothing
        // answered.
        else if (!code.isValid() || (status >= 300 && status <= 399))
            end({NetworkAnswer::Outcome::NoConnection, 0, host});
        else
            end({NetworkAnswer::Outcome::Status, status});
    }

    QVariant status() const { return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute); }

    void end(const NetworkAnswer& answer) {
        stop();
        m_done(answer);
    }

    // The reply is told nothing more to anyone: it is aborted quietly and let go.
    void stop() {
        m_timer.stop();
        if (!m_reply)
            return;
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }

    QNetworkAccessManager m_manager;
    QNetworkReply* m_reply = nullptr;
    QTimer m_timer;
    QByteArray m_body;
    qsizetype m_largestAnswer;
    std::function<void(const NetworkAnswer&)> m_done;
};

} // namespace

QObject* StartNetworkGet(const QUrl& address, std::chrono::milliseconds timeLimit,
                         qsizetype largestAnswer, QObject* parent,
                         std::function<void(const NetworkAnswer&)> done) {
    return new NetworkGet(address, timeLimit, largestAnswer, parent, std::move(done));
}
