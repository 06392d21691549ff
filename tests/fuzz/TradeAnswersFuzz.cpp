// Server answers of trading: pages of trades, one trade with its comments, the answers to proposing,
// accepting and the other changes, the trade value and the partners and listings of a card, read into records
// and then into the models that the trade screens show.

#include "features/trade/business/TradeModel.h"
#include "features/trade/data/TradeService.h"
#include "tests/fuzz/FuzzInput.h"

using namespace Vexlin;
using namespace Vexlin::Trade;
using namespace Vexlin::Fuzzing;

namespace {

/// Asks a trade what its screen asks, and holds the model to what it promises: no flagged comment is shown,
/// each side holds only cards whose definitions came with the trade, and a copy says the same.
void LookAt(const TradeData& record) {
    const auto shared = std::make_shared<const TradeData>(record);
    const TradeModel model(shared);
    model.Acceptable();
    model.Cancelable();
    model.Complete();
    model.HasComments();
    model.OtherId();
    if (model.TradeInfo && model.TradeInfo->CommentModel) {
        for (const TradeCommentData& comment : model.TradeInfo->CommentModel->TradeComments) {
            if (comment.Flagged) {
                Fail("A flagged comment is shown.", ToJsonBytes(record));
            }
        }
        model.TradeInfo->CommentModel->MostRecentCommentFromMe();
    }
    for (const TradeSide& side : {model.MyCollectibles(), model.OtherCollectibles()}) {
        for (const auto& [card, count] : side) {
            const bool sent = std::ranges::any_of(record.CollectibleData, [&](const auto& definition) {
                return card && definition && definition->Id == card->Id();
            });
            if (!sent) {
                Fail("A side holds a card whose definition the trade did not bring.", ToJsonBytes(record));
            }
        }
    }
    if (model.HasMissingCards() && model.Acceptable()) {
        Fail("A trade that names cards it did not bring can be accepted.", ToJsonBytes(record));
    }
    const auto copy = model.Copy();
    if (copy->Acceptable() != model.Acceptable() || copy->OtherId() != model.OtherId() ||
        copy->FromCollectibles().size() != model.FromCollectibles().size()) {
        Fail("A copy of a trade differs from it.", ToJsonBytes(record));
    }
}

void ReadTrades(const QByteArray& answer) {
    if (const auto read = ReadAnswer<TradeService::TradeInfoResponseData>(answer);
        read && read->Data && read->Data->tradeData) {
        for (const TradeData& trade : *read->Data->tradeData) {
            LookAt(trade);
        }
    }
}

void ReadTrade(const QByteArray& answer) {
    if (const auto read = ReadAnswer<TradeData>(answer); read && read->Data) {
        LookAt(*read->Data);
    }
}

void ReadPartners(const QByteArray& answer) {
    if (const auto read = ReadAnswer<TradePartnerListingData>(answer); read && read->Data) {
        for (const TradeData& listing : read->Data->TradeListings) {
            LookAt(listing);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Reader readers[] = {
        ReadTrades,
        ReadTrade,
        ReadPartners,
        [](const QByteArray& answer) { ReadAnswer<TradeService::TradeModifiedResponseData>(answer); },
        [](const QByteArray& answer) { ReadAnswer<float>(answer); },
        [](const QByteArray& answer) { ReadAnswer<CountResponse>(answer); },
    };
    ReadWithOneOf(readers, data, size);
    return 0;
}
