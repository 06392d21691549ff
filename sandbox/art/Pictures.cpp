/*
 * Turns a folder and a file name into a newly rendered picture. DrawPicture finds the folder's
 * function in a table and hands it the file name taken apart. That function looks its subject up
 * in the catalogue, reads the size or variant from the rest of the name, and passes a drawing to
 * Render; the artwork itself comes from the card, pack, logo, prize and banner painters. A null
 * image stands for a name that the folder does not know, but banners accept any name.
 */
#include "sandbox/art/Pictures.h"

#include "sandbox/art/Banners.h"
#include "sandbox/art/CardPainter.h"
#include "sandbox/art/Logos.h"
#include "sandbox/art/Packs.h"
#include "sandbox/art/Prizes.h"

#include <QRegularExpression>

#include <array>

namespace Vexlin::Sandbox::Art {
namespace {

constexpr double Full = 1;
constexpr double Thumbnail = 0.5;
constexpr double CardCornerRadius = 34;

/// A file's name taken apart: "card-7_head_b.jpg" is the item "card-7" with the suffix "_head_b.jpg".
struct FileName {
    // The order of the fields matters: item is cut from stem, and suffix starts where item ends.
    // The last dot ends the stem, so "a.b_s.png" gives the item "a.b" and the suffix "_s.png".
    explicit FileName(const QString& file)
        : stem(file.section('.', 0, -2)), item(stem.section('_', 0, 0)), suffix(file.mid(item.size())) {}

    QString stem;
    QString item;
    QString suffix;
};

enum class CardView { Front, Back, Background, Subject, Frame };

struct CardFile {
    const char* suffix;
    CardView view;
    double scale;
    // True rounds the corners by CardCornerRadius and leaves them clear; false keeps the sheet
    // square.
    bool dieCut = false;
};

// Suffixes are compared whole, extension included: "_mbg.jpg" and "_mbg.png" show the same view
// with different corners. A suffix without a row gives a null image.
constexpr std::array CardFiles{
    CardFile{"_lg.jpg", CardView::Front, Full},
    CardFile{"_head.jpg", CardView::Front, Thumbnail},
    CardFile{"_lg_b.jpg", CardView::Back, Full},
    CardFile{"_head_b.jpg", CardView::Back, Thumbnail},
    CardFile{"_fdc.png", CardView::Front, Full, true},
    CardFile{"_fdc_s.png", CardView::Front, Thumbnail, true},
    CardFile{"_bdc.png", CardView::Back, Full, true},
    CardFile{"_bdc_s.png", CardView::Back, Thumbnail, true},
    CardFile{"_mbg.jpg", CardView::Background, Full},
    CardFile{"_mbg.png", CardView::Background, Full, true},
    CardFile{"_mfg.png", CardView::Subject, Full},
    CardFile{"_mf.png", CardView::Frame, Full, true},
};

/// A tilt card flips between pictures instead of stacking them, so each of its layers is a whole front.
void DrawView(QPainter& painter, const CardPainter& card, CardView view, bool tilts) {
    // The flag changes just the three layer views, which become fronts drawn with -1, 0 and 1.
    switch (view) {
    case CardView::Front:
        return card.DrawFront(painter);
    case CardView::Back:
        return card.DrawBack(painter);
    case CardView::Background:
        return tilts ? card.DrawFront(painter, -1) : card.DrawBackground(painter);
    case CardView::Subject:
        return tilts ? card.DrawFront(painter, 0) : card.DrawSubject(painter);
    case CardView::Frame:
        return tilts ? card.DrawFront(painter, 1) : card.DrawFrame(painter);
    }
}

QImage CardPicture(const Catalogue& catalogue, const FileName& name) {
    const Card* card = catalogue.cards.Find(name.item);
    const auto file =
        std::ranges::find_if(CardFiles, [&](const CardFile& row) { return name.suffix == row.suffix; });
    if (!card || file == CardFiles.end()) {
        return {};
    }
    const bool tilts = catalogue.designs.At(card->frontDesignId).key == Design::TiltKey;
    return Render(CardSize, file->scale, [&](QPainter& painter) {
        Inside(painter, Box({{}, CardSize}, file->dieCut ? CardCornerRadius : 0),
               [&](QPainter& sheet) { DrawView(sheet, CardPainter(catalogue, *card), file->view, tilts); });
    });
}

/// White where an effect shows: on a card's background, or (by suffix) on its subject or its frame.
QImage MaskPicture(const Catalogue& catalogue, const FileName& name) {
    const Card* card = catalogue.cards.Find(name.item);
    // The position in the list is the number of the lit layer: 0 background, 1 subject, 2 frame.
    // Another suffix gives -1 and a null image.
    const qsizetype lit = QStringList{".jpg", "_subject.jpg", "_frame.jpg"}.indexOf(name.suffix);
    if (!card || lit < 0) {
        return {};
    }
    const auto shade = [&](int layer) { return layer == lit ? Qt::white : Qt::black; };
    const CardPainter layers(catalogue, *card);
    return Render(CardSize, Thumbnail, [&](QPainter& painter) {
        // The dark layers are painted too, from back to front, so that a front layer blacks out
        // what it covers. For "card-7_subject.jpg" the ground is black, the subject white, and the
        // frame black on top.
        painter.fillRect(QRectF({}, CardSize), shade(0));
        AsSilhouette(painter, shade(1), [&](QPainter& sheet) { layers.DrawSubject(sheet); });
        AsSilhouette(painter, shade(2), [&](QPainter& sheet) { layers.DrawFrame(sheet); });
    });
}

// Moves the origin to the middle of a square image, so a logo is laid out around (0, 0) and has
// LogoSize / 2 on each side.
QImage RenderLogo(double scale, const Drawing& draw) {
    return Render({LogoSize, LogoSize}, scale,
                  [&](QPainter& painter) { Place(painter, {LogoSize / 2, LogoSize / 2}, 1, draw); });
}

/// A crest has its own dark outline, so the same one serves on light and dark grounds.
QImage TeamPicture(const Catalogue& catalogue, const FileName& name) {
    // Group 1 marks the small size and group 2 is the team's id; "lightbg-" is matched but not
    // used. "logo-color-lightbg-small-t9.png" is team "t9" at scale 0.5, and without "small-" it
    // is drawn at 2.
    const auto match = QRegularExpression("^logo-color-(?:lightbg-)?(small-)?(.+)$").match(name.item);
    const Team* team = catalogue.teams.Find(match.captured(2));
    if (!team || name.suffix != ".png") {
        return {};
    }
    return RenderLogo(match.hasCaptured(1) ? Thumbnail : 2,
                      [&](QPainter& painter) { DrawCrest(painter, *team); });
}

QImage LeaguePicture(const Catalogue& catalogue, const FileName& name) {
    for (const League& league : catalogue.leagues) {
        if (name.item == "logo-color-" + league.shortName && name.suffix == ".png") {
            return RenderLogo(Full, [&](QPainter& painter) { DrawLeagueLogo(painter, league); });
        }
    }
    return {};
}

/// Primary badges are for dark grounds, secondary ones for light.
template <bool IsPrimary>
QImage DesignationPicture(const Catalogue& catalogue, const FileName& name) {
    // The template yields two functions with the plain signature that the table in DrawPicture
    // needs.
    const Designation* designation = catalogue.designations.Find(name.item);
    if (!designation || name.suffix != ".png") {
        return {};
    }
    return RenderLogo(Full, [&](QPainter& painter) {
        DrawDesignationBadge(painter, *designation, IsPrimary ? White : Ink);
    });
}

QImage PackPicture(const Catalogue& catalogue, const FileName& name) {
    const Pack* pack = catalogue.packs.Find(name.item);
    if (!pack) {
        return {};
    }
    if (name.suffix == ".jpg") {
        // The picture of the pack's opening is the face of the pack that is torn open: its wrapper, on a
        // ground of its colour, as wide as the face is for its height.
        const QSizeF face(PackSize.height() * PackFaceAspect, PackSize.height());
        return Render(face, Full, [&](QPainter& painter) {
            painter.fillRect(QRectF({}, face), Darken(pack->color, 0.6));
            // Centres the pack by half the difference in width: a face of 300 and a pack of 200
            // would shift it by 50. The ground has to be filled before the shift, or it would move
            // as well.
            painter.translate((face.width() - PackSize.width()) / 2, 0);
            DrawPack(painter, catalogue, *pack);
        });
    }
    if (name.suffix != ".png" && name.suffix != "_s.png") {
        return {};
    }
    return Render(PackSize, name.suffix == ".png" ? Full : Thumbnail,
                  [&](QPainter& painter) { DrawPack(painter, catalogue, *pack); });
}

QImage AvatarPicture(const Catalogue& catalogue, const FileName& name) {
    const Avatar* avatar = catalogue.avatars.Find(name.item);
    if (!avatar || (name.suffix != ".png" && name.suffix != "_lg.png")) {
        return {};
    }
    // Unlike for packs, the plain ".png" is the half-size picture and "_lg.png" the full one.
    return Render(PrizeSize, name.suffix == ".png" ? Thumbnail : Full,
                  [&](QPainter& painter) { DrawAvatar(painter, catalogue, *avatar); });
}

QImage TrophyPicture(const Catalogue& catalogue, const FileName& name) {
    const auto match = QRegularExpression("^(.+)-([ls])@2x$").match(name.item);
    const Trophy* trophy = catalogue.trophies.Find(match.captured(1));
    if (!trophy || name.suffix != ".png") {
        return {};
    }
    return Render(PrizeSize, match.captured(2) == "l" ? 1.5 : Thumbnail,
                  [&](QPainter& painter) { DrawTrophy(painter, *trophy); });
}

/// The trait with this layer definition, and the level that offers it.
std::pair<const Trait*, int> FindTrait(const Catalogue& catalogue, const QString& layerDefinitionId) {
    // The first match in catalogue order wins. The pointer leads into the catalogue and must not
    // outlive it. Without a match the result is a null pointer and 0, so callers test the pointer
    // first.
    for (const CardSet& set : catalogue.sets) {
        for (const UpgradeLevel& level : set.upgradeLevels) {
            const auto trait = std::ranges::find(level.traits, layerDefinitionId, &Trait::layerDefinitionId);
            if (trait != level.traits.end()) {
                return {&*trait, level.level};
            }
        }
    }
    return {};
}

QImage SetPicture(const Catalogue& catalogue, const FileName& name) {
    // The whole stem is the id, underscores included, and the extension is not checked. A set wins
    // over a trait with the same id.
    if (const CardSet* set = catalogue.sets.Find(name.stem)) {
        return Render(SquareSize, Full, [&](QPainter& painter) { DrawSetCover(painter, catalogue, *set); });
    }
    if (const Trait* trait = FindTrait(catalogue, name.stem).first) {
        return RenderLogo(Thumbnail, [&](QPainter& painter) { DrawTraitGem(painter, *trait); });
    }
    return {};
}

QImage EffectPicture(const Catalogue& catalogue, const FileName& name) {
    // The order of these tests matters, since the clouds at the end accept any name. A known card
    // with an unknown mask suffix still ends in a null image, not in clouds.
    if (const auto [trait, level] = FindTrait(catalogue, name.stem); trait) {
        return Render(CardSize, Full, [&](QPainter& painter) { DrawTraitLayer(painter, *trait, level); });
    }
    if (name.stem == "sparkle") {
        return RenderLogo(Thumbnail, [](QPainter& painter) { Sparkle(painter, {}, LogoSize / 2); });
    }
    if (catalogue.cards.Find(name.item)) {
        return MaskPicture(catalogue, name);
    }
    return Render(SquareSize, Thumbnail, [&](QPainter& painter) { DrawClouds(painter, name.stem); });
}

/// Any name has a banner; with "_t" or "_s" at its end, the same one as a small square.
QImage BannerPicture(const Catalogue& catalogue, const FileName& name) {
    // Both endings have two characters, which chopped(2) relies on: "autumn_t.jpg" is drawn from
    // the name "autumn".
    const bool isThumbnail = name.stem.endsWith("_t") || name.stem.endsWith("_s");
    const QSizeF size = isThumbnail ? SquareSize : BannerSize;
    return Render(size, isThumbnail ? Thumbnail : Full, [&](QPainter& painter) {
        DrawBanner(painter, size, catalogue, isThumbnail ? name.stem.chopped(2) : name.stem);
    });
}

QImage ProductPicture(const Catalogue& catalogue, const FileName& name) {
    if (catalogue.packs.Find(name.item)) {
        return PackPicture(catalogue, name);
    }
    // "coins-3_s.png" asks for 3 stacks at half scale. Text that is not a number counts as 0,
    // which DrawCoins raises to one stack.
    if (name.item.startsWith("coins-")) {
        return Render(PrizeSize, name.suffix.startsWith("_s") ? Thumbnail : Full,
                      [&](QPainter& painter) { DrawCoins(painter, name.item.section('-', 1).toInt()); });
    }
    if (name.item.startsWith("gems-")) {
        // One stone for each hundred gems, up to a handful.
        const int stones = 1 + name.item.section('-', 1).toInt() / 100;
        return Render(PrizeSize, name.suffix.startsWith("_s") ? Thumbnail : Full,
                      [&](QPainter& painter) { DrawGems(painter, stones); });
    }
    return BannerPicture(catalogue, name);
}

} // namespace

QImage DrawPicture(const Catalogue& catalogue, const QString& folder, const QString& file) {
    // Built on the first call and then reused. Folders must match exactly, so a nested one such as
    // "vfx/options/override" has its own row.
    static const QHash<QString, QImage (*)(const Catalogue&, const FileName&)> folders{
        {"players", CardPicture},
        {"team", TeamPicture},
        {"league", LeaguePicture},
        {"designations/primary", DesignationPicture<true>},
        {"designations/secondary", DesignationPicture<false>},
        {"packs", PackPicture},
        {"avatars", AvatarPicture},
        {"awards", TrophyPicture},
        {"sets", SetPicture},
        {"store/products", ProductPicture},
        {"news", BannerPicture},
        {"campaigns", BannerPicture},
        {"progressions", BannerPicture},
        {"collectibles/vfx/mask", MaskPicture},
        {"vfx/image_sampler", EffectPicture},
        {"vfx/options", EffectPicture},
        {"vfx/options/override", EffectPicture},
    };
    // A folder without a row gives a null function pointer, hence the test before the call.
    const auto draw = folders.value(folder);
    return draw ? draw(catalogue, FileName(file)) : QImage();
}

} // namespace Vexlin::Sandbox::Art
