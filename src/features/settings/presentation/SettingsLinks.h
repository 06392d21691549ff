#pragma once

#include <QString>

/// Opens the pages that the settings lead to.
namespace Vexlin::Settings::SettingsLinks {

/// The page of the configuration's `URLs` section under `key`, or empty.
QString ConfiguredPage(const QString& key);
/// Opens a configured page in the app's web view, or outside the app. Only a secure web address is opened:
/// anything else, an empty one included, shows the server-error popup and gives false.
bool OpenConfiguredPage(const QString& address, bool outsideTheApp = false);
/// Opens a page named by the string tables in the app's web view.
void OpenLocalisedPage(const QString& term);

} // namespace Vexlin::Settings::SettingsLinks
