/*
 * Carries out the app's requests to the system through desktop means: URLs, a contact picker hook,
 * window grabs and the share sheet. One component serves as the instance, and Init, run from Awake
 * and from some requests, claims that role or destroys a duplicate. Picked contacts arrive either
 * through the static picker event or as JSON text, and both ways end in OnContactPicked. Both
 * screenshot methods grab the window, save the image to a file and hand its path to Share.
 */
#include "platform/native/NorkaNative.h"

#include "engine/events/EngineLog.h"
#include "engine/objects/SceneObject.h"
#include "engine/records/JsonText.h"
#include "engine/rendering/SharedContext.h"
#include "engine/tasks/Waits.h"
#include "platform/device/Device.h"
#include "platform/notifications/DeviceNotifications.h"
#include "platform/sharing/LocalShareSheet.h"
#include "platform/storage/DataFolder.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QUrl>

namespace Vexlin {
namespace {

constexpr Seconds CaptureWait{0.5};

// The first Qt Quick window among the top-level ones, or null when there is none; Capture then
// gives a null image.
QQuickWindow* AppWindow() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
            return quick;
        }
    }
    return nullptr;
}

QImage Capture(QRectF area) {
    QQuickWindow* window = AppWindow();
    if (!window) {
        return {};
    }
    // A window that has not been exposed yet makes a graphics context for the grab.
    SharedContext::Await();
    const QImage screen = window->grabWindow();
    if (area.isEmpty()) {
        return screen;
    }
    // The area is in device-independent units, while the grabbed image is in physical pixels. At a
    // ratio of 1.5, an area at (10, 20) of 100 by 40 is cut out at (15, 30) as 150 by 60 pixels.
    const qreal scale = window->devicePixelRatio();
    const QRect pixels(qRound(area.x() * scale), qRound(area.y() * scale), qRound(area.width() * scale),
                       qRound(area.height() * scale));
    return screen.copy(pixels);
}

QString Encoded(const QString& text) {
    return QString::fromUtf8(QUrl::toPercentEncoding(text));
}

QString TextOf(const Value& contact, const QString& key) {
    const Value& member = contact[key];
    // A member of another type counts as empty rather than being converted: {"number": 42} gives
    // no number, {"number": "42"} gives "42".
    return member.IsText() ? member.ToString() : QString();
}

} // namespace

Ref<NorkaNative> NorkaNative::p_Instance() {
    if (!m_Instance) {
        const Ref<SceneObject> object = SceneObject::Create("NorkaNative");
        // If Awake has run by now, this sets the same pointer again; if it runs later, Init finds
        // itself registered and does nothing.
        m_Instance = object->AddComponent<NorkaNative>().Get();
    }
    return m_Instance;
}

void NorkaNative::Awake() {
    Init();
}

void NorkaNative::OnDestroy() {
    // A duplicate that Init destroyed also comes through here, and must not clear the pointer to
    // the instance that stays.
    if (m_Instance == this) {
        m_Instance = nullptr;
    }
}

void NorkaNative::Init() {
    if (!m_Instance) {
        m_Instance = this;
    } else if (m_Instance != this) {
        // The first instance wins, and the later one goes together with its whole scene object,
        // including other components on it.
        Destroy(SceneObject::Of(this));
    }
}

void NorkaNative::ShowNotificationsApp() {
    DeviceNotifications::System().OpenSettingsPage();
}

void NorkaNative::SendSMS(const QString& to, const QString& body) {
    Init();
    // Both are the user's text: encoded, they can't add parameters or end the address early.
    Device::OpenUrl("sms:" + Encoded(to) + "?body=" + Encoded(body));
}

void NorkaNative::PickContact() {
    Init();
    // Subscribed once, since a second subscription would report each contact twice, and before the
    // picker opens, so that an answer given within that call is heard.
    if (!isPickerSubscribed) {
        isPickerSubscribed = true;
        ContactPickerPicked.Add(this, &NorkaNative::OnContactPickedHandler);
    }
    if (ShowContactPicker) {
        ShowContactPicker();
    }
}

void NorkaNative::OnPickContactFinished(const QString& data) {
    if (data.isEmpty()) {
        return;
    }
    try {
        const Value contact = ParseJson(data.toUtf8());
        OnContactPickedHandler(TextOf(contact, "name"), TextOf(contact, "number"), TextOf(contact, "email"));
    } catch (const JsonError& error) {
        EngineLog::Warning(QString("A picked contact could not be read: ") + error.what());
    }
}

void NorkaNative::OnContactPickedHandler(const QString& name, const QString& number, const QString& email) {
    OnContactPicked.Raise(name, number, email);
}

void NorkaNative::ShareScreenshot(const QString& shareText, const QString& url, const QString& subject,
                                  QRectF area, std::function<void()> afterCaptureCall) {
    const QImage screenshot = Capture(area);
    // Runs once the image is in memory, so the caller can bring back what it hid for the picture.
    // It runs even if the capture gave no image, before the failure below returns.
    if (afterCaptureCall) {
        afterCaptureCall();
    }
    const QDir album(LocalShareSheet::PicturesFolder() + "/" + SCREENSHOT_ALBUM);
    album.mkpath(".");
    // The name is fixed, so each screenshot replaces the last one in the album.
    const QString path = album.filePath("screenshot.jpg");
    if (screenshot.isNull() || !screenshot.save(path, "JPG")) {
        EngineLog::Warning("The screenshot could not be saved to " + path);
        return;
    }
    if (ShowSavedScreenshot) {
        ShowSavedScreenshot(path);
    }
    Share(shareText, path, url, subject);
}

// The arguments are taken by value because the routine outlives the call: references could dangle
// after the wait. Unlike in ShareScreenshot, the callback runs after the pause, just before
// sharing.
Routine NorkaNative::ShareScreenshotWithText(QString text, std::function<void()> afterCaptureCall) {
    const QString path = DataFolder::File(SCREENSHOT_NAME);
    Capture({}).save(path, "PNG");
    co_await Delay(CaptureWait);
    if (afterCaptureCall) {
        afterCaptureCall();
    }
    Share(text, path, {}, {});
}

void NorkaNative::Share(const QString& shareText, const QString& imagePath, const QString& url,
                        const QString& subject) {
    ShareRequest request;
    if (!imagePath.isEmpty()) {
        request.files.append(imagePath);
    }
    request.text = url.isEmpty() ? shareText : shareText + "\n\n" + url;
    request.subject = subject;
    ShareSheet::System().Open(std::move(request));
}

} // namespace Vexlin
