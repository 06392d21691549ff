/*
 * Builds a link model from separate values and joins a model's address and arguments into one
 * link.
 */
#include "ui/navigation/deeplinks/DeeplinkDTO.h"

#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin {

DeeplinkModel::DeeplinkModel(const QString& url, std::optional<QStringList> args, const QString& source,
                             const QString& title, const QString& icon, const Value& meta) {
    auto record = std::make_shared<DeeplinkDTO>();
    record->Url = url;
    record->Args = std::move(args);
    record->Source = source;
    record->Title = title;
    record->Icon = icon;
    record->Meta = meta;
    // Stored last, because the record can no longer be changed through dto.
    dto = std::move(record);
}

// Missing arguments count as an empty list.
QString DeeplinkModel::Link() const {
    return DeepLinkManager::GenerateDeepLinkWithArguments(Url(), Args().value_or(QStringList()));
}

} // namespace Vexlin
