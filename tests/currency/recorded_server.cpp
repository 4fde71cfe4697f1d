/*
 * Implements RecordedServer: the constructor listens on a free local port, over TLS with the test
 * key and certificate or over plain TCP, and accept wires each new connection. A connection's
 * readyRead waits for a whole request head, appends it to requests, then either sends reply or,
 * when reply is empty, keeps the socket in m_held. answerHeld later sends reply to the held
 * sockets still connected. A test therefore sets reply before the request arrives, or calls
 * answerHeld after setting it; answer builds the raw bytes a test puts in reply.
 */
#include "recorded_server.h"

#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

#include <utility>

namespace {

// Reads a file from the TEST_SERVER_FILES directory; a missing file ends the whole test run
// through qFatal rather than failing a single test.
QByteArray testFile(const char* name) {
    QFile file(QStringLiteral(TEST_SERVER_FILES "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no %s", name);
    return file.readAll();
}

} // namespace

RecordedServer::RecordedServer(Scheme scheme) : m_scheme(scheme) {
    if (scheme == Scheme::Https) {
        auto secure = std::make_unique<QSslServer>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(testCertificate());
        // The private key is read as an elliptic-curve key, so the test files must hold one.
        tls.setPrivateKey(QSslKey(testFile("test_server.key"), QSsl::Ec));
        secure->setSslConfiguration(tls);
        m_server = std::move(secure);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    // listen with no port lets the system pick a free one, which url() later reads back through
    // serverPort().
    if (!m_server->listen(QHostAddress::LocalHost))
        qFatal("the test server cannot listen: %s", qPrintable(m_server->errorString()));
    // Over https, once the handshake is done.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &RecordedServer::accept);
}

QSslCertificate RecordedServer::testCertificate() {
    return QSslCertificate(testFile("test_server.crt"));
}

QUrl RecordedServer::url(const QString& path) const {
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(m_scheme == Scheme::Https ? QLatin1String("https") : QLatin1String("http"))
                    .arg(m_server->serverPort())
                    .arg(path));
}

// Adds Content-Length and Connection: close only when the given headers lack Content-Length. For
// example, answer(404, "Not found") gives "HTTP/1.1 404 Recorded", Content-Type: text/xml,
// Connection: close, Content-Length: 9, a blank line, then "Not found".
QByteArray RecordedServer::answer(int status, const QByteArray& body, const QByteArray& headers) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Recorded\r\nContent-Type: text/xml\r\n" +
           (headers.contains("Content-Length") ? QByteArray()
                                               : "Connection: close\r\nContent-Length: " +
                                                     QByteArray::number(body.size()) + "\r\n") +
           headers + "\r\n" + body;
}

// Counts the server's child sockets that are still connected; sockets deleted after disconnecting
// drop out of the list.
int RecordedServer::openConnections() const {
    int open = 0;
    for (const QTcpSocket* socket : m_server->findChildren<QTcpSocket*>())
        open += socket->state() == QAbstractSocket::ConnectedState;
    return open;
}

void RecordedServer::accept() {
    // Drains every pending connection, since one signal may stand for several.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // A GET has no body: the request is whole once its head is.
            const QByteArray received = socket->peek(socket->bytesAvailable());
            // peek leaves the bytes in the socket, so a head split over several readyRead signals
            // is read again whole on the next one.
            const qsizetype end = received.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // Empties the buffer so the next request on a kept-alive connection starts from fresh
            // bytes.
            socket->readAll();
            // Keeps the head without its closing blank line, so splitting it on '\n' gives no
            // empty last line.
            requests.append(received.left(end));
            if (reply.isEmpty())
                m_held.append(socket);
            else
                send(*socket);
        });
        // Deleting on disconnect is what lets openConnections and the QPointers in m_held see a
        // connection end.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void RecordedServer::send(QTcpSocket& socket) {
    socket.write(reply);
    // Without keep-alive in the reply, the server closes, matching the Connection: close that
    // answer() adds by default.
    if (!reply.contains("Connection: keep-alive"))
        socket.disconnectFromHost();
}

void RecordedServer::answerHeld() {
    // m_held is emptied before sending, so a request that arrives during these sends is held for a
    // later call instead of being lost.
    const QList<QPointer<QTcpSocket>> held = std::exchange(m_held, {});
    for (const QPointer<QTcpSocket>& socket : held)
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            send(*socket);
}
