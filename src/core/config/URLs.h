#pragma once

#include <QString>

namespace Vexlin {

/// Turns the bare names by which the server refers to images and videos into addresses on the active app's
/// asset host. An address is null when the name is empty, and while the app or the environment is unknown.
class URLs {
public:
    // What follows a card's image name, under ENTITY_IMAGE_URL.
    static constexpr auto HEAD_IMAGE = "_head.jpg";
    static constexpr auto LARGE_IMAGE = "_lg.jpg";
    static constexpr auto HEAD_BACK_IMAGE = "_head_b.jpg";
    static constexpr auto LARGE_BACK_IMAGE = "_lg_b.jpg";
    static constexpr auto DIE_CUT_FRONT = "_fdc.png";
    static constexpr auto DIE_CUT_FRONT_THUMBNAIL = "_fdc_s.png";
    static constexpr auto DIE_CUT_BACK = "_bdc.png";
    static constexpr auto DIE_CUT_BACK_THUMBNAIL = "_bdc_s.png";
    static constexpr auto BACKGROUND = "_mbg.jpg";
    static constexpr auto DIE_CUT_BACKGROUND = "_mbg.png";
    static constexpr auto DIE_CUT_MIDDLEGROUND = "_mfg.png";
    static constexpr auto DIE_CUT_FOREGROUND = "_mf.png";

    // The folders under DESIGNATION_IMAGE_URL.
    static constexpr auto DESIGNATION_IMAGE_PRIMARY = "primary/";
    static constexpr auto DESIGNATION_IMAGE_SECONDARY = "secondary/";

    // Folders, ending in a slash. They follow the active app.
    static QString ENTITY_IMAGE_URL() { return Folder("images/players"); }
    static QString TEAM_IMAGE_URL() { return Folder("images/team"); }
    static QString LEAGUE_IMAGE_URL() { return Folder("images/league"); }
    static QString DESIGNATION_IMAGE_URL() { return Folder("images/designations"); }
    static QString PACK_IMAGE_URL() { return Folder("images/packs"); }
    static QString VFXOPTION_IMAGE_URL() { return Folder("images/vfx/options"); }
    static QString VFXOPTION_OVERRRIDE_IMAGE_URL() { return Folder("images/vfx/options/override"); }
    static QString VFXOPTION_IMAGESAMPLER_URL() { return Folder("images/vfx/image_sampler"); }

    /// False for a server's name with a ".." segment, which would leave the folder it is put in. Slashes and
    /// escapes are the server's business.
    static bool IsSafeName(const QString& name);

    static QString GetGroupImageUrl(const QString& name);
    static QString GetPlayerVideoUrl(const QString& name);
    static QString GetVideoUrl(const QString& name);
    static QString GetNewsVideoUrl(const QString& name);
    static QString GetNewsImageUrl(const QString& name);
    static QString GetNewsImageSqrUrl(const QString& name);
    static QString GetNewsThumbnailImageSqrUrl(const QString& name);
    static QString GetCampaignsImageUrl(const QString& name);
    static QString GetProgressionsImageUrl(const QString& name);
    static QString GetFullSizePackImageUrl(const QString& name);
    static QString GetThumbnailPackImageUrl(const QString& name);
    static QString GetOpeningCelebrationImageUrl(const QString& name);
    static QString GetFullSizeTrophyImageUrl(const QString& name);
    static QString GetThumbnailTrophyImageUrl(const QString& name);
    static QString GetStoreProductImageUrl(const QString& name);
    static QString GetStoreProductHeaderImageUrl(const QString& name);
    static QString GetFullSizeStorePackImageUrl(const QString& name);
    static QString GetThumbnailStorePackImageUrl(const QString& name);
    static QString GetSetCollectionImageUrl(const QString& name);
    static QString GetProfileAvatarImageUrl(const QString& name);
    static QString GetCollectibleVfxMaskUrl(const QString& name);
    static QString GetVfxDefinitionImageSamplerUrl(const QString& name);

private:
    static QString Folder(const char* path);
};

} // namespace Vexlin
