/*
 * Runs the back end as a child process for as long as the object lives, and talks to it over
 * HTTPS. The constructor returns only once the child has printed its ready line, from which the
 * address for later requests is taken, and the settings file has been written. The picture methods
 * then go through Get, which blocks in an event loop of its own and so needs an application
 * object. Failures are thrown as std::runtime_error.
 */
#include "tests/bench/Sandbox.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <stdexcept>

namespace Vexlin::Bench {
namespace {

constexpr int ReadyMilliseconds = 60'000;
/// A grown catalogue is dealt out before the back end says it is ready: 41 s for 100,000 cards on a machine
/// loaded to about 60.
constexpr int GrownReadyMilliseconds = 300'000;
constexpr auto AssetsEndpoint = "assets://";
/// The card fronts, big or small, die-cut or not.
constexpr auto CardPictures = "assets://images/players/";
constexpr auto BackMark = "_b.";
/// No keyring answers under the benchmark's virtual display.
constexpr auto BenchSettings = "\n[Config]\nSecretStore = File\n";

// The benchmark's main catches std::exception and prints its text.
std::runtime_error Failure(const QString& text) {
    return std::runtime_error(text.toStdString());
}

} // namespace

Sandbox::Sandbox(const QString& program, const QString& folder, int cardCount) : folder(folder) {
    // Clears what an earlier run left under the same path. The folder must exist again before the
    // child starts, since its log goes there.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QStringList arguments{"--data-dir", folder};
    if (cardCount > 0) {
        arguments += {"--cards", QString::number(cardCount)};
    }
    process.setStandardErrorFile(QDir(folder).filePath("sandbox.log"));
    process.start(program, arguments);
    // The wait also ends with false when the child exits early, so a failed start need not take
    // the whole time limit. Output without a line end starts a new wait.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(cardCount > 0 ? GrownReadyMilliseconds : ReadyMilliseconds)) {
            throw Failure("The local back end did not start in " + folder);
        }
    }
    const QString ready = QString::fromUtf8(process.readLine()).trimmed();
    if (!ready.startsWith("ready https://")) {
        throw Failure("The local back end said \"" + ready + "\" instead of being ready");
    }
    address = ready.mid(QString("ready https://").size());
    // Its later lines are of no interest, and must not fill the pipe.
    process.setStandardOutputFile(QProcess::nullDevice());

    // The child's own settings are copied with the extra section at the end. The line break that
    // starts BenchSettings keeps its heading on a line of its own even if the copied text ends
    // without one.
    QFile written(QDir(folder).filePath("app-settings.ini"));
    QFile settings(QDir(folder).filePath("bench-settings.ini"));
    if (!written.open(QIODevice::ReadOnly) || !settings.open(QIODevice::WriteOnly) ||
        settings.write(written.readAll() + BenchSettings) < 0) {
        throw Failure("Cannot write the app's settings in " + folder);
    }
    settingsFile = settings.fileName();
}

Sandbox::~Sandbox() {
    // Asks the child to end first and kills it only if it has not done so within QProcess's
    // default wait. The last wait lets it be gone before the QProcess is destroyed.
    process.terminate();
    if (!process.waitForFinished()) {
        process.kill();
        process.waitForFinished();
    }
}

QStringList Sandbox::PicturesAsked() const {
    const QJsonArray requests = QJsonDocument::fromJson(Get({}, "control/requests"))["requests"].toArray();
    QStringList pictures;
    for (const QJsonValue& request : requests) {
        const QString endpoint = request["endpoint"].toString();
        const QString host = request["headers"]["host"].toString();
        const QString picture = host + '/' + endpoint;
        // Host and endpoint together make the key, so the same path on two hosts gives two
        // entries. A request without these fields reads as empty strings and is passed over.
        if (endpoint.startsWith(CardPictures) && !endpoint.contains(BackMark) &&
            !pictures.contains(picture)) {
            pictures.append(picture);
        }
    }
    return pictures;
}

void Sandbox::SavePicture(const QString& picture, const QString& file) const {
    const qsizetype slash = picture.indexOf('/');
    const QString path = picture.mid(slash + 1).mid(QString(AssetsEndpoint).size());
    QFile saved(file);
    // An empty picture counts as a failure too, since nothing is written.
    if (!saved.open(QIODevice::WriteOnly) || saved.write(Get(picture.left(slash), path)) <= 0) {
        throw Failure("Cannot save the picture " + picture);
    }
}

/// A GET of the sandbox's own, trusting its certificate alone. An empty host asks the address itself.
QByteArray Sandbox::Get(const QString& host, const QString& path) const {
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl("https://" + address + '/' + path));
    QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
    trust.setCaCertificates(QSslCertificate::fromPath(QDir(folder).filePath("certificate.pem")));
    request.setSslConfiguration(trust);
    // The connection still goes to the sandbox's address, while the Host header names the host
    // that the app asked. The certificate is checked against that name without its port: "h:8443"
    // is verified as "h".
    if (!host.isEmpty()) {
        request.setRawHeader("Host", host.toUtf8());
        request.setPeerVerifyName(host.section(':', 0, 0));
    }
    QNetworkReply* reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // The deletion waits for an event loop, so the reply can still be read below.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        throw Failure("The local back end did not give " + path + ": " + reply->errorString());
    }
    return reply->readAll();
}

} // namespace Vexlin::Bench
