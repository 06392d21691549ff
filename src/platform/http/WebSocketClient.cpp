/*
 * Runs one websocket as a small state machine: `Connect` starts the handshake, and the socket's
 * signals then drive `Opened`, `Closed` and `Failed`, which tell the owner through its callbacks.
 * Messages take a separate path: they are queued as they arrive and reach `OnMessage` only when
 * the owner calls `DispatchMessageQueue` while the connection is open.
 */
#include "platform/http/WebSocketClient.h"

#include "engine/events/Guard.h"
#include "platform/http/HttpClient.h"

#include <QMetaEnum>
#include <QNetworkRequest>
#include <QWebSocket>

namespace Vexlin {
namespace {

constexpr auto SecureScheme = "wss";

} // namespace

WebSocketClient::WebSocketClient(QUrl url, QMap<QString, QString> headers)
    : url(std::move(url)), headers(std::move(headers)) {}

WebSocketClient::~WebSocketClient() {
    // Disconnected first, since aborting may emit signals that would call back into an object
    // being destroyed.
    if (socket) {
        socket->disconnect(this);
        socket->abort();
    }
}

QString WebSocketClient::StateName() const {
    return QMetaEnum::fromType<WebSocketState>().valueToKey(static_cast<int>(state));
}

void WebSocketClient::Connect() {
    if (state == WebSocketState::Connecting || state == WebSocketState::Open) {
        return;
    }
    // The session token travels in a header, so it goes nowhere unencrypted or unverified.
    if (url.scheme() != SecureScheme || url.host().isEmpty()) {
        // `Failed` goes on to `Closed` only from this state, so a refused address gives `OnError`
        // and then `OnClose`, as a failed handshake does.
        state = WebSocketState::Connecting;
        Failed("Refused to connect to '" + url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery) +
               "': only wss addresses are allowed");
        return;
    }
    state = WebSocketState::Connecting;
    handshake = PendingWork("WebSocket " + url.toString(QUrl::RemoveQuery));
    socket = std::make_unique<QWebSocket>();
    socket->setSslConfiguration(HttpClient::SslConfiguration(url.host()));
    Vexlin::Connect(socket.get(), &QWebSocket::connected, this, &WebSocketClient::Opened);
    Vexlin::Connect(socket.get(), &QWebSocket::disconnected, this, &WebSocketClient::Closed);
    // Text is queued as UTF-8, so both kinds of message share one queue and keep their order.
    Vexlin::Connect(socket.get(), &QWebSocket::textMessageReceived, this,
                    [this](const QString& message) { received.enqueue(message.toUtf8()); });
    Vexlin::Connect(socket.get(), &QWebSocket::binaryMessageReceived, this,
                    [this](const QByteArray& message) { received.enqueue(message); });
    Vexlin::Connect(socket.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                    [this](QAbstractSocket::SocketError) { Failed(socket->errorString()); });
    Vexlin::Connect(socket.get(), &QWebSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        Failed(errors.isEmpty() ? QString("TLS error") : errors.first().errorString());
    });

    QNetworkRequest request(url);
    for (const auto& [name, value] : headers.asKeyValueRange()) {
        // A line break would end the header and let the rest pass for another one; "a\r\nb" is
        // sent as "a", two spaces and "b".
        request.setRawHeader(name.toLatin1(), value.toUtf8().replace('\r', ' ').replace('\n', ' '));
    }
    socket->open(request);
}

void WebSocketClient::Close() {
    if (!socket || state == WebSocketState::Closed || state == WebSocketState::Closing) {
        return;
    }
    if (state == WebSocketState::Connecting) {
        socket->abort();
        return;
    }
    state = WebSocketState::Closing;
    socket->close();
}

void WebSocketClient::DispatchMessageQueue() {
    // The state is tested again for each message, since a handler may call `Close`; what is left
    // then stays queued.
    while (!received.isEmpty() && state == WebSocketState::Open) {
        const QByteArray message = received.dequeue();
        if (OnMessage) {
            OnMessage(message);
        }
    }
}

void WebSocketClient::Opened() {
    state = WebSocketState::Open;
    handshake = {};
    if (OnOpen) {
        OnOpen();
    }
}

void WebSocketClient::Closed() {
    // An error and the socket's own disconnection may both report the same end; the first to come
    // here calls `OnClose`, the second does nothing.
    if (state == WebSocketState::Closed) {
        return;
    }
    state = WebSocketState::Closed;
    handshake = {};
    // There is no socket when the first address was refused before one was made.
    const int code = socket ? static_cast<int>(socket->closeCode()) : AbnormalClosure;
    if (OnClose) {
        OnClose(code);
    }
}

void WebSocketClient::Failed(const QString& errorMessage) {
    // Read before the callback, which may itself change the state, for instance by calling
    // `Close`.
    const bool wasConnecting = state == WebSocketState::Connecting;
    if (OnError) {
        OnError(errorMessage);
    }
    // A handshake that fails need not be followed by a disconnection of its own.
    if (wasConnecting) {
        Closed();
    }
}

} // namespace Vexlin
