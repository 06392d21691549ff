/*
 * Checks how the tasks of a mission turn into the rows of its requirements panel. WithTasks and
 * Task build a mission from JSON, InitRequirementsCountPanelData fills a list from it, and the
 * rows are compared by concrete type, id and counts. The order of the rows follows that of the
 * tasks and of the ids within each.
 */
#include "engine/records/Json.h"
#include "features/missions/presentation/items/MissionItemView.h"
#include "tests/support/engine/EngineTest.h"

#include <typeinfo>

namespace Vexlin::Testing {
namespace {

using namespace Missions;

using MissionRequirementsTest = EngineTest;

MissionPtr WithTasks(const QString& tasks) {
    auto data = std::make_shared<QuestData>(FromJson<QuestData>(
        QString(R"({"quest_instances":[{"id":"m","status":"in_progress","task_instances":[%1]}]})")
            .arg(tasks)
            .toUtf8()));
    // The name is written in full because the namespace and the class are both called Missions,
    // and the short form would be ambiguous here.
    return Vexlin::Missions::Missions(data).GetMissions().first();
}

QString Task(const QString& type, int done, int required, const QStringList& ids) {
    // The last arg call fills %3 and %4 in one pass, so a percent sign in the type cannot be
    // mistaken for a place marker.
    return QString(R"({"completed_count":%1,"task_definition":{"required_count":%2,"tracked_type":"%3",
        "tracked_ids":%4}})")
        .arg(done)
        .arg(required)
        .arg(type, ToJson(ids));
}

TEST_F(MissionRequirementsTest, OneRowForEachTrackedIdOfEachTaskByKindAndOnlySetTokensAreClamped) {
    // The entries "ANY", "trading" and "avatar" produce no row, so nine tasks with fourteen ids
    // give ten rows. The counts 3 of 2 and 9 of 4 both overshoot: the collectible keeps 3 of 2,
    // while the set token is cut to 4 of 4.
    const MissionPtr mission = WithTasks(QStringList{
        Task("collectible", 3, 2, {"a", "b"}), Task("pack_open", 1, 1, {"pack"}),
        Task("card_fusion", 0, 2, {"recipe"}), Task("feed_comment", 1, 1, {"trading", "ANY", "post"}),
        Task("customization", 0, 1, {"avatar", "hat"}), Task("trophy_earned", 0, 1, {"ANY", "cup"}),
        Task("set_token_earned", 9, 4, {"set-1"}), Task("fusion_burn", 1, 4, {"set-2"}),
        Task("fusion_upgrade", 0, 4, {"ANY", "set-3"})}
                                             .join(','));
    // The list starts with a row of its own to show that filling it replaces what was there.
    QList<Store::CountPanelDataPtr> rows{std::make_shared<Store::TextCountPanelData>()};
    MissionItemView::InitRequirementsCountPanelData(rows, *mission);

    struct Row {
        // A type_info cannot be copied, so a reference is kept. It stays valid because these
        // objects last until the program ends.
        const std::type_info& kind;
        QString id;
        int current;
        int total;
    };
    const QList<Row> expected{{typeid(Store::CollectibleCountPanelData), "a", 3, 2},
                              {typeid(Store::CollectibleCountPanelData), "b", 3, 2},
                              {typeid(Store::ProductCountPanelData), "pack", 1, 1},
                              {typeid(Store::CraftCountPanelData), "recipe", 0, 2},
                              {typeid(Store::CommentCountPanelData), "post", 1, 1},
                              {typeid(Store::AvatarCountPanelData), "hat", 0, 1},
                              {typeid(Store::TrophyCountPanelData), "cup", 0, 1},
                              {typeid(Store::SetTokensCountPanelData), "set-1", 4, 4},
                              {typeid(Store::SetTokensCountPanelData), "set-2", 1, 4},
                              {typeid(Store::SetTokensCountPanelData), "set-3", 0, 4}};
    // This has to stop the test on a mismatch, as the loop uses one index for both lists.
    ASSERT_EQ(rows.size(), expected.size()) << "the earlier rows are gone";
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Store::CountPanelData& row = *rows[i];
        // Applied to a reference to a polymorphic base, typeid gives the type of the actual row,
        // not CountPanelData.
        EXPECT_EQ(typeid(row), expected[i].kind) << i;
        EXPECT_EQ(row.ItemId, expected[i].id) << i;
        EXPECT_EQ(row.CurrentCount, expected[i].current) << i;
        EXPECT_EQ(row.TotalCount, expected[i].total) << i;
    }
    // Whether the tokens are earned, burnt or spent on upgrades, the row names no way of spending them.
    for (int i = 7; i < 10; ++i) {
        EXPECT_EQ(static_cast<Store::SetTokensCountPanelData&>(*rows[i]).Upgrading, std::nullopt) << i;
    }

    MissionItemView::InitRequirementsCountPanelData(rows, *WithTasks(R"({"completed_count":1})"));
    EXPECT_TRUE(rows.isEmpty()) << "a task without a definition asks for nothing";
}

} // namespace
} // namespace Vexlin::Testing
