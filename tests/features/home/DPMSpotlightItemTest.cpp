#include "features/home/presentation/dpm/DPMSpotlightItem.h"
#include "engine/records/Json.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/store/presentation/dpm/DPMPopupController.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Home;
using Store::Product;
using Store::ProductData;
using Store::ProductPtr;
using Position = DPMSpotlightData::ButtonScrollPosition;

/// Three items side by side: a full one whose tiers have a default button and a "SUPER" one, one whose table
/// has no default button, and a compact one.
class DPMSpotlightItemTest : public ToolkitTest {
protected:
    DPMSpotlightItemTest() {
        Show(R"(
            Item { width: 1000; height: 800
                DPMProductInfoSO { id: tiers
                    defaultSideBarButton: Component { Item { width: 100; height: 50; SideBarButton {} } }
                    info: [ DPMProductInfoRow { productType: DPMProductInfoRow.Super
                        button: Component { Item { width: 100; height: 50; SideBarButton { nameTerm: "DPM/SUPER" } } } } ] }
                DPMProductInfoSO { id: noDefault }
                Item { objectName: "full"
                    DPMSpotlightItem { sideBarButtons: tiers; purchaseLimitText: limit; purchaseLimitRoot: limitRoot
                        itemName: name; moreItemsText: more; moreItemsTerm: "DPM/MORE_TIERS"; onlyItemTerm: "-" }
                    Item { id: limitRoot; objectName: "limitRoot"; Text { id: limit; objectName: "limit" } }
                    Text { id: name; objectName: "name" }
                    Text { id: more; objectName: "more" }
                }
                Item { objectName: "bare"; DPMSpotlightItem { sideBarButtons: noDefault } }
                Item { objectName: "compact"; DPMSpotlightItem { sideBarButtons: tiers; showSpotlightData: false; itemName: compactName }
                    Text { id: compactName; objectName: "compactName" } }
            })");
    }

    static ProductPtr ProductOf(const QString& json, const std::optional<Store::PurchaseCounts>& counts = {},
                                const QByteArray& packs = "{}") {
        return std::make_shared<Product>(FromJson<ProductData>(json.toUtf8()), "category",
                                         FromJson<Redemption::PackDefinitionMap>(packs), counts);
    }

    Ref<DPMSpotlightItem> Item(const QString& name) const { return Named<DPMSpotlightItem>(name); }
    QString TextOf(const QString& name) const { return Named<TextItem>(name)->PlainText(); }
};

TEST_F(DPMSpotlightItemTest, TheLimitLineShowsTheSmallerRemainderOrSoldOut) {
    const QString past = (Clock::UtcNow() - TimeSpan::FromMinutes(5)).ToString("o");
    struct Case {
        QString item;
        int bought;
        int packsLeft;
        QString product;
        QString text;
    };
    // Packs left -1 shows no count; otherwise the pack's stock shows, with that many left of 10.
    const Case cases[] = {
        {R"("purchase_limit": 3)", 1, -1, "", "2 purchases left"},
        {R"("purchase_limit": 3)", 1, 1, "", "1 pack left"},
        {R"("purchase_limit": 3)", 1, 5, "", "2 purchases left"},
        {R"("purchase_limit": 0)", 0, 7, "", "7 packs left"},
        {R"("purchase_limit": 0)", 0, -1, "", ""},
        {R"("purchase_limit": 3, "status": "sold_out")", 1, -1, "", "Sold out"},
        {R"("purchase_limit": 0)", 0, -1, QString(R"(, "expires_at": "%1")").arg(past), "Sold out"},
    };
    for (const Case& c : cases) {
        const QString packs =
            c.packsLeft < 0
                ? "{}"
                : QString(
                      R"({"p": {"id": "p", "show_count": true, "max_purchase_count": 10, "sold_count": %1}})")
                      .arg(10 - c.packsLeft);
        const ProductPtr product =
            ProductOf(QString(R"({"id": "offer"%1, "store_items": [{"id": "tier", "dpm_enabled": true, %2,
                                 "redeemable": {"packs": {"p": 1}}}]})")
                          .arg(c.product, c.item),
                      Store::PurchaseCounts{{"tier", c.bought}}, packs.toUtf8());
        Item("full")->UpdatePurchaseLimitText(product, product->StoreItems().at(0));
        EXPECT_EQ(TextOf("limit"), c.text) << c.item.toStdString() << " " << c.packsLeft;
        EXPECT_EQ(Named("limitRoot")->IsActive(), !c.text.isEmpty()) << c.item.toStdString();
    }
}

TEST_F(DPMSpotlightItemTest, TiersTakeTheirLabelsTemplateAndOnlyADefaultButtonTakesTheCustomLook) {
    const ProductPtr product = ProductOf(R"({"id": "offer", "store_items": [
        {"id": "a", "dpm_enabled": true, "dpm_label": "super", "custom_label": "Ignored"},
        {"id": "b", "dpm_enabled": true, "custom_label": "Custom", "custom_color": "#FF0000"},
        {"id": "off", "dpm_enabled": false, "dpm_label": "SUPER"},
        {"id": "c", "dpm_enabled": true, "dpm_label": "GOLD", "custom_color": "not a colour"}]})");
    const Ref<DPMSpotlightItem> full = Item("full");
    int raised = 0;
    full->StoreItemSelected.Add(full.Get(), [&](const ProductPtr&, const Store::StoreItemPtr&) { ++raised; });

    full->InitView(product, 1, Position::Reset);
    EXPECT_EQ(full->ButtonCount(), 3);
    EXPECT_EQ(full->SelectedStoreItem()->Id(), "b");
    EXPECT_EQ(TextOf("name"), "Custom");
    EXPECT_EQ(TextOf("more"), "Pick the tier that suits you.");

    // "super" picks the SUPER template, whose own name wins over the custom label; the index is clamped.
    full->InitView(product, 0, Position::Reset);
    EXPECT_EQ(TextOf("name"), "Super");
    full->InitView(product, 9, Position::Reset);
    EXPECT_EQ(full->SelectedStoreItem()->Id(), "c");
    EXPECT_EQ(raised, 3);

    // No template at all: the header shows alone, nothing is selected and nothing is raised.
    const ProductPtr untiered = ProductOf(R"({"id": "plain", "store_items": [
        {"id": "a", "dpm_enabled": true, "dpm_label": "GOLD"}, {"id": "b", "dpm_enabled": true}]})");
    const Ref<DPMSpotlightItem> bare = Item("bare");
    bare->StoreItemSelected.Add(bare.Get(), [&](const ProductPtr&, const Store::StoreItemPtr&) { ++raised; });
    bare->InitView(untiered, 1, Position::Reset);
    EXPECT_EQ(bare->ButtonCount(), 0);
    EXPECT_EQ(bare->SelectedStoreItem(), nullptr);
    EXPECT_EQ(bare->ShownProduct(), untiered);
    EXPECT_EQ(raised, 3);
}

TEST_F(DPMSpotlightItemTest, ThePageOpensOnTheRememberedTierThenItsIndexThenThePriorityTier) {
    const ProductPtr product = ProductOf(R"({"id": "offer", "store_items": [
        {"id": "a", "dpm_enabled": true}, {"id": "off"}, {"id": "b", "dpm_enabled": true},
        {"id": "c", "dpm_enabled": true, "priority": true}]})");
    const auto states = std::make_shared<DPMProductStateMap>();
    const auto record = std::make_shared<const DPMSpotlightData>(product, 0, Position::Reset, states);
    const Ref<DPMSpotlightItem> full = Item("full");
    const Ref<DPMSpotlightItem> compact = Item("compact");

    // Without a memory the full item opens on the first tier and the compact one on the priority tier.
    EXPECT_EQ(full->GetInitialScrollIndex(record), 0);
    EXPECT_EQ(compact->GetInitialScrollIndex(record), 2);
    compact->Init(record);
    EXPECT_EQ(compact->SelectedStoreItem()->Id(), "c");
    EXPECT_EQ(compact->ButtonCount(), 0);
    EXPECT_EQ(TextOf("compactName"), "");

    const DPMProductStatePtr state = compact->GetProductInfo("offer");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->SelectedStoreItemIndex, 2);
    state->SelectedStoreItemId = "b";
    EXPECT_EQ(compact->GetInitialScrollIndex(record), 1);
    state->SelectedStoreItemId = "gone";
    state->SelectedStoreItemIndex = 0;
    EXPECT_EQ(compact->GetInitialScrollIndex(record), 0);
    EXPECT_EQ(full->GetProductInfo(""), nullptr);
}

TEST_F(DPMSpotlightItemTest, TheCardCountTakesLooseCardsAndEachPackDefinitionOnce) {
    using Kind = Redemption::RedeemableItemData::Type;
    const auto pack = std::make_shared<Packs::PackDefinitionModel>(
        FromJson<Packs::PackDefinitionModel>(QByteArray(R"({"id": "p", "card_count": 5})")));
    const auto cards = std::make_shared<Redemption::RedeemableItemData>(Kind::Collectible, "card", 2);
    const auto packs = std::make_shared<Redemption::RedeemableItemData>(Kind::Pack, "p", 3);
    const auto bucket = std::make_shared<Redemption::RedeemableItemData>(Kind::OddsBucket, "p", 3);
    const auto coins = std::make_shared<Redemption::RedeemableItemData>(Kind::Coin, 500);
    packs->SetPack(pack);
    bucket->SetPack(pack);
    EXPECT_EQ(DPMSpotlightItem::CountCollectibles({cards, packs, bucket, coins}), 2 + 5 * 3);
    EXPECT_EQ(DPMSpotlightItem::CountCollectibles({}), 0);
}

// The tray's own item is the popup: it has no popup or module of its own, and says nothing of them; a
// stand-alone item without them still does.
using DPMTrayItemTest = ToolkitTest;

TEST_F(DPMTrayItemTest, TheTraysOwnItemIsAuthoredWhole) {
    Show("DPMPopupTemplate {}");
    // It wakes when the tray first shows a product's tiers.
    const Ref<DPMSpotlightItem> item = root->GetComponentInChildren<DPMSpotlightItem>(Inactive::Include);
    ASSERT_TRUE(item);
    root->GetComponentInChildren<Store::DPMPopupController>(Inactive::Include)->ShowPopup(false, 0);
    item->Object()->SetActive(true);
    StepTime(1s);
    ASSERT_TRUE(item->IsActiveAndEnabled());
    EXPECT_FALSE(WasLogged("DPMSpotlightItem has invalid"));
    Show("Item { DPMSpotlightItem {} }");
    EXPECT_TRUE(WasLogged("DPMSpotlightItem has invalid 'dpmSpotlightController'"));
    EXPECT_TRUE(WasLogged("DPMSpotlightItem has invalid 'dpmPopupController'"));
}

} // namespace
} // namespace Vexlin::Testing
