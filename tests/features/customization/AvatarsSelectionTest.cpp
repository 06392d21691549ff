/*
 * Checks how the picker sorts avatars and what it opens on selection, using five hand-made
 * definitions instead of loaded ones. A probe subclass sets the list type and the unlocked ids,
 * SortData then orders the definitions, and OnItemSelected passes a list to the detail port. The
 * fixture replaces that port with a recorder, so the tests can compare plain strings of ids.
 * Sorting also writes owned counts into the definitions, which are shared between sorts within a
 * test.
 */
#include "features/customization/presentation/AvatarsSelectionController.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Customization {
namespace {

/// The picker with a customization of the test's choosing, as a refresh would leave it.
class AvatarPickerProbe : public AvatarsSelectionController {
public:
    // The customization is assigned after Init, so the next sort works from the unlocked ids given
    // here. Nothing is sorted yet; the caller has to call SortData.
    void Use(AvatarListType listType, const QStringList& unlocked) {
        auto record = std::make_shared<AvatarsSelectionData>();
        record->ListType = listType;
        Init(record);
        auto customization = std::make_shared<CustomizationData>();
        customization->UnlockedAvatars = unlocked;
        profileCustomization = std::make_shared<ProfileCustomization>(customization);
    }
};

class AvatarsSelectionTest : public Testing::ToolkitTest {
protected:
    void SetUp() override {
        Show("Item { objectName: \"Picker\" }");
        // The bare item supplies neither of these two references, so adding the component logs
        // both problems. They have to be expected before AddComponent.
        ExpectProblem("has invalid 'noItemsMark' value");
        ExpectProblem("has invalid 'sortFilterView' value");
        picker = Named("Picker")->AddComponent<AvatarPickerProbe>();
        AvatarPickerPorts::ShowAvatarDetail = [this](const AvatarDetailInitializationData& detail) {
            opened.append(Names(detail.AllDefinitions));
        };
    }

    // The port is shared beyond this fixture and its lambda captures this, so leaving it set would
    // let a later call reach a destroyed test.
    void TearDown() override { AvatarPickerPorts::ShowAvatarDetail = nullptr; }

    static AvatarDefinitionPtr Avatar(const QString& id, const QString& acquisition,
                                      const QString& visibility) {
        CustomizationDefinitionData record{.Id = id,
                                           .Name = id,
                                           .CustomizationType = "avatar",
                                           .Status = "active",
                                           .Acquisition = acquisition,
                                           .LockedVisibility = visibility,
                                           .Data = "{}"};
        return std::make_shared<AvatarCustomizationDefinition>(
            std::make_shared<CustomizationDefinitionData>(record));
    }

    static QString Names(const QList<AvatarDefinitionPtr>& definitions) {
        QStringList names;
        for (const AvatarDefinitionPtr& definition : definitions) {
            names.append(definition->Id());
        }
        return names.join(' ');
    }

    // Returns the ids in sorted order, separated by spaces. The picker keeps that list, so a
    // following OnItemSelected acts on it.
    QString Sorted(AvatarListType listType, const QStringList& unlocked) {
        picker->Use(listType, unlocked);
        picker->SortData(all);
        return Names(picker->SortedAvatarDefinitions());
    }

    // Covers the cases the sort tells apart: A needs no unlocking, while B to E do and differ in
    // how they show when locked. GoogleTest builds a new fixture for every test, so owned counts
    // don't carry over from one to the next.
    const QList<AvatarDefinitionPtr> all{Avatar("A", "immediate", ""), Avatar("B", "unlock", "unknown"),
                                         Avatar("C", "unlock", "unknown"), Avatar("D", "unlock", "disabled"),
                                         Avatar("E", "unlock", "hidden")};
    Ref<AvatarPickerProbe> picker;
    QStringList opened;
};

TEST_F(AvatarsSelectionTest, LockedAvatarsFollowTheUnlockedOnesByHowTheyShow) {
    // A is immediate and B is unlocked, so they lead. Of the locked ones, the disabled D goes
    // before the unknown C, and the hidden E is left out.
    EXPECT_EQ(Sorted(AvatarListType::Assigning, {"B"}), "A B D C");
    EXPECT_EQ(all[2]->MyOwnedCount(), 0);
    EXPECT_EQ(all[3]->MyOwnedCount(), 0);
    // E gets its count set to zero too, although it isn't in the sorted list.
    EXPECT_EQ(all[4]->MyOwnedCount(), 0);
    // The user's own list also drops the locked unknown C but keeps the disabled D.
    EXPECT_EQ(Sorted(AvatarListType::Mine, {"B"}), "A B D");
    // The full list keeps the order it was given and includes even the hidden E.
    EXPECT_EQ(Sorted(AvatarListType::All, {}), "A B C D E");
}

TEST_F(AvatarsSelectionTest, AnAvatarUnlockedSinceTheLastSortCountsAsOwnedAgain) {
    Sorted(AvatarListType::Assigning, {"B"});
    EXPECT_EQ(all[2]->MyOwnedCount(), 0);
    picker->OnItemSelected(all[2]);
    EXPECT_TRUE(opened.isEmpty()) << "a locked unknown avatar opens nothing";

    // The same definition objects are sorted again, so the zero written to C by the first sort has
    // to be raised back to one. Otherwise C would stay locked after being unlocked.
    EXPECT_EQ(Sorted(AvatarListType::Assigning, {"B", "C"}), "A B C D");
    EXPECT_EQ(all[2]->MyOwnedCount(), 1);
    picker->OnItemSelected(all[2]);
    EXPECT_EQ(opened, QStringList{"A B C D"});
}

TEST_F(AvatarsSelectionTest, TheDetailPagesThroughTheListWithoutTheLockedUnknownOnesAtItsEnd) {
    Sorted(AvatarListType::Assigning, {"B"});
    picker->OnItemSelected(all[3]);
    // The sorted list is A B D C. The locked unknown C is cut from its end, leaving the three that
    // can be paged through.
    EXPECT_EQ(opened, QStringList{"A B D"});

    // An unlocked "unknown" avatar at the end stays, and so does everything before it.
    const QList<AvatarDefinitionPtr> unknownLast{Avatar("F", "immediate", ""),
                                                 Avatar("G", "unlock", "unknown")};
    // G has the same "unknown" visibility as C above but is unlocked, so being unknown isn't
    // enough to be cut.
    picker->Use(AvatarListType::Assigning, {"G"});
    picker->SortData(unknownLast);
    picker->OnItemSelected(unknownLast[0]);
    EXPECT_EQ(opened.last(), "F G");
}

} // namespace
} // namespace Vexlin::Customization
