/*
 * Reads design tables from JSON in the app's resources into one flat list. Read first gathers the
 * included files, recursively, then builds the file's own tables, choosing the table class by each
 * one's `kind`.
 */
#include "ui/design/tables/TableFiles.h"

#include "engine/records/Json.h"

#include <QFile>

namespace Vexlin::TableFiles {
namespace {

struct StoredTable : BaseRecord {
    RECORD(StoredTable, BaseRecord);
    FIELD(QString, kind);
    // Left as a raw value, because the record type is known only once `kind` has been looked up.
    FIELD(Value, records);
};

struct StoredFile {
    RECORD(StoredFile);
    FIELD(QList<QString>, include);
    FIELD(QList<StoredTable>, tables);
};

using TablePtr = std::shared_ptr<const BaseTable>;

template <class TTable>
TablePtr Build(const Value& records) {
    return std::make_shared<TTable>(FromValue<QList<typename TTable::Record>>(records));
}

// The keys are the `kind` strings used in the JSON, so a new table class can be read only after it
// gets an entry here.
TablePtr BuildTable(const StoredTable& stored) {
    static const QHash<QString, TablePtr (*)(const Value&)> builders = {
        {"AlphaTable", Build<AlphaTable>},
        {"AlphaReferenceVariantTable", Build<AlphaReferenceVariantTable>},
        {"ColorVariantTable", Build<ColorVariantTable>},
        {"ColorReferenceVariantTable", Build<ColorReferenceVariantTable>},
        {"IconTypeTable", Build<IconTypeTable>},
        {"IconVariantTable", Build<IconVariantTable>},
        {"TypographyTypeTable", Build<TypographyTypeTable>},
        {"TypographyVariantTable", Build<TypographyVariantTable>},
        {"ImageVariantTable", Build<ImageVariantTable>},
        {"PrefabVariantTable", Build<PrefabVariantTable>},
        {"MetricVariantTable", Build<MetricVariantTable>},
        {"ButtonComponentVariantTable", Build<ButtonComponentVariantTable>},
        {"GenericComponentVariantTable", Build<GenericComponentVariantTable>},
    };
    // For a key that is not listed, value() gives a null function pointer, which the check below
    // turns into an exception.
    const auto build = builders.value(stored.kind);
    if (!build) {
        throw std::runtime_error("Unknown kind of design table: " + stored.kind.toStdString());
    }
    return build(stored.records);
}

} // namespace

std::optional<QList<BaseTableRecord>> Read(const QString& name) {
    QFile file(":/ui/design/data/" + name + ".json");
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const auto stored = FromJson<StoredFile>(file.readAll());
    QList<BaseTableRecord> entries;
    for (const QString& included : stored.include) {
        // A missing include is an error, unlike a missing top-level file: value() throws on the
        // empty result. If `a` includes `b` and `c`, the list runs b, c, a, which lets the
        // variants in `a` override theirs.
        entries += Read(included).value();
    }
    for (const StoredTable& table : stored.tables) {
        // The cast copies just the id and name; the raw records are not carried into the entry.
        entries.append({static_cast<const BaseRecord&>(table), BuildTable(table)});
    }
    return entries;
}

} // namespace Vexlin::TableFiles
