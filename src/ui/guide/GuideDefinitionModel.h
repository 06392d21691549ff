#pragma once

#include "engine/records/Json.h"

#include <memory>

namespace Vexlin::Guide {

/// The kinds of guide the app knows by name. A guide of any other kind keeps the server's text.
namespace GuideTypes {
inline constexpr auto FTUE = "FTUE";
inline constexpr auto TRADE = "Trade";
inline constexpr auto NOTIFICATION = "Notification";
inline constexpr auto COLLECTION_IMPROVEMENTS = "CollectionImprovements";
} // namespace GuideTypes

/// One guide that the server offers the user.
struct GuideDefinition {
    RECORD(GuideDefinition);
    /// The version of the guide's content that the server expects the app to carry at least.
    FIELD(int, Version, "version");
    FIELD(DateTime, ModifiedAt, "modified_at");
    /// The kind of guide, which is its identity in the app.
    FIELD(QString, GuideType, "guide_type");
    /// Sent back with every progress report.
    FIELD(QString, Id, "id");
    FIELD(QString, App, "app");
    FIELD(DateTime, CreatedAt, "created_at");
    /// Only active definitions are ever used.
    FIELD(bool, Active, "active");
};

/// A guide definition as the guide manager, its events and the screens that ask about guides share it.
class GuideDefinitionModel {
public:
    explicit GuideDefinitionModel(GuideDefinition definition) : definition(std::move(definition)) {}

    const GuideDefinition& Definition() const { return definition; }
    const QString& GuideType() const { return definition.GuideType; }
    const QString& Id() const { return definition.Id; }
    const QString& App() const { return definition.App; }
    int Version() const { return definition.Version; }
    bool Active() const { return definition.Active; }
    const DateTime& CreatedAt() const { return definition.CreatedAt; }
    const DateTime& ModifiedAt() const { return definition.ModifiedAt; }

private:
    GuideDefinition definition;
};

using GuideDefinitionModelPtr = std::shared_ptr<const GuideDefinitionModel>;

} // namespace Vexlin::Guide
