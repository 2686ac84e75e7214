#pragma once

#include <QHash>
#include <QTcpServer>
#include <QUrl>

// Serves fixed pages over plain HTTP/1.0 on 127.0.0.1; anything else is
// answered with 404.
class THttpTestServer {
public:
    THttpTestServer();

    void serve(const QString& path, const QByteArray& html);
    QUrl address(const QString& path) const;

private:
    void answer(QTcpSocket& socket, const QByteArray& request);

    QTcpServer m_server;
    QHash<QString, QByteArray> m_pages;
};
