/*
 * Checks how a TablesManager picks among tables that share ids or record types, and that what the
 * shipped tables name can be resolved. The first two tests build tables by hand with the fixture's
 * helpers and pass them to the constructor. The other two use the static entry points, whose
 * tables depend on the settings, so UseSettings comes before the first lookup there.
 */
#include "ui/design/tables/TablesManager.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

class TablesManagerTest : public EngineTest {
protected:
    template <class TTable>
    static BaseTableRecord Entry(const QString& id, const QList<typename TTable::Record>& records) {
        return {{id, id}, std::make_shared<TTable>(records)};
    }

    /// The record "X", whose variants are all named after their table.
    static BaseTableRecord Colors(const QString& table, const QStringList& variantIds) {
        // The name holds the table's id, so a found record or variant tells which table it came
        // from.
        ColorVariantRecord record{{"X", table}, {}};
        for (const QString& id : variantIds) {
            record.variants.append(ColorRecord{{id, table}, {}});
        }
        return Entry<ColorVariantTable>(table, {record});
    }
};

TEST_F(TablesManagerTest, FindsRecordsInTheFirstTableAndVariantsInTheLast) {
    const BaseTableRecord first = Colors("first", {"shared", "own"});
    // The entry in the middle has no table, and lookups have to pass over it to reach "last".
    const TablesManager tables({first, {}, Colors("last", {"shared"})});
    const auto tableOf = [&](const QString& record, const QString& variant) {
        const auto* found = tables.GetRecordVariant<ColorVariantRecord, ColorRecord>(record, variant);
        return found ? found->Name : "none";
    };

    EXPECT_EQ(tables.GetRecord<ColorVariantRecord>("X")->Name, "first");
    // Both tables hold X with the variant "shared", and the last one wins. "own" is missing from
    // "last", so the search falls back to "first".
    EXPECT_EQ(tableOf("X", "shared"), "last");
    EXPECT_EQ(tableOf("X", "own"), "first");
    // Ids are compared with case, so "x" does not match "X".
    EXPECT_EQ(tableOf("x", "own"), "none");
    EXPECT_EQ(tableOf("X", "-"), "none");
    EXPECT_EQ(tables.GetTable("first"), tables.GetTable<ColorVariantTable>());
    // The same table given twice still yields one record.
    EXPECT_EQ(TablesManager({first, first}).GetRecords<ColorVariantRecord>().size(), 1);
}

TEST_F(TablesManagerTest, FindsNothingWithoutOneClassOfTable) {
    const TypeRecord type{{"T", {}}};
    const TablesManager tables(
        {Entry<IconTypeTable>("icons", {type}), Entry<TypographyTypeTable>("fonts", {})});

    // Icon and typography tables both hold TypeRecord, so the record type alone is ambiguous and
    // gives null, even though "T" is in just one of them. Naming the table type settles it.
    EXPECT_EQ(tables.GetRecord<TypeRecord>("T"), nullptr);
    EXPECT_NE((tables.GetRecord<IconTypeTable, TypeRecord>("T")), nullptr);
    EXPECT_EQ((tables.GetRecord<TypographyTypeTable, TypeRecord>("T")), nullptr);
    EXPECT_TRUE(tables.GetRecords<AlphaRecord>().isEmpty());
    EXPECT_EQ(tables.GetRecord<AlphaRecord>("A"), nullptr);
    EXPECT_EQ(LogLines().filter("has several tables of different types").size(), 1);
    // AlphaRecord was asked for twice above, yet the message is logged once.
    EXPECT_EQ(LogLines().filter("this table is not added").size(), 1);
}

TEST_F(TablesManagerTest, ReportsAnEditionWithoutTablesAndAnswersNothing) {
    UseSettings("[Application]\nBundleName = Unknown");
    AllowProblem("Cannot set current app");
    ExpectProblem("TablesManager doesn't exists!");

    EXPECT_EQ(TablesManager::Find<IconRecord>("icon", "mail"), nullptr);
}

template <class TInfo>
QList<TInfo> AllVariants() {
    QList<TInfo> all;
    for (const auto* record : TablesManager::Instance()->GetRecords<VariantRecord<TInfo>>()) {
        all += record->variants;
    }
    // An empty list would let the caller's loop pass without checking a thing.
    EXPECT_FALSE(all.isEmpty());
    return all;
}

TEST_F(TablesManagerTest, EverythingThatTheShippedTablesNameExists) {
    UseSettings("");
    const auto expectAll = [](const auto& variants, auto resolve) {
        for (const auto& variant : variants) {
            // std::invoke takes both the member function pointers and the lambda passed below. The
            // variant's id tells which entry failed.
            EXPECT_TRUE(bool(std::invoke(resolve, variant))) << variant.Id.toStdString();
        }
    };

    expectAll(AllVariants<IconRecord>(), &IconRecord::Icon);
    expectAll(AllVariants<ImageRecord>(), &ImageRecord::Image);
    expectAll(AllVariants<PrefabRecord>(), &PrefabRecord::Prefab);
    expectAll(AllVariants<ButtonComponentRecord>(), &ButtonComponentRecord::View);
    expectAll(AllVariants<GenericComponentRecord>(), &GenericComponentRecord::View);
    expectAll(AllVariants<AlphaReferenceRecord>(), &AlphaReferenceRecord::Alpha);
    expectAll(AllVariants<ColorReferenceRecord>(), &ColorReferenceRecord::GetColor);
    expectAll(AllVariants<ColorRecord>(),
              [](const ColorRecord& record) { return Color::TryParse(record.color); });
}

} // namespace
} // namespace Vexlin::Testing
