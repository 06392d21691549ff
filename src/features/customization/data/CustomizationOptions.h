#pragma once

#include "core/logging/VELog.h"
#include "engine/records/OrderedMap.h"
#include "engine/text/TypeName.h"
#include "features/customization/data/CustomizationDefinition.h"

namespace Vexlin::Customization {

/// The avatars and titles that the running edition offers, by id, in the order they were first added.
class CustomizationOptions {
public:
    static constexpr auto TYPE_AVATAR = "avatar";
    static constexpr auto TYPE_USERTITLE1 = "user_title1";
    static constexpr auto TYPE_USERTITLE2 = "user_title2";

    using IdsByType = QHash<QString, QStringList>;

    explicit CustomizationOptions(const std::optional<QList<CustomizationDefinitionData>>& records = {}) {
        Update(records);
    }

    /// Adds or replaces a definition for each record; a replaced one keeps its place.
    void Update(const std::optional<QList<CustomizationDefinitionData>>& records);
    void AddOrReplaceAvatar(const CustomizationDefinitionData& record);
    void AddOrReplaceUserTitle(const CustomizationDefinitionData& record);

    bool HasCustomizationDefinition(const QString& id) const { return definitions.Find(id) != nullptr; }
    bool HasCustomizationsDefinitions(const QStringList& ids) const;
    bool HasCustomizationsDefinitions(const IdsByType& idsByType) const;

    /// Null, with a line in the log, for an empty or unknown id and for a definition of another class.
    template <class T>
    std::shared_ptr<const T> Get(const QString& id) const;

    /// The definitions that `Get` finds, in the order of `ids`.
    template <class T>
    QList<std::shared_ptr<const T>> GetList(const std::optional<QStringList>& ids) const;

    /// Those whose name contains `filter` in any letter case; all for an empty filter.
    template <class T>
    QList<std::shared_ptr<const T>> GetAll(const QString& filter = {}) const;

    template <class T>
    std::shared_ptr<const T> GetDefault() const;

private:
    OrderedMap<QString, CustomizationDefinitionPtr> definitions;
};

using CustomizationOptionsPtr = std::shared_ptr<const CustomizationOptions>;

template <class T>
std::shared_ptr<const T> CustomizationOptions::Get(const QString& id) const {
    if (id.isEmpty()) {
        VELog::LogWarning("CustomizationDefinitions.Get() : id is empty!");
        return nullptr;
    }
    const CustomizationDefinitionPtr* found = definitions.Find(id);
    if (!found) {
        VELog::LogWarning("CustomizationDefinitions.Get() : id=" + id + " type=" + TypeName<T>() +
                          " not found!");
        return nullptr;
    }
    auto definition = std::dynamic_pointer_cast<const T>(*found);
    const CustomizationDefinition& stored = **found;
    if (!definition) {
        VELog::LogError("CustomizationDefinitions.Get() : id=" + id + " type=" + TypeName<T>() +
                        " failed type cast! e=it is a " + TypeName(typeid(stored)));
    }
    return definition;
}

template <class T>
QList<std::shared_ptr<const T>> CustomizationOptions::GetList(const std::optional<QStringList>& ids) const {
    QList<std::shared_ptr<const T>> found;
    if (!ids) {
        VELog::LogWarning("CustomizationDefinitions.GetList() : Invalid ids!");
        return found;
    }
    for (const QString& id : *ids) {
        if (auto definition = Get<T>(id)) {
            found.append(std::move(definition));
        }
    }
    return found;
}

template <class T>
QList<std::shared_ptr<const T>> CustomizationOptions::GetAll(const QString& filter) const {
    QList<std::shared_ptr<const T>> all;
    for (const CustomizationDefinitionPtr& entry : definitions.Values()) {
        auto definition = std::dynamic_pointer_cast<const T>(entry);
        if (definition && (filter.isEmpty() || definition->Name().contains(filter, Qt::CaseInsensitive))) {
            all.append(std::move(definition));
        }
    }
    return all;
}

template <class T>
std::shared_ptr<const T> CustomizationOptions::GetDefault() const {
    for (const CustomizationDefinitionPtr& entry : definitions.Values()) {
        auto definition = std::dynamic_pointer_cast<const T>(entry);
        if (definition && definition->IsDefault()) {
            return definition;
        }
    }
    VELog::LogWarning(QString("CustomizationDefinitions.GetDefault() : type=") + TypeName<T>() +
                      " not found!");
    return nullptr;
}

} // namespace Vexlin::Customization
