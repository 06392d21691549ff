// Server answers that become card records: pages of cards, the binder's context, layer definitions, indexes
// and the card instances that claims and packs return.

#include "cards/collectibles/BinderContext.h"
#include "cards/collectibles/BinderRequests.h"
#include "cards/collectibles/CollectibleDefinition.h"
#include "tests/fuzz/FuzzInput.h"

using namespace Vexlin;
using namespace Vexlin::Collectibles;
using namespace Vexlin::Fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Reader readers[] = {
        [](const QByteArray& answer) { ReadAnswer<CollectibleBinderData>(answer); },
        [](const QByteArray& answer) { ReadAnswer<BinderContextData>(answer); },
        [](const QByteArray& answer) { ReadAnswer<LayerDefinitionsResponseData>(answer); },
        [](const QByteArray& answer) { ReadAnswer<CollectibleIndexResponseData>(answer); },
        [](const QByteArray& answer) { ReadAnswer<QList<CollectibleInstanceModel>>(answer); },
    };
    ReadWithOneOf(readers, data, size);
    return 0;
}
