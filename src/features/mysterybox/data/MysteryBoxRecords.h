/*
 * Describes the answers of the mystery box endpoints as plain records, each FIELD pairing a member
 * with its name in the answer. MysteryBoxService receives the two Response records and
 * MysteryBoxDetailData, and the models wrap or copy them. Times stay text here and are parsed by
 * the models. The detail records nest as summaries, waves and variants.
 */
#pragma once

#include "features/redemption/data/RedemptionResponseData.h"

namespace Vexlin::MysteryBox {

struct MysteryBoxInfoResponse {
    RECORD(MysteryBoxInfoResponse);
    FIELD(QString, NextClaimableTime, "next_claimable_time");
};

// The time names when the following box can be claimed, so one claim also tells the screens and
// notifications what to wait for.
struct MysteryBoxClaimResponse {
    RECORD(MysteryBoxClaimResponse);
    FIELD(QString, containerType, "container_type");
    FIELD(QString, NextClaimableTime, "next_claimable_time");
    // May be null; MysteryBoxClaimModel checks it before making a wrapper.
    FIELD(Redemption::RedemptionResponseDataPtr, redemptionResponse, "redemption_response");
};

/// Declared with the answers; no request reads them.
struct MysteryBoxInfoData {
    RECORD(MysteryBoxInfoData);
    FIELD(QString, NextClaimableTime, "next_claimable_time");
};

struct MysteryBoxClaimData {
    RECORD(MysteryBoxClaimData);
    FIELD(QString, containerType, "container_type");
    FIELD(Redemption::RedemptionResponseDataPtr, redemptionResponse, "redemption_response");
    FIELD(QString, NextClaimableTime, "next_claimable_time");
};

struct MysteryBoxDetailVariantsData {
    RECORD(MysteryBoxDetailVariantsData);
    FIELD(QString, variantId, "variant_id");
    FIELD(QString, variantName, "variant_name");
    /// Cards in the variant.
    FIELD(int, maxCardCount, "max_card_count");
    /// Of those, the cards the user owns.
    FIELD(int, ownedCollectibles, "owned_collectibles");
};

struct MysteryBoxDetailWavesData {
    RECORD(MysteryBoxDetailWavesData);
    FIELD(QString, waveId, "wave_id");
    FIELD(QString, waveName, "wave_name");
    // Optional, so that a missing list can be told from an empty one; the wave model treats both
    // as no variants.
    FIELD(std::optional<QList<MysteryBoxDetailVariantsData>>, variants, "variants");
};

struct MysteryBoxDetailSummariesData {
    RECORD(MysteryBoxDetailSummariesData);
    FIELD(QString, setId, "set_id");
    FIELD(QString, setName, "set_name");
    FIELD(QString, setImage, "set_image");
    FIELD(QString, setDescription, "set_description");
    // Read by MysteryBoxDetailSummaryModel, which takes a missing list as no waves.
    FIELD(std::optional<QList<MysteryBoxDetailWavesData>>, waves, "waves");
};

/// What the next box can hold: a summary per card set.
struct MysteryBoxDetailData {
    RECORD(MysteryBoxDetailData);
    FIELD(QString, id, "id");
    FIELD(QString, description, "description");
    FIELD(std::optional<QList<MysteryBoxDetailSummariesData>>, summaries, "summaries");
};

} // namespace Vexlin::MysteryBox
