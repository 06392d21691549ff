/*
 * Describes the machine through Qt and the system, and reaches its clipboard and the application
 * that opens links. Where a value can be overridden, the override wins and is looked up at each
 * call, so a change takes effect with the next one. The id, by contrast, is worked out once and
 * has no override.
 */
#include "platform/device/Device.h"

#include "platform/storage/DataFolder.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QStorageInfo>
#include <QSysInfo>
#include <QUrl>

#include <unistd.h>

namespace Vexlin {
namespace {

constexpr qint64 BytesPerMegabyte = 1024 * 1024;
constexpr int IdLength = 32;

} // namespace

qint64 Device::AvailableDiskSpace() {
    const qint64 overridden = Override().availableDiskSpace;
    // Zero or less means no override, so a full disk cannot be imitated with 0.
    return overridden > 0 ? overridden : QStorageInfo(DataFolder::Path()).bytesAvailable();
}

QString Device::Id() {
    static const QString id = [] {
        const QByteArray machine =
            "vexlin" + QSysInfo::machineUniqueId() + QSysInfo::machineHostName().toUtf8();
        // SHA-256 gives 64 hex digits, of which the first 32 are kept; changing the hashed text or
        // the length would give every machine a new id.
        return QCryptographicHash::hash(machine, QCryptographicHash::Sha256).toHex().left(IdLength);
    }();
    return id;
}

QString Device::Model() {
    return "PC " + QSysInfo::currentCpuArchitecture();
}

QString Device::Type() {
    return "Desktop";
}

QString Device::OperatingSystem() {
    static const QString description = QSysInfo::prettyProductName();
    return description;
}

int Device::MemoryMegabytes() {
    if (Override().memoryMegabytes > 0) {
        return Override().memoryMegabytes;
    }
    // The division comes before the cast, since the byte count can be too large for an int:
    // 4194304 pages of 4096 bytes make 16384 megabytes.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BytesPerMegabyte);
}

QString Device::Language() {
    if (!Override().language.isEmpty()) {
        return Override().language;
    }
    const QLocale::Language language = QLocale::system().language();
    // The C locale names no language of its own, so it counts as English.
    return QLocale::languageToString(language == QLocale::C ? QLocale::English : language);
}

Device::VendorServices Device::Services() {
    return Override().services.value_or(VendorServices::Google);
}

void Device::Vibrate() {
    if (Override().vibrate) {
        Override().vibrate();
    }
}

bool Device::KeepsScreenAwake() {
    return keepsScreenAwake;
}

void Device::SetKeepsScreenAwake(bool keepsAwake) {
    keepsScreenAwake = keepsAwake;
}

void Device::SetClipboardText(const QString& text) {
    if (QClipboard* const clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
    }
}

QString Device::ClipboardText() {
    const QClipboard* const clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

void Device::OpenUrl(const QString& url) {
    if (Override().openUrl) {
        Override().openUrl(url);
    } else if (!QDesktopServices::openUrl(QUrl(url))) {
        qWarning("No application could open the address.");
    }
}

Device::Overrides& Device::Override() {
    // Made on first use, so code that runs during static initialization can reach it too.
    static Overrides overrides;
    return overrides;
}

} // namespace Vexlin
