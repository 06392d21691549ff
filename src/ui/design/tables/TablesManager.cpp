/*
 * Loads the running edition's tables on demand and works out which of them serve a record type.
 * Typed look-ups go through TablesFor, which caches the answer of Serving for each pair of record
 * and table class. Unload destroys the manager, so pointers obtained from look-ups must not be
 * used after it.
 */
#include "ui/design/tables/TablesManager.h"

#include "core/config/GameConfig.h"
#include "core/logging/VELog.h"
#include "engine/text/Format.h"
#include "engine/text/TypeName.h"
#include "ui/design/tables/TableFiles.h"

namespace Vexlin {
namespace {

std::unique_ptr<TablesManager> instance;

// Keeps the first occurrence of each table in the direction of travel. For a list A, B, C, A,
// forwards gives A, B, C and backwards gives A, C, B, so the second result is not simply the first
// one reversed.
template <class Iterator>
QList<const BaseTable*> WithoutRepeats(Iterator first, Iterator last) {
    QList<const BaseTable*> tables;
    std::copy_if(first, last, std::back_inserter(tables),
                 [&](const BaseTable* table) { return !tables.contains(table); });
    return tables;
}

void WarnOfNoTable(const std::type_info& recordType, const QString& reason) {
    VELog::LogWarning("TablesManager failed to get table for Record of '" + TypeName(recordType) + "' type " +
                      reason);
}

} // namespace

const TablesManager* TablesManager::Instance() {
    if (instance) {
        return instance.get();
    }
    auto entries = TableFiles::Read("editions/" + Format("{0}TablesManager", GameConfig::BundleString()));
    // A failure is not remembered: the next call tries to read the file again and logs again.
    if (!entries) {
        VELog::LogError("TablesManager doesn't exists! Create it first as 'Create/Tables manager'!");
        return nullptr;
    }
    instance = std::make_unique<TablesManager>(std::move(*entries));
    return instance.get();
}

void TablesManager::Unload() {
    instance.reset();
}

void TablesManager::ResetCache() {
    if (instance) {
        instance->recordInfoTypeMap.clear();
    }
}

QList<const BaseTable*> TablesManager::Tables() const {
    QList<const BaseTable*> tables;
    for (const BaseTableRecord& entry : Data()) {
        tables.append(entry.Table.get());
    }
    return tables;
}

const BaseTable* TablesManager::GetTable(const QString& tableId) const {
    const BaseTableRecord* entry = Get(tableId);
    return entry ? entry->Table.get() : nullptr;
}

const TablesManager::TableSet& TablesManager::TablesFor(const std::type_info& tableType,
                                                        const std::type_info& recordType) const {
    // An empty answer is cached too, so its warning appears once per pair until the cache is
    // reset. Map nodes stay in place as others are added, so the returned reference holds until
    // ResetCache or Unload.
    const auto [cached, isNew] = recordInfoTypeMap.try_emplace({recordType, tableType});
    if (isNew) {
        const QList<const BaseTable*> tables = Serving(tableType, recordType);
        cached->second = {WithoutRepeats(tables.begin(), tables.end()),
                          WithoutRepeats(tables.rbegin(), tables.rend())};
    }
    return cached->second;
}

QList<const BaseTable*> TablesManager::Serving(const std::type_info& tableType,
                                               const std::type_info& recordType) const {
    QList<const BaseTable*> tables = Tables();
    tables.removeIf([&](const BaseTable* table) {
        // The match on record type is what makes the static_cast in Holding valid. BaseTable as
        // the table type accepts every class; another type must match exactly, so asking for
        // IconTypeTable leaves out TypographyTypeTable.
        return !table || table->RecordType() != recordType ||
               (tableType != typeid(BaseTable) && tableType != typeid(*table));
    });
    if (tables.isEmpty()) {
        WarnOfNoTable(recordType, "due to this table is not added to TablesManager");
        return {};
    }
    const BaseTable* first = tables.first();
    // Tables of different classes are not searched together. Asking for a TypeRecord without
    // naming a table gives nothing when both an IconTypeTable and a TypographyTypeTable are
    // listed.
    if (std::ranges::any_of(tables,
                            [&](const BaseTable* table) { return typeid(*table) != typeid(*first); })) {
        WarnOfNoTable(recordType,
                      "because TablesManager has several tables of different types with this type of record");
        return {};
    }
    return tables;
}

} // namespace Vexlin
