// Server answers that become the store: its categories and products, showcases, found products and
// purchases, read into records and then into the models that the store screens show.

#include "features/store/data/StoreModels.h"
#include "features/store/data/StoreService.h"
#include "tests/fuzz/FuzzInput.h"

using namespace Vexlin;
using namespace Vexlin::Store;
using namespace Vexlin::Fuzzing;

namespace {

/// Asks every product what its tile shows, which reads the dates and counts that the server sent.
void LookAt(const ProductList& products) {
    for (const ProductPtr& product : products) {
        product->IsExpired();
        product->IsNew();
        product->IsExpiringSoon();
        product->AllStoreItemsSoldOut();
        product->IsValidFor({"vip"});
        for (const StoreItemPtr& item : product->StoreItems()) {
            item->IsPurchasable();
            item->IsAtPurchaseLimit();
            item->RemainingCount();
            item->RequiresPurchaseConfirmation();
        }
    }
}

void ReadStore(const QByteArray& answer) {
    if (const auto read = ReadAnswer<StoreData>(answer); read && read->Data) {
        LookAt(Vexlin::Store::Store(*read->Data).GetAllProducts());
    }
}

void ReadDynamicStore(const QByteArray& answer) {
    if (const auto read = ReadAnswer<DynamicStoreData>(answer); read && read->Data) {
        LookAt(DynamicStore(*read->Data).Products());
    }
}

void ReadPurchase(const QByteArray& answer) {
    if (const auto read = ReadAnswer<StoreService::PurchaseResponse>(answer); read && read->Data) {
        read->Data->ToString();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Reader readers[] = {
        ReadStore,
        ReadDynamicStore,
        [](const QByteArray& answer) { ReadAnswer<StoreService::ProductResponse>(answer); },
        [](const QByteArray& answer) {
            ReadAnswer<StoreService::FindProductWithPacksAndCountDataResponse>(answer);
        },
        ReadPurchase,
    };
    ReadWithOneOf(readers, data, size);
    return 0;
}
