#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace Vexlin {

/// Facts about the device that the app runs on, and the few things that it asks the system to do.
class Device {
public:
    enum class VendorServices { None, Google, Amazon };

    /// The free bytes of the storage that holds the data folder.
    static qint64 AvailableDiskSpace();

    /// Stable for this machine, but not the machine's own id, which is confidential.
    static QString Id();
    static QString Model();
    static QString Type();
    static QString OperatingSystem();
    static int MemoryMegabytes();
    /// The system's language by its English name, such as "German".
    static QString Language();
    /// Whose push service and app store the device has. The desktop's stand-ins for both speak Google's
    /// forms.
    static VendorServices Services();

    /// Hands a web or mail address to the system.
    static void OpenUrl(const QString& url);

    /// Puts text on the system clipboard.
    static void SetClipboardText(const QString& text);
    static QString ClipboardText();

    /// The default buzz. A desktop has no motor, and stays still.
    static void Vibrate();

    /// Whether the screen is held awake, whatever the system's sleep setting is.
    static bool KeepsScreenAwake();
    static void SetKeepsScreenAwake(bool keepsAwake);

    /// What to report or do instead of asking the system.
    struct Overrides {
        int memoryMegabytes = 0;
        qint64 availableDiskSpace = 0;
        QString language;
        std::optional<VendorServices> services;
        std::function<void(const QString& url)> openUrl;
        std::function<void()> vibrate;
    };
    static Overrides& Override();

private:
    static inline bool keepsScreenAwake = false;
};

} // namespace Vexlin
