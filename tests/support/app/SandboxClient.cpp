/*
 * Speaks HTTP/1.1 to the sandbox over one TLS socket that is kept open between requests. Send is
 * Begin followed by Receive; Begin turns the short address into a URL, connects if needed and
 * writes the signed request, and Receive reads the answer line by line. Answers carry nothing that
 * ties them to a request, so each Begin needs its Receive before the next one. A session taken up
 * by AdoptSession goes into the headers of later requests.
 */
#include "tests/support/app/SandboxClient.h"

#include <QMessageAuthenticationCode>
#include <QSslConfiguration>
#include <QUuid>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace Vexlin::Testing {
namespace {

constexpr int TimeoutMs = 60'000;
constexpr int NotModified = 304;

} // namespace

// The error code keeps both calls from throwing. A body that is not JSON parses to null, in which
// no path is found, so it looks the same to the caller as a missing value.
boost::json::value SandboxAnswer::At(std::string_view pointer) const {
    boost::json::error_code error;
    const boost::json::value json = boost::json::parse(body.toStdString(), error);
    const boost::json::value* found = json.find_pointer(pointer, error);
    return found ? *found : boost::json::value();
}

// A number or an object is not converted: it gives a null string, as a missing value does.
QString SandboxAnswer::TextAt(std::string_view pointer) const {
    const boost::json::value value = At(pointer);
    return value.is_string() ? QString::fromUtf8(value.get_string().c_str()) : QString();
}

int SandboxAnswer::ErrorCode() const {
    const boost::json::value code = At("/error/norka_code");
    return code.is_null() ? 0 : code.to_number<int>();
}

SandboxClient::SandboxClient(const QString& dataFolder, quint16 port) : port(port) {
    QFile key(dataFolder + "/signing.key");
    if (key.open(QIODevice::ReadOnly)) {
        signingKey = key.readAll();
    }
    QSslConfiguration tls = socket.sslConfiguration();
    // These replace the socket's other authorities, so the handshake accepts only what the
    // sandbox's certificate vouches for. They must be set before Connect starts the handshake.
    tls.setCaCertificates(QSslCertificate::fromPath(dataFolder + "/certificate.pem"));
    socket.setSslConfiguration(tls);
}

SandboxAnswer SandboxClient::Get(const QString& address) {
    return Send("GET", address);
}

SandboxAnswer SandboxClient::Post(const QString& address, const boost::json::object& body) {
    return Send("POST", address, QByteArray::fromStdString(boost::json::serialize(body)));
}

SandboxAnswer SandboxClient::Send(const QByteArray& method, const QString& address, const QByteArray& body) {
    Begin(method, address, body);
    return Receive();
}

void SandboxClient::Begin(const QByteArray& method, const QString& address, const QByteArray& body) {
    const QUrl url = UrlOf(address);
    Connect(url.host());
    QByteArray head =
        method + ' ' + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\n";
    const QMap<QByteArray, QByteArray> headers = HeadersFor(url);
    for (const auto& [name, value] : headers.asKeyValueRange()) {
        head += name + ": " + value + "\r\n";
    }
    socket.write(head + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    // No event loop runs to send what is buffered, so without this a request could stay here until
    // Receive is called.
    socket.flush();
    // Kept for Receive, which cannot tell from the answer alone that it belongs to a HEAD request.
    expectsBody = method != "HEAD";
}

// A status of 0 marks that the first line is still due. After it come headers, up to the first
// line without a name and colon, which is the blank one before the body.
SandboxAnswer SandboxClient::Receive() {
    SandboxAnswer answer;
    while (WaitFor([&] { return socket.canReadLine(); })) {
        const QByteArray line = socket.readLine().trimmed();
        if (answer.status == 0) {
            // "HTTP/1.1 200 OK" splits into three parts, of which the one at index 1 gives 200.
            answer.status = line.split(' ').value(1).toInt();
        } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
            answer.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
        } else {
            // Answers to HEAD and those with status 304 may state the length of a body that they
            // do not carry. Waiting for it would block until the time limit.
            const bool hasBody = expectsBody && answer.status != NotModified;
            const qint64 size = hasBody ? answer.headers.value("content-length").toLongLong() : 0;
            if (WaitFor([&] { return socket.bytesAvailable() >= size; })) {
                answer.body = socket.read(size);
                if (answer.headers.value("connection") == "close") {
                    // Dropping the socket at once makes the next Connect open a new one, instead
                    // of writing to one that the other side is closing.
                    socket.abort();
                }
                return answer;
            }
            break;
        }
    }
    // The rest of a late answer must not be read as the start of the next one, so the connection
    // goes too.
    socket.abort();
    return {};
}

void SandboxClient::SignIn(const QString& userName, const QString& password) {
    AdoptSession(Post("auth://auth/signin", {{"auth_type", "norka"},
                                             {"identifier", userName.toStdString()},
                                             {"access", password.toStdString()}}));
}

void SandboxClient::RegisterGuest() {
    AdoptSession(Post("auth://auth/register_guest"));
}

// The check comes before the first assignment, so a refused sign-in throws and leaves the former
// session in place.
void SandboxClient::AdoptSession(const SandboxAnswer& answer) {
    if (answer.TextAt("/data/jwt").isEmpty()) {
        throw std::runtime_error("The sandbox opened no session: " + answer.body.toStdString());
    }
    profileId = answer.TextAt("/data/profile_id");
    token = answer.TextAt("/data/jwt");
    refreshToken = answer.TextAt("/data/refresh_jwt");
}

QUrl SandboxClient::UrlOf(const QString& address) const {
    const QString scheme = address.section("://", 0, 0);
    const QMap<QString, QString> otherFamilies{
        {"control", "127.0.0.1/control"},
        {"config", "config.vexlin.test"},
        {"gateway", "dev.gateway.vexlin.test"},
        {"assets", app + ".assets.vexlin.test"},
        {"legacy", app + "-dev.legacy.vexlin.test/" + app + "2026"},
    };
    const QString base = otherFamilies.value(scheme, scheme + "-dev.services.vexlin.test");
    return QUrl("https://" + base + '/' + address.section("://", 1));
}

QMap<QByteArray, QByteArray> SandboxClient::HeadersFor(const QUrl& url) const {
    const QByteArray once = nonce.isEmpty() ? QUuid::createUuid().toByteArray(QUuid::WithoutBraces) : nonce;
    const QByteArray time =
        QByteArray::number(deviceTime.value_or(QDateTime::currentDateTimeUtc()).toSecsSinceEpoch());
    const QByteArray device = "test-device";
    const QByteArray model = "Test Model";
    const QByteArray system = "Test OS 1";
    // The signature covers these five values joined in this order without separators, and the
    // headers below must send the very same values. A change to one has to be made before this
    // line.
    const QByteArray signature = QMessageAuthenticationCode::hash(once + time + device + model + system,
                                                                  signingKey, QCryptographicHash::Sha256);
    QMap<QByteArray, QByteArray> headers{
        {"Host", url.host().toUtf8()},
        {"X-NORKA-APP", app.toUtf8()},
        {"X-NORKA-AUTH", token.toUtf8()},
        {"X-NORKA-NONCE", once},
        {"X-NORKA-TS", time},
        {"X-NORKA-UID", device},
        {"X-NORKA-DMV", model},
        {"X-NORKA-OSV", system},
        {"X-NORKA-SIG", signature.toBase64()},
        {"NRK-APP-NAME", app.toUtf8()},
        {"profile_id", profileId.toUtf8()},
    };
    // Inserted last, these replace headers of the same name, the signature included, and are not
    // signed themselves.
    headers.insert(extraHeaders);
    return headers;
}

void SandboxClient::Connect(const QString& host) {
    socket.waitForReadyRead(0); // Without an event loop, this is what notices a closed connection.
    if (socket.state() == QAbstractSocket::ConnectedState) {
        return;
    }
    // Every host is reached at the local machine; the real name serves for the check of the
    // certificate. An open connection is used again even when the next request names another host.
    socket.connectToHostEncrypted("127.0.0.1", port, host);
    if (!socket.waitForEncrypted(TimeoutMs)) {
        throw std::runtime_error("Cannot reach the sandbox: " + socket.errorString().toStdString());
    }
    socket.setSocketOption(QAbstractSocket::LowDelayOption, true);
}

// The time limit applies to each silence, not to the whole wait. The last check matters when the
// connection closes, since the bytes awaited may have come just before.
bool SandboxClient::WaitFor(const std::function<bool()>& isThere) {
    while (!isThere()) {
        if (!socket.waitForReadyRead(TimeoutMs)) {
            return isThere();
        }
    }
    return true;
}

} // namespace Vexlin::Testing
