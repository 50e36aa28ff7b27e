#pragma once
// A one-thread HTTP responder on the loopback interface for tests of web fetches. It answers
// from the event loop of whoever waits for the answer.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <map>
#include <string>

namespace ink::test {

class LoopbackServer {
  public:
    using Route = std::function<QByteArray()>;  // a full response, or empty for silence

    LoopbackServer() {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }
    void route(const QByteArray& path, Route response) { routes_[path] = std::move(response); }

    static QByteArray Response(int status, const QByteArray& reason, const QByteArray& body,
                               const QByteArray& headers = {}) {
        return "HTTP/1.1 " + QByteArray::number(status) + " " + reason +
               "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\n" + headers + "\r\n" + body;
    }

  private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }
    void answer(QTcpSocket* socket) {
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) return;
        // The path is the second space-separated word of the request line, and a query string
        // stays part of it, so a route must match it exactly.
        const QByteArray path = request.split(' ').value(1);
        pending_.erase(socket);
        const auto found = routes_.find(path);
        const QByteArray response =
            found == routes_.end() ? Response(404, "Not Found", "") : found->second();
        // For an empty response nothing is written and the socket stays open, so the client sees a
        // server that never answers.
        if (response.isEmpty()) return;
        socket->write(response);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    std::map<QByteArray, Route> routes_;
    std::map<QTcpSocket*, QByteArray> pending_;
};

}  // namespace ink::test
