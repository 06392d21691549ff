/*
 * Takes page addresses from the configuration or the string tables and hands them to the in-app
 * web view or the device, checking the configured ones first.
 */
#include "features/settings/presentation/SettingsLinks.h"

#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "platform/device/Device.h"
#include "ui/navigation/web/WebBrowserView.h"
#include "ui/popups/PopupManager.h"

#include <QUrl>

namespace Vexlin::Settings::SettingsLinks {

QString ConfiguredPage(const QString& key) {
    return ConfigManager::Get<QString>(ConfigSection::URLs, key, "");
}

bool OpenConfiguredPage(const QString& address, bool outsideTheApp) {
    // The addresses can be set remotely: nothing but a secure web page is handed on.
    const QUrl url(address, QUrl::StrictMode);
    // QUrl lowercases the scheme, so HTTPS in capitals passes too; plain http, or https without a
    // host, does not.
    if (!url.isValid() || url.scheme() != "https" || url.host().isEmpty()) {
        if (const auto popups = PopupManager::Instance()) {
            popups->DisplayServerErrorPopup();
        }
        return false;
    }
    if (outsideTheApp) {
        Device::OpenUrl(address);
    } else {
        WebBrowserView::Launch(address);
    }
    // True means that the address was handed on, not that the page has loaded.
    return true;
}

void OpenLocalisedPage(const QString& term) {
    WebBrowserView::Launch(I2Loc::Get(term));
}

} // namespace Vexlin::Settings::SettingsLinks
