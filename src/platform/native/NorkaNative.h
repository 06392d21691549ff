#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"

#include <QRectF>

#include <functional>

namespace Vexlin {

/// The app's bridge to what the phone's system offers besides the engine: its settings page for the app, its
/// version, text messages, the contact picker and sharing a screenshot. On the desktop each goes to the
/// app's own stand-in.
class NorkaNative : public Component {
    Q_OBJECT

public:
    static constexpr auto SCREENSHOT_NAME = "screenshot.png";
    static constexpr auto SCREENSHOT_ALBUM = "MyScreenshots";

    /// The one instance, made on an object of its own when there is none.
    static Ref<NorkaNative> p_Instance();

    /// The system's version number that this device reports; on the desktop a setting of the app, read
    /// through this port.
    static inline std::function<int()> ConfiguredApiLevel;
    static int GetAndroidOSVersion() { return ConfiguredApiLevel ? ConfiguredApiLevel() : DefaultApiLevel; }
    static constexpr int DefaultApiLevel = 34;
    static int iOSVersion() { return -1; }

    /// Shows the system's page where the user allows the app's notifications.
    void ShowNotificationsApp();
    /// Opens the messaging app with the recipient and the text filled in.
    void SendSMS(const QString& to, const QString& body);
    /// Lets the user pick a contact, which arrives through OnContactPicked.
    void PickContact();
    /// The picked contact as JSON text with "name", "number" and "email"; empty text is ignored.
    void OnPickContactFinished(const QString& data);
    /// Saves a screenshot of `area` (all of the screen when empty) into the pictures folder, then shares it.
    void ShareScreenshot(const QString& shareText, const QString& url, const QString& subject, QRectF area,
                         std::function<void()> afterCaptureCall);
    /// Captures the screen into the data folder and shares it half a second later.
    Routine ShareScreenshotWithText(QString text, std::function<void()> afterCaptureCall);
    /// Opens the share sheet with the text, a blank line and the link, and the picture when there is one.
    void Share(const QString& shareText, const QString& imagePath, const QString& url,
               const QString& subject);

    /// Name, number, e-mail.
    Event<QString, QString, QString> OnContactPicked;

    /// The stand-in for the system's contact picker, which raises ContactPickerPicked.
    static inline std::function<void()> ShowContactPicker;
    static inline Event<QString, QString, QString> ContactPickerPicked;
    /// Tells the user where a screenshot was saved.
    static inline std::function<void(const QString& path)> ShowSavedScreenshot;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
    void OnContactPickedHandler(const QString& name, const QString& number, const QString& email);

    bool isPickerSubscribed = false;
    static inline NorkaNative* m_Instance = nullptr;
};

} // namespace Vexlin
