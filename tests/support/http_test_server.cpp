/*
 * Answers each HTTP request from a table of pages held in memory. serve() fills the table and
 * address() builds the URL to ask for; the connection handler collects a request's bytes until
 * answer() can look up its path and reply.
 */
#include "support/http_test_server.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <memory>

THttpTestServer::THttpTestServer()
{
    // No port is given, so the system picks a free one and address() has to ask the server for it.
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // A request may arrive in pieces, so each connection keeps its own buffer until the
            // blank line that ends the headers.
            auto received = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
                *received += socket->readAll();
                if (received->contains("\r\n\r\n"))
                    answer(*socket, *received);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

// The key must equal the path in the request line, leading slash included, as in "/a.html".
void THttpTestServer::serve(const QString& path, const QByteArray& html)
{
    m_pages.insert(path, html);
}

QUrl THttpTestServer::address(const QString& path) const
{
    return QUrl(u"http://127.0.0.1:" + QString::number(m_server.serverPort()) + path);
}

void THttpTestServer::answer(QTcpSocket& socket, const QByteArray& request)
{
    // "GET /path HTTP/1.1"
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine[1]) : QString();
    const auto page = m_pages.constFind(path);
    const bool found = page != m_pages.constEnd();
    const QByteArray body = found ? *page : QByteArrayLiteral("<html>missing</html>");
    socket.write(found ? "HTTP/1.0 200 OK\r\n" : "HTTP/1.0 404 Not Found\r\n");
    socket.write("Content-Type: text/html; charset=utf-8\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket.disconnectFromHost();
}
