#pragma once

#include "engine/text/DateTime.h"
#include "features/mysterybox/data/MysteryBoxRecords.h"

#include <memory>

namespace Vexlin::MysteryBox {

/// When the next box can be claimed.
class MysteryBoxInfoModel {
public:
    explicit MysteryBoxInfoModel(MysteryBoxInfoResponse data) : data(std::move(data)) {}

    /// Read from the answer the first time, and kept.
    DateTime NextClaimableTime();
    void SetNextClaimableTime(DateTime time) { nextClaimableTime = time; }

private:
    MysteryBoxInfoResponse data;
    DateTime nextClaimableTime = DateTime::MinValue();
};

/// A claimed box: what it granted and when the next one comes.
class MysteryBoxClaimModel {
public:
    explicit MysteryBoxClaimModel(MysteryBoxClaimResponse data) : data(std::move(data)) {}

    const QString& ContainerType() const { return data.containerType; }
    /// A new wrapper on every read; none when the answer has no claim.
    std::shared_ptr<Redemption::RedemptionResponse> RedemptionResponse() const;
    DateTime NextClaimableTime();

private:
    MysteryBoxClaimResponse data;
    DateTime nextClaimableTime = DateTime::MinValue();
};

struct MysteryBoxDetailVariantsModel {
    explicit MysteryBoxDetailVariantsModel(const MysteryBoxDetailVariantsData& data)
        : VariantID(data.variantId), VariantName(data.variantName), MaxCardCount(data.maxCardCount),
          OwnedCollectibles(data.ownedCollectibles) {}

    QString VariantID;
    QString VariantName;
    int MaxCardCount = 0;
    int OwnedCollectibles = 0;
};

struct MysteryBoxDetailWavesModel {
    explicit MysteryBoxDetailWavesModel(const MysteryBoxDetailWavesData& data);

    QString WaveID;
    QString WaveName;
    QList<MysteryBoxDetailVariantsModel> Variants;
};

struct MysteryBoxDetailSummaryModel {
    explicit MysteryBoxDetailSummaryModel(const MysteryBoxDetailSummariesData& data);

    QString SetID;
    QString SetName;
    QString SetImage;
    QString SetDescription;
    QList<MysteryBoxDetailWavesModel> Waves;
};

/// What the next box can hold. A list missing from the answer, at any level, is empty.
class MysteryBoxDetailModel {
public:
    explicit MysteryBoxDetailModel(std::optional<MysteryBoxDetailData> data);

    QString ID() const { return data ? data->id : QString(); }
    QString Description() const { return data ? data->description : QString(); }
    const QList<MysteryBoxDetailSummaryModel>& Summaries() const { return summaries; }

private:
    std::optional<MysteryBoxDetailData> data;
    QList<MysteryBoxDetailSummaryModel> summaries;
};

using MysteryBoxDetailModelPtr = std::shared_ptr<MysteryBoxDetailModel>;

} // namespace Vexlin::MysteryBox
