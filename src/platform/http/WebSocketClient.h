#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/tasks/PendingWork.h"

#include <QMap>
#include <QObject>
#include <QQueue>
#include <QUrl>

#include <functional>
#include <memory>

class QWebSocket;

namespace Vexlin {

/// One websocket connection to the back end, on the same trust as the HTTP client. It only speaks wss with a
/// verified peer. Received messages wait in a queue until `DispatchMessageQueue`, so that their handler runs
/// where the caller wants it to.
class WebSocketClient : public QObject {
    Q_OBJECT

public:
    enum class WebSocketState { Connecting, Open, Closing, Closed };
    Q_ENUM(WebSocketState)

    /// The close code reported when the connection could not be made at all.
    static constexpr int AbnormalClosure = 1006;

    WebSocketClient(QUrl url, QMap<QString, QString> headers);
    ~WebSocketClient() override;

    OwnedCallback<> OnOpen;
    /// Told the close code.
    OwnedCallback<int> OnClose;
    OwnedCallback<const QByteArray&> OnMessage;
    /// Told the error's message.
    OwnedCallback<const QString&> OnError;

    WebSocketState State() const { return state; }
    QString StateName() const;
    const QUrl& Url() const { return url; }

    /// Starts the handshake. An address that is not wss fails at once, with an error and a close.
    void Connect();
    /// Ends a connection, or the attempt to make one.
    void Close();
    /// Hands the messages received so far to `OnMessage`, in the order they came.
    void DispatchMessageQueue();

private:
    void Opened();
    void Closed();
    void Failed(const QString& errorMessage);

    QUrl url;
    QMap<QString, QString> headers;
    std::unique_ptr<QWebSocket> socket;
    WebSocketState state = WebSocketState::Closed;
    QQueue<QByteArray> received;
    // Tests wait for a handshake, but not for an open connection.
    PendingWork handshake;
};

} // namespace Vexlin
