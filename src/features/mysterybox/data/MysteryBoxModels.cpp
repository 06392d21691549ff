/*
 * Turns the mystery box answers into the models that the screens read. The two claimable times are
 * parsed from text when first asked for, while the detail tree is built whole in the constructors:
 * summaries build their waves, and waves build their variants. The nested models copy what they
 * need, so they do not point back into the records.
 */
#include "features/mysterybox/data/MysteryBoxModels.h"

namespace Vexlin::MysteryBox {

DateTime MysteryBoxInfoModel::NextClaimableTime() {
    // MinValue doubles as the mark for "not parsed yet". A time set through SetNextClaimableTime
    // is therefore returned without reading the text, unless it is MinValue itself, which leads
    // back to the answer's text.
    if (nextClaimableTime.IsMinValue()) {
        nextClaimableTime = DateTime::ParseOrMin(data.NextClaimableTime);
    }
    return nextClaimableTime;
}

std::shared_ptr<Redemption::RedemptionResponse> MysteryBoxClaimModel::RedemptionResponse() const {
    if (!data.redemptionResponse) {
        return nullptr;
    }
    return std::make_shared<Redemption::RedemptionResponse>(data.redemptionResponse);
}

DateTime MysteryBoxClaimModel::NextClaimableTime() {
    if (nextClaimableTime.IsMinValue()) {
        nextClaimableTime = DateTime::ParseOrMin(data.NextClaimableTime);
    }
    return nextClaimableTime;
}

MysteryBoxDetailWavesModel::MysteryBoxDetailWavesModel(const MysteryBoxDetailWavesData& data)
    : WaveID(data.waveId), WaveName(data.waveName) {
    // The list from value_or is a temporary that the range-for keeps alive until the loop ends, so
    // the references into it hold.
    for (const MysteryBoxDetailVariantsData& variant :
         data.variants.value_or(QList<MysteryBoxDetailVariantsData>())) {
        Variants.append(MysteryBoxDetailVariantsModel(variant));
    }
}

MysteryBoxDetailSummaryModel::MysteryBoxDetailSummaryModel(const MysteryBoxDetailSummariesData& data)
    : SetID(data.setId), SetName(data.setName), SetImage(data.setImage), SetDescription(data.setDescription) {
    for (const MysteryBoxDetailWavesData& wave : data.waves.value_or(QList<MysteryBoxDetailWavesData>())) {
        Waves.append(MysteryBoxDetailWavesModel(wave));
    }
}

MysteryBoxDetailModel::MysteryBoxDetailModel(std::optional<MysteryBoxDetailData> record)
    : data(std::move(record)) {
    // This tests the member, not the moved-from record. Without a record the summaries stay empty
    // and ID and Description return empty strings.
    if (!data) {
        return;
    }
    for (const MysteryBoxDetailSummariesData& summary :
         data->summaries.value_or(QList<MysteryBoxDetailSummariesData>())) {
        summaries.append(MysteryBoxDetailSummaryModel(summary));
    }
}

} // namespace Vexlin::MysteryBox
