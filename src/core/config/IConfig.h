#pragma once

#include "core/config/ConfigSection.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Vexlin {

/// A source of remote configuration. It answers with texts, lists as JSON arrays; ConfigManager converts
/// them.
class IConfig {
public:
    virtual ~IConfig() = default;

    virtual std::optional<QString> TryGetConfigValue(ConfigSection section, const QString& key) const = 0;
    virtual QStringList GetConfigKeys(ConfigSection section) const = 0;

    /// One of this source's values did not convert and was passed over.
    virtual void OnConversionFailed(const QString& failure) const {}
};

} // namespace Vexlin
