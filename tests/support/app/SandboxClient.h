#pragma once

#include <QMap>
#include <QSslSocket>

#include <boost/json/value.hpp>

namespace Vexlin::Testing {

struct SandboxAnswer {
    /// The value at a JSON pointer such as "/data/profile/coins"; null when there is none.
    boost::json::value At(std::string_view pointer) const;
    QString TextAt(std::string_view pointer) const;

    /// The application's error code, or 0.
    int ErrorCode() const;

    int status = 0;                       ///< 0 when no whole answer came.
    QMap<QByteArray, QByteArray> headers; ///< By lower-case name.
    QByteArray body;
};

/// Talks to a sandbox without the app: to work its controls, or to act as another user. Its calls block and
/// run no event loop, so the app under test stands still meanwhile.
class SandboxClient {
public:
    SandboxClient(const QString& dataFolder, quint16 port);

    /// Addresses are written as the sandbox's services write them: "store://purchase", "control://status",
    /// "legacy://profile/show", "assets://images/packs/pack-premier.png".
    SandboxAnswer Get(const QString& address);
    SandboxAnswer Post(const QString& address, const boost::json::object& body = {});
    SandboxAnswer Send(const QByteArray& method, const QString& address, const QByteArray& body = {});

    /// Sends a request and leaves its answer for `Receive`.
    void Begin(const QByteArray& method, const QString& address, const QByteArray& body = {});
    SandboxAnswer Receive();

    /// These make later requests those of the user. They throw when the sandbox refuses.
    void SignIn(const QString& userName = "DemoCollector", const QString& password = "Collect2026");
    void RegisterGuest();
    void AdoptSession(const SandboxAnswer& answer);

    QString app = "zezezuve";
    QString profileId;
    QString token;
    QString refreshToken;
    QByteArray signingKey;
    std::optional<QDateTime> deviceTime;
    QByteArray nonce; ///< A new one for each request while empty.
    QMap<QByteArray, QByteArray> extraHeaders;

private:
    QUrl UrlOf(const QString& address) const;
    QMap<QByteArray, QByteArray> HeadersFor(const QUrl& url) const;
    void Connect(const QString& host);
    bool WaitFor(const std::function<bool()>& isThere);

    quint16 port;
    QSslSocket socket;
    bool expectsBody = true;
};

} // namespace Vexlin::Testing
