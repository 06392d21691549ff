/*
 * Runs the life of a single socket. Start-up and sign-in both go through RegisterAsync, which
 * builds a socket with CreateSocket and opens it with ConnectAsync, while a dropped connection
 * comes back through OnClose, which calls those two directly. The field `connection` holds the
 * result of the latest attempt: ConnectAsync sets it up, the socket's handlers settle it, and
 * WaitForConnect waits on it. The counter `reconnectAttempts` decides whether a close is followed
 * by another try. Messages go from OnMessage through PopulateData to the global dispatcher.
 */
#include "ui/toasters/WebSocketManager.h"

#include "core/config/ConfigManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Application.h"
#include "engine/records/Json.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "platform/http/WebSocketClient.h"

#include <cmath>

namespace Vexlin {
namespace {

constexpr auto LogPrefix = "<color=black>[WebSocket]</color> ";
/// Set on purpose above the limit, so that a close does not reconnect.
constexpr int NoReconnect = WebSocketManager::RECONNECT_MAX_ATTEMPTS + 1;

} // namespace

WebSocketManager::WebSocketManager() {
    AuthorizationManager::SignedIn.Add(this, &WebSocketManager::OnSignedIn);
    AuthorizationManager::SignedOut.Add(this, [this] { Disconnect(); });
}

WebSocketManager::~WebSocketManager() {
    // A reconnection that is still in its delay goes on to use this object, so the wait is
    // cancelled before the socket goes.
    reconnectWait.Cancel();
    DestroySocket();
}

std::optional<bool> WebSocketManager::Enabled() const {
    return ConfigManager::Get(ConfigSection::WebSockets, "Enabled", false);
}

QString WebSocketManager::State() const {
    return webSocket ? webSocket->StateName() : QString("Uninitialized");
}

Task<bool> WebSocketManager::StartupAsync() {
    if (!NetworkUtility::IsInternetReachable()) {
        LogWarning("Websockets not starting due to lack of internet connectivity");
        co_return true;
    }
    // An optional without a value does not equal true either, so an unknown setting counts as
    // switched off, here and in the other checks.
    if (Enabled() != true) {
        Log("Websockets not enabled");
        co_return true;
    }
    url = ConfigManager::Get(ConfigSection::WebSockets, "url", "");
    // Not awaited, so start-up goes on while the connection is still being made. The outcome does
    // not change the result, which is true on each path.
    RegisterAsync();
    co_return true;
}

Task<bool> WebSocketManager::RegisterAsync() {
    if (Enabled() != true) {
        co_return false;
    }
    Log("Register");
    co_await CreateSocket();
    Log("Register - Connecting to " + url);
    // A first connection that closes before it ever opened is not retried.
    reconnectAttempts = NoReconnect;
    co_return co_await ConnectAsync();
}

Task<> WebSocketManager::CreateSocket() {
    Log("CreateSocket");
    if (webSocket) {
        DestroySocket();
        // While this waits for the next frame there is no socket: State gives "Uninitialized" and
        // WaitForConnect returns false.
        co_await NextFrame();
    }
    // The token is read for each connection, so that a renewed session is the one that connects.
    headers = {{AUTH_HEADER, NorkaPlayerPrefs::p_DrovelToken.Value()}};
    // The headers stay in a member because OnSignedIn compares their token with the stored one to
    // see whether this socket is still current.
    webSocket = std::make_unique<WebSocketClient>(QUrl(url), headers);
    webSocket->OnOpen = OwnedCallback<>(this, [this] { OnOpen(); });
    webSocket->OnClose = OwnedCallback<int>(this, [this](int code) { OnClose(code); });
    webSocket->OnMessage =
        OwnedCallback<const QByteArray&>(this, [this](const QByteArray& data) { OnMessage(data); });
    webSocket->OnError =
        OwnedCallback<const QString&>(this, [this](const QString& errMsg) { OnError(errMsg); });
}

void WebSocketManager::DestroySocket() {
    if (!webSocket) {
        return;
    }
    Log("DestroySocket");
    // The handlers are emptied before Close, so a deliberate close cannot reach OnClose, which
    // would count it as a drop and might reconnect.
    webSocket->OnOpen = {};
    webSocket->OnClose = {};
    webSocket->OnMessage = {};
    webSocket->OnError = {};
    webSocket->Close();
    // It may be inside one of its own signals.
    webSocket.release()->deleteLater();
}

Task<bool> WebSocketManager::ConnectAsync() {
    if (!webSocket) {
        LogError("Calling Connect() with an invalid webSocket");
        co_return false;
    }
    Log("ConnectAsync");
    // Whoever still waits for an earlier attempt gets false now; after the emplace nothing here
    // could settle that one any more.
    FailPendingConnection();
    connection.emplace();
    // The attempt and its task exist before Connect is called, so a handler that fires during the
    // call already finds something to settle.
    const Task<bool> opened = connection->GetTask();
    webSocket->Connect();
    co_return co_await opened;
}

void WebSocketManager::FailPendingConnection() {
    if (connection) {
        connection->TrySetResult(false);
    }
}

Task<bool> WebSocketManager::WaitForConnect(float maxWaitSec) {
    if (Enabled() != true) {
        Log("Websockets not enabled");
        co_return false;
    }
    if (!webSocket) {
        co_return false;
    }
    const QString failure = Format("Failed to wait for Connect maxWaitSec={0}", maxWaitSec);
    switch (webSocket->State()) {
    case WebSocketClient::WebSocketState::Open:
        co_return true;
    case WebSocketClient::WebSocketState::Closing:
    case WebSocketClient::WebSocketState::Closed:
        LogError(failure);
        co_return false;
    case WebSocketClient::WebSocketState::Connecting:
        break;
    }
    if (!connection || connection->IsCompleted()) {
        throw std::logic_error("The socket is connecting without an attempt to wait for");
    }

    // A copy, because ConnectAsync may replace the member during the wait; this call keeps
    // following the attempt it began with.
    const TaskCompletionSource<bool> attempt = *connection;
    const double started = Clock::RealTime();
    // The limit is rounded to whole milliseconds, so 3 seconds become 3000. Zero or a negative
    // number waits until the attempt is settled, however long that takes.
    if (maxWaitSec > 0) {
        const auto limit = std::chrono::milliseconds(static_cast<qint64>(std::nearbyint(maxWaitSec * 1000)));
        co_await CompletesWithin(attempt.GetTask(), limit);
    } else {
        co_await attempt.GetTask();
    }
    LogWarning(Format("Waiting for socket to open waitTime={0}", Clock::RealTime() - started));

    // The socket is looked at afresh, since it may have been closed or replaced during the wait.
    // An open one is enough even if the attempt followed here failed or ran out of time.
    const bool open = webSocket && webSocket->State() == WebSocketClient::WebSocketState::Open;
    const bool succeeded = attempt.IsCompleted() && attempt.GetTask().Result();
    if (open ||
        (succeeded && webSocket && webSocket->State() == WebSocketClient::WebSocketState::Connecting)) {
        co_return true;
    }
    LogError(failure);
    co_return false;
}

void WebSocketManager::Disconnect() {
    if (Enabled() != true) {
        return;
    }
    Log("Disconnect");
    reconnectAttempts = NoReconnect;
    // A reconnection that is waiting its turn must not bring the socket back.
    reconnectWait.Renew();
    FailPendingConnection();
    DestroySocket();
}

void WebSocketManager::OnSignedIn() {
    // A sign-in during start-up comes just after the socket was opened with its token.
    const bool isCurrent = webSocket && webSocket->State() != WebSocketClient::WebSocketState::Closing &&
                           webSocket->State() != WebSocketClient::WebSocketState::Closed &&
                           headers.value(AUTH_HEADER) == NorkaPlayerPrefs::p_DrovelToken.Value();
    // Covers a start-up that found no network or ran before sign-in, and a token that has changed
    // since the socket was built. The address is read again because StartupAsync may have returned
    // before reading it.
    if (!isCurrent && Enabled() == true && NetworkUtility::IsInternetReachable()) {
        url = ConfigManager::Get(ConfigSection::WebSockets, "url", "");
        RegisterAsync();
    }
}

void WebSocketManager::Update() {
    if (webSocket && webSocket->State() == WebSocketClient::WebSocketState::Open) {
        webSocket->DispatchMessageQueue();
    }
}

void WebSocketManager::OnOpen() {
    Log("OnOpen - Connected to " + webSocket->Url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
    if (connection) {
        connection->TrySetResult(true);
    }
    // Each connection that opens earns the full number of retries again.
    reconnectAttempts = 0;
}

// Settles the attempt only. Whether to try again is decided in OnClose.
void WebSocketManager::OnError(const QString& errMsg) {
    LogError(errMsg);
    FailPendingConnection();
}

Task<> WebSocketManager::OnClose(int code) {
    FailPendingConnection();
    ++reconnectAttempts;
    Log(Format("OnClose - with code {0}, reconnecting to {1} reconnectAttempts={2}", code, url,
               reconnectAttempts));
    if (Application::IsQuitting()) {
        LogWarning("OnClose Application is no longer playing!");
        co_return;
    }
    // After an open connection the count starts at 0, so failed tries raise it to 1, 2, 3 and 4,
    // each followed by a new try, and the fifth close stops here. When it was set to NoReconnect,
    // which is 5, the first close makes it 6 and stops at once.
    if (reconnectAttempts > RECONNECT_MAX_ATTEMPTS) {
        LogWarning(Format("OnClose - Max reconnectAttempts={0} reached!", reconnectAttempts));
        co_return;
    }
    if (!NetworkUtility::IsInternetReachable()) {
        LogWarning("OnClose - Internet not reachable!");
        co_return;
    }
    co_await Delay(std::chrono::milliseconds(RECONNECT_TIME_MS), reconnectWait.Token());
    co_await CreateSocket();
    // Not RegisterAsync, which would set the counter to NoReconnect and so end the retries after
    // this one.
    co_await ConnectAsync();
}

void WebSocketManager::OnMessage(const QByteArray& data) {
    const QString text = QString::fromUtf8(data);
    Log(text);
    // A text that cannot be parsed gives null and is dropped after PopulateData has logged it; the
    // socket stays open.
    if (const auto model = PopulateData(text)) {
        GlobalEventDispatcher::Dispatcher().Dispatch(WebSocketEvent(model));
    }
}

std::shared_ptr<const WebSocketEventModel> WebSocketManager::PopulateData(const QString& json) {
    try {
        return std::make_shared<const WebSocketEventModel>(FromJson<WebSocketEventDTO>(json.toUtf8()));
    } catch (const std::exception& failure) {
        LogError(Format("Failed to parse WebSocketEventDTO from JSON: \n'{0}' \nexception \n{1}", json,
                        QString::fromUtf8(failure.what())));
        return nullptr;
    }
}

void WebSocketManager::Log(const QString& message) {
    VELog::Log(LogPrefix + message);
}

void WebSocketManager::LogWarning(const QString& message) {
    VELog::LogWarning(LogPrefix + message);
}

void WebSocketManager::LogError(const QString& message) {
    VELog::LogError(LogPrefix + message);
}

} // namespace Vexlin
