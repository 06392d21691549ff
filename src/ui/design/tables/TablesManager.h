#pragma once

#include "ui/design/tables/DesignTables.h"

#include <map>

namespace Vexlin {

/// The design tables of an edition, in search order. A look-up gives null when it finds nothing; what it
/// finds lives as long as the manager.
class TablesManager final : public ScriptableObjectTable<BaseTableRecord> {
public:
    using ScriptableObjectTable::ScriptableObjectTable;

    /// The running edition's tables, loaded on first use. Null, with an error, for an edition without any.
    static const TablesManager* Instance();
    static void Unload();
    /// Makes the loaded manager work out anew which tables serve which records.
    static void ResetCache();

    /// A variant from the running edition's tables.
    template <class TInfo>
    static const TInfo* Find(const QString& recordId, const QString& variantId) {
        const TablesManager* tables = Instance();
        return tables ? tables->GetRecordVariant<VariantRecord<TInfo>, TInfo>(recordId, variantId) : nullptr;
    }

    /// An entry without a table gives null.
    QList<const BaseTable*> Tables() const;
    const BaseTable* GetTable(const QString& tableId) const;

    template <class TTable>
    QList<const TTable*> GetTables() const {
        QList<const TTable*> found;
        for (const BaseTable* table : Tables()) {
            if (const auto* match = dynamic_cast<const TTable*>(table)) {
                found.append(match);
            }
        }
        return found;
    }

    template <class TTable>
    const TTable* GetTable() const {
        return GetTables<TTable>().value(0);
    }

    /// The table that is listed first wins.
    template <class TTable, class TRecord>
    const TRecord* GetRecord(const QString& id) const {
        if (IdGenerator::NamesNothing(id)) {
            return nullptr;
        }
        for (const BaseTable* table : TablesFor(typeid(TTable), typeid(TRecord)).Ascending) {
            if (const TRecord* record = Holding<TRecord>(table).Get(id)) {
                return record;
            }
        }
        return nullptr;
    }

    template <class TTable, class TRecord>
    QList<const TRecord*> GetRecords() const {
        QList<const TRecord*> all;
        for (const BaseTable* table : TablesFor(typeid(TTable), typeid(TRecord)).Ascending) {
            for (const TRecord& record : Holding<TRecord>(table).Data()) {
                all.append(&record);
            }
        }
        return all;
    }

    /// The table that is listed last wins, so an edition's table overrides single variants of a shared one.
    template <class TTable, class TRecord, class TInfo>
    const TInfo* GetRecordVariant(const QString& recordId, const QString& variantId) const {
        if (IdGenerator::NamesNothing(recordId) || IdGenerator::NamesNothing(variantId)) {
            return nullptr;
        }
        for (const BaseTable* table : TablesFor(typeid(TTable), typeid(TRecord)).Descending) {
            const TRecord* record = Holding<TRecord>(table).Get(recordId);
            if (const TInfo* variant = record ? record->GetVariant(variantId) : nullptr) {
                return variant;
            }
        }
        return nullptr;
    }

    // The same three, from tables of any class.

    template <class TRecord>
    const TRecord* GetRecord(const QString& id) const {
        return GetRecord<BaseTable, TRecord>(id);
    }

    template <class TRecord>
    QList<const TRecord*> GetRecords() const {
        return GetRecords<BaseTable, TRecord>();
    }

    template <class TRecord, class TInfo>
    const TInfo* GetRecordVariant(const QString& recordId, const QString& variantId) const {
        return GetRecordVariant<BaseTable, TRecord, TInfo>(recordId, variantId);
    }

private:
    /// The tables that serve a kind of record, in both search orders.
    struct TableSet {
        QList<const BaseTable*> Ascending;
        QList<const BaseTable*> Descending;
    };

    template <class TRecord>
    static const ScriptableObjectTable<TRecord>& Holding(const BaseTable* table) {
        return static_cast<const ScriptableObjectTable<TRecord>&>(*table);
    }

    const TableSet& TablesFor(const std::type_info& tableType, const std::type_info& recordType) const;
    QList<const BaseTable*> Serving(const std::type_info& tableType, const std::type_info& recordType) const;

    /// By record class and table class.
    mutable std::map<std::pair<std::type_index, std::type_index>, TableSet> recordInfoTypeMap;
};

} // namespace Vexlin
