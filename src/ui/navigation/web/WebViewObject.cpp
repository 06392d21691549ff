#include "ui/navigation/web/WebViewObject.h"

#include "core/config/Deployment.h"
#include "engine/objects/ObjectTemplate.h"
#include "engine/rendering/SharedContext.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>

#include <unistd.h>

namespace Vexlin {
namespace {

/// Hashes of the public key of the certificate that the deployment's hosts are trusted by.
QByteArray TrustedKeyHash() {
    QFile file(Deployment::TrustedCertificate());
    if (Deployment::TrustedCertificate().isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    if (certificates.isEmpty()) {
        return {};
    }
    const QByteArray key = certificates.first().publicKey().toDer();
    return QCryptographicHash::hash(key, QCryptographicHash::Sha256).toBase64();
}

/// The web engine reads its options once, when it starts: it reaches the deployment's hosts as the app's
/// HTTP client does.
void PrepareWebEngine() {
    static bool prepared = false;
    if (std::exchange(prepared, true)) {
        return;
    }
    // It draws through the context that the window's shares with.
    SharedContext::Await();
    QStringList flags;
    if (!Deployment::MappedDomain().isEmpty() && !Deployment::MappedAddress().isEmpty()) {
        // Quoted, as the rule holds blanks.
        flags.append(QString(R"(--host-resolver-rules="MAP *.%1 %2")")
                         .arg(Deployment::MappedDomain(), Deployment::MappedAddress()));
    }
    if (const QByteArray hash = TrustedKeyHash(); !hash.isEmpty()) {
        flags.append("--ignore-certificate-errors-spki-list=" + QString::fromLatin1(hash));
    }
    if (!flags.isEmpty()) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.join(' ').toUtf8());
    }
    // The engine's own sandbox cannot run as root; for anyone else it stays.
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

/// A phone's web view has no drag and drop. The desktop's would start with a fling over a link or a
/// selection, and its loop would hold the app until the next click.
constexpr auto NoDragScript =
    "document.addEventListener('dragstart', function (event) { event.preventDefault(); }, true);";

} // namespace

void WebViewObject::Init(Callbacks newCallbacks) {
    callbacks = std::move(newCallbacks);
    Page();
}

QQuickItem* WebViewObject::Page() {
    if (!page) {
        PrepareWebEngine();
        page = ObjectTemplate::Named("webPage").Instantiate<QQuickItem>(
            Object()->Item(), {{"view", QVariant::fromValue(this)}});
        QMetaObject::invokeMethod(page.Get(), "addStartScript", Q_ARG(QVariant, QString(NoDragScript)));
        Place();
    }
    return page.Get();
}

void WebViewObject::Place() {
    if (!page) {
        return;
    }
    page->setVisible(visible);
    page->setProperty("marginLeft", marginLeft);
    page->setProperty("marginTop", marginTop);
    page->setProperty("marginRight", marginRight);
    page->setProperty("marginBottom", marginBottom);
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom) {
    marginLeft = left;
    marginTop = top;
    marginRight = right;
    marginBottom = bottom;
    Place();
}

void WebViewObject::SetVisibility(bool isVisible) {
    visible = isVisible;
    Place();
}

bool WebViewObject::GetVisibility() const {
    return visible;
}

void WebViewObject::LoadURL(const QString& url) {
    Page()->setProperty("url", QUrl(url));
}

void WebViewObject::EvaluateJS(const QString& script) {
    QMetaObject::invokeMethod(Page(), "runJavaScript", Q_ARG(QString, script));
}

bool WebViewObject::CanGoBack() const {
    return page && page->property("canGoBack").toBool();
}

bool WebViewObject::CanGoForward() const {
    return page && page->property("canGoForward").toBool();
}

void WebViewObject::GoBack() {
    if (CanGoBack()) {
        QMetaObject::invokeMethod(page.Get(), "goBack");
    }
}

void WebViewObject::GoForward() {
    if (CanGoForward()) {
        QMetaObject::invokeMethod(page.Get(), "goForward");
    }
}

QString WebViewObject::CurrentUrl() const {
    return page ? page->property("url").toUrl().toString() : QString();
}

void WebViewObject::onPageStarted(const QString& url) {
    Notify(callbacks.onStarted, url);
}

void WebViewObject::onPageLoaded(const QString& url) {
    Notify(callbacks.onLoaded, url);
}

void WebViewObject::onPageFailed(const QString& message) {
    Notify(callbacks.onError, message);
}

void WebViewObject::onPageMessage(const QString& message) {
    Notify(callbacks.fromJs, message);
}

void WebViewObject::Notify(const Callback& callback, const QString& text) {
    Guarded([&] { callback(text); });
}

void WebViewObject::Reset() {
    if (page) {
        Destroy(page.Get());
    }
    page = nullptr;
    visible = false;
}

void WebViewObject::OnDestroy() {
    Reset();
}

} // namespace Vexlin
