/*
 * Builds each address by joining a folder address, the server's name and a fixed suffix that picks
 * the size or format. The getters end in FileUrl, which turns a missing folder or an empty name
 * into a null string, so a caller has one result to test for both. Folder addresses are asked of
 * GameConfig on every call and nothing is kept here, so a change of configuration shows in the
 * next address built.
 */
#include "core/config/URLs.h"

#include "core/config/GameConfig.h"

#include <QStringTokenizer>

namespace Vexlin {

namespace {

// Nothing is put between the parts, so the folder must bring its own trailing slash.
QString FileUrl(const QString& folder, const QString& name, const char* suffix = "") {
    return folder.isNull() || name.isEmpty() ? QString() : folder + name + suffix;
}

/// The server sends "0" for a logo or a video that does not exist.
bool IsUnset(const QString& name) {
    return name.isEmpty() || name == "0";
}

// Gives "shoe" a ".png" and leaves "shoe.jpg" as it is. The match is case-sensitive.
const char* MissingExtension(const QString& name) {
    return name.endsWith(".png") || name.endsWith(".jpg") ? "" : ".png";
}

} // namespace

bool URLs::IsSafeName(const QString& name) {
    // Read in place: every picture of every card built asks.
    for (const QStringView part : QStringTokenizer(name, u'/')) {
        // Whole segments are compared, so "a/../b" fails while "a..b" passes.
        if (part == u"..") {
            return false;
        }
    }
    return true;
}

QString URLs::GetGroupImageUrl(const QString& name) {
    // The test has to come before the prefix is added: "logo-color-" plus an empty name is no
    // longer empty, and FileUrl would build an address from it.
    return IsUnset(name) ? QString() : FileUrl(TEAM_IMAGE_URL(), "logo-color-" + name, ".png");
}

QString URLs::GetPlayerVideoUrl(const QString& name) {
    return IsUnset(name) ? QString() : GetVideoUrl(name + "_sd.mp4");
}

QString URLs::GetVideoUrl(const QString& name) {
    // No suffix is added, so the name must bring its own extension, as "7_sd.mp4" from
    // GetPlayerVideoUrl does.
    return FileUrl(Folder("videos/players"), name);
}

QString URLs::GetNewsVideoUrl(const QString& name) {
    return FileUrl(Folder("videos/news"), name);
}

QString URLs::GetNewsImageUrl(const QString& name) {
    return FileUrl(Folder("images/news"), name);
}

QString URLs::GetNewsImageSqrUrl(const QString& name) {
    return FileUrl(Folder("images/news"), name, ".jpg");
}

QString URLs::GetNewsThumbnailImageSqrUrl(const QString& name) {
    return FileUrl(Folder("images/news"), name, "_t.jpg");
}

QString URLs::GetCampaignsImageUrl(const QString& name) {
    return FileUrl(Folder("images/campaigns"), name);
}

QString URLs::GetProgressionsImageUrl(const QString& name) {
    return FileUrl(Folder("images/progressions"), name);
}

QString URLs::GetFullSizePackImageUrl(const QString& name) {
    return FileUrl(PACK_IMAGE_URL(), name, ".png");
}

QString URLs::GetThumbnailPackImageUrl(const QString& name) {
    return FileUrl(PACK_IMAGE_URL(), name, "_s.png");
}

QString URLs::GetOpeningCelebrationImageUrl(const QString& name) {
    return FileUrl(PACK_IMAGE_URL(), name, ".jpg");
}

QString URLs::GetFullSizeTrophyImageUrl(const QString& name) {
    return FileUrl(Folder("images/awards"), name, "-l@2x.png");
}

QString URLs::GetThumbnailTrophyImageUrl(const QString& name) {
    return FileUrl(Folder("images/awards"), name, "-s@2x.png");
}

QString URLs::GetStoreProductImageUrl(const QString& name) {
    return FileUrl(Folder("images/store/products"), name, MissingExtension(name));
}

QString URLs::GetStoreProductHeaderImageUrl(const QString& name) {
    return GetStoreProductImageUrl(name);
}

QString URLs::GetFullSizeStorePackImageUrl(const QString& name) {
    return GetStoreProductImageUrl(name);
}

QString URLs::GetThumbnailStorePackImageUrl(const QString& name) {
    // Adding "_s" first keeps it ahead of the extension: "gold" becomes "gold_s", then
    // "gold_s.png". The empty name is caught here because "_s" alone would pass FileUrl's test.
    return name.isEmpty() ? QString() : GetStoreProductImageUrl(name + "_s");
}

QString URLs::GetSetCollectionImageUrl(const QString& name) {
    return FileUrl(Folder("images/sets"), name, MissingExtension(name));
}

QString URLs::GetProfileAvatarImageUrl(const QString& name) {
    return FileUrl(Folder("images/avatars"), name, ".png");
}

QString URLs::GetCollectibleVfxMaskUrl(const QString& name) {
    return FileUrl(Folder("images/collectibles/vfx/mask"), name, ".jpg");
}

QString URLs::GetVfxDefinitionImageSamplerUrl(const QString& name) {
    return FileUrl(VFXOPTION_IMAGESAMPLER_URL(), name, ".jpg");
}

QString URLs::Folder(const char* path) {
    return GameConfig::URLForS3WithEndPoint(path);
}

} // namespace Vexlin
