#pragma once

// A web server on 127.0.0.1 for the tests of today's rate: it gives every request the same
// recorded answer, or holds it unanswered, and keeps what each request sent.

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>

class RecordedServer : public QObject {
public:
    enum class Scheme { Http, Https };
    // Over https it shows testCertificate(), which no system trusts unless told to.
    explicit RecordedServer(Scheme scheme = Scheme::Http);

    static QSslCertificate testCertificate();

    // The address of path on this server; every path gets the same answer.
    QUrl url(const QString& path = QStringLiteral("/eurofxref-daily.xml")) const;
    // A whole HTTP answer with this status, body and further header lines (each ending "\r\n").
    // Unless those give its length, the body is whole and the connection then ends.
    static QByteArray answer(int status, const QByteArray& body,
                             const QByteArray& headers = QByteArray());

    // What every later request gets: these bytes, then the end of the connection unless they ask
    // to keep it. An empty answer leaves requests unanswered, their connections open.
    QByteArray reply;
    // The head of each request received: request line and header lines.
    QList<QByteArray> requests;

    // Connections the other side has not closed yet.
    int openConnections() const;
    // Answers with reply every request held unanswered whose connection is still open.
    void answerHeld();

private:
    void accept();
    void send(QTcpSocket& socket);

    Scheme m_scheme;
    QList<QPointer<QTcpSocket>> m_held;
    std::unique_ptr<QTcpServer> m_server;
};
