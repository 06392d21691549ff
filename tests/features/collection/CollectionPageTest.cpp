#include "cards/collectibles/CollectibleService.h"
#include "cards/views/CollectibleFactory.h"
#include "features/collection/presentation/CollectionListController.h"
#include "tests/cards/CatalogueCardTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Collection;
using Collectibles::CollectibleController;
using Collectibles::CollectibleCreationData;
using Collectibles::CollectibleService;

/// Two category pages of the collection on the sandbox's catalogue.
class CollectionPageTest : public CatalogueCardTest {
protected:
    CollectionPageTest() {
        root = Instantiate(R"(Canvas {
            CollectibleFactoryTemplate {}
            CollectibleVfxFactoryTemplate {}
            CollectionCategoryCellTemplate { objectName: "Closed" }
            CollectionCategoryCellTemplate { objectName: "Shown"; visible: false }
        })");
        StepFrames();
    }

    Ref<CollectionListController> Page(const QString& name) const {
        return root->FindDescendant(name)->GetComponent<CollectionListController>();
    }

    void Load(const Ref<CollectionListController>& page) const {
        auto creation = std::make_shared<CollectibleCreationData>();
        creation->Size = Templates::TemplateSize::Small;
        page->Init(CollectionHelperInitializationData({}, std::nullopt, "all", std::nullopt, profileId, 0),
                   creation, {}, CollectionListInitializationData(profileId, NoScrollPosition, nullptr));
    }

    bool AnyCardBuilt() const {
        return !root->GetComponentsInChildren<CollectibleController>(Inactive::Include).isEmpty();
    }

    Ref<SceneObject> root;
};

TEST_F(CollectionPageTest, APageClosedWhileItsCardsLoadCancelsTheLoadAndTheLateAnswerBuildsNothing) {
    sandbox.HoldNext(CollectibleService::BinderFindEndpoint);
    Load(Page("Closed"));
    StepUntilHeld();
    Destroy(root->FindDescendant("Closed"));
    StepFrames();
    EXPECT_TRUE(StepUntil([&] { return sandbox.HeldAnswerCount() == 0; }, 5s)) << "the transfer is aborted";
    sandbox.ReleaseAnswers();
    StepTime(1s);
    EXPECT_FALSE(AnyCardBuilt());

    root->FindDescendant("Shown")->SetActive(true);
    Load(Page("Shown"));
    EXPECT_TRUE(StepUntil([&] { return AnyCardBuilt(); }, 10s)) << "a page that stays builds its cards";
}

} // namespace
} // namespace Vexlin::Testing
