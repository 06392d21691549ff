/*
 * Describes one item to share, built by the constructor for its kind: a card, an avatar or a
 * trophy. That constructor sets Type to match the pointers it fills, so the two agree from the
 * start, and the pointers of the other kinds stay null. The share manager reads the platform and
 * the card's id from it, and the renderer receives the whole object.
 */
#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "features/customization/data/CustomizationDefinition.h"
#include "features/trophies/business/TrophyModel.h"

#include <memory>

namespace Vexlin::Trophies {
// A declaration is enough for the shared_ptr below, which fixes its deleter when it is created;
// code that looks inside needs the full type.
class TrophyCreationData;
} // namespace Vexlin::Trophies

namespace Vexlin::Sharing {

enum class SocialShareType { COLLECTIBLE = 0, AVATAR = 1, TROPHY = 2 };
enum class SocialSharePlatform { FACEBOOK = 0, TWITTER = 1, INSTAGRAM = 2, OTHER = 3 };

/// What is shared, to which app, and whose it is. Only the fields of its type are set.
struct SocialShareData {
    SocialShareData(std::shared_ptr<Collectibles::CollectibleModel> collectibleModel, QString video,
                    SocialSharePlatform platform, QString ownerID)
        : CollectibleModel(std::move(collectibleModel)), Video(std::move(video)),
          Type(SocialShareType::COLLECTIBLE), Platform(platform), OwnerID(std::move(ownerID)) {}
    SocialShareData(Customization::AvatarDefinitionPtr avatarData, SocialSharePlatform platform,
                    QString ownerID)
        : AvatarData(std::move(avatarData)), Type(SocialShareType::AVATAR), Platform(platform),
          OwnerID(std::move(ownerID)) {}
    SocialShareData(Trophies::TrophyModelPtr trophyModel,
                    std::shared_ptr<Trophies::TrophyCreationData> creationData, SocialSharePlatform platform,
                    QString ownerID)
        : TrophyModel(std::move(trophyModel)), TrophyData(std::move(creationData)),
          Type(SocialShareType::TROPHY), Platform(platform), OwnerID(std::move(ownerID)) {}

    /// The same item, for another app.
    SocialShareData For(SocialSharePlatform platform) const {
        // Copies the shared pointers, not the models behind them, so both objects refer to the
        // same item. This object keeps its own platform.
        SocialShareData copy = *this;
        copy.Platform = platform;
        return copy;
    }

    // Null for avatars and trophies, so check it before reading an id.
    std::shared_ptr<Collectibles::CollectibleModel> CollectibleModel;
    QString Video;
    Customization::AvatarDefinitionPtr AvatarData;
    Trophies::TrophyModelPtr TrophyModel;
    std::shared_ptr<Trophies::TrophyCreationData> TrophyData;
    SocialShareType Type;
    SocialSharePlatform Platform;
    /// The profile whose item it is; empty when nobody knows.
    QString OwnerID;
};

} // namespace Vexlin::Sharing
