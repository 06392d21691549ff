#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "ui/toasters/WebSocketEventModel.h"

#include <QMap>

namespace Vexlin {

class WebSocketClient;

/// Owns the one socket on which the server pushes live campaign events. It connects with the session token,
/// reconnects a few times when a connection drops, and publishes every message on the event bus as a
/// `WebSocketEvent`, on the main thread, once a frame.
class WebSocketManager : public MonoBehaviourSingleton<WebSocketManager>, public IStartupSystemAsync {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto AUTH_HEADER = "X-NORKA-AUTH";
    /// Reconnections after a connection that was open.
    static constexpr int RECONNECT_MAX_ATTEMPTS = 4;
    static constexpr int RECONNECT_TIME_MS = 5000;
    /// How long the campaigns' automatic joins wait for a connection.
    static constexpr float DEFAULT_MAX_WAIT_TIME_SEC = 3.0F;

    WebSocketManager();
    ~WebSocketManager() override;

    std::optional<bool> Enabled() const override;
    /// "Uninitialized" without a socket, else the name of its state.
    QString State() const;

    /// Starts connecting, unless there is no network or the socket is switched off; start-up never waits.
    Task<bool> StartupAsync() override;
    Task<bool> RegisterAsync();
    /// Replaces the socket with a new one that carries the current session token.
    Task<> CreateSocket();
    /// One attempt; true once the socket is open.
    Task<bool> ConnectAsync();
    /// Waits for the attempt under way, at most `maxWaitSec` seconds where that is positive.
    Task<bool> WaitForConnect(float maxWaitSec);
    /// Closes the socket for good: nothing reconnects until the next sign-in.
    void Disconnect();

    /// No value when the text is not a message of the expected form.
    static std::shared_ptr<const WebSocketEventModel> PopulateData(const QString& json);

protected:
    void Update() override;

private:
    void OnOpen();
    Task<> OnClose(int code);
    void OnMessage(const QByteArray& data);
    void OnError(const QString& errMsg);
    void DestroySocket();
    void FailPendingConnection();
    void OnSignedIn();

    static void Log(const QString& message);
    static void LogWarning(const QString& message);
    static void LogError(const QString& message);

    int reconnectAttempts = 0;
    std::unique_ptr<WebSocketClient> webSocket;
    QString url;
    QMap<QString, QString> headers;
    std::optional<TaskCompletionSource<bool>> connection;
    CancellationSource reconnectWait;
};

} // namespace Vexlin
