/*
 * Draws the sandbox's pictures and videos from a catalogue by their request paths and checks type,
 * size, transparency and repeatability. Picture is the way in for the image tests: it draws,
 * checks the content type and decodes. The contact sheets go through it too, and are saved to be
 * judged by eye, so they assert little beyond each picture being drawn. Card ids are looked up by
 * variant and position, as they depend on the catalogue in use.
 */
#include "sandbox/art/Art.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <future>

namespace Vexlin::Sandbox {
namespace {

class ArtTest : public testing::Test {
protected:
    // A path that yields nothing becomes an empty asset, which fails the type check and gives a
    // null image, so callers carry on rather than throw. Endings other than .png are expected to
    // be JPEG.
    QImage Picture(const QString& path) const {
        const Asset asset = DrawAsset(catalogue, "images/" + path).value_or(Asset{});
        const bool isPng = path.endsWith(".png");
        EXPECT_EQ(asset.contentType, isPng ? "image/png" : "image/jpeg") << qPrintable(path);
        return QImage::fromData(asset.bytes, isPng ? "png" : "jpeg");
    }

    // Positions count from zero among the cards of that variant, in catalogue order. One past the
    // end gives an empty id, and so a path that names no card.
    QString CardId(const QString& variantId, int position) const {
        QStringList ids;
        for (const Card& card : catalogue.cards) {
            if (card.variantId == variantId) {
                ids.append(card.id);
            }
        }
        return ids.value(position);
    }

    /// Lays the pictures out in rows and saves them among the screenshots, to be looked at.
    void SaveSheet(const QString& name, const QStringList& paths, int columns, QSize cell) const {
        constexpr int Gap = 20;
        const QSize pitch = cell + QSize(Gap, Gap);
        // Rounds up, so that a last row that is not full still gets its space: 10 pictures in 8
        // columns give (10 + 7) / 8 = 2 rows.
        const int rows = static_cast<int>((paths.size() + columns - 1) / columns);
        // The added gap closes the right and bottom edges. Eight columns of 230 pixel cells make 8
        // * 250 + 20 = 2020 pixels.
        QImage sheet(columns * pitch.width() + Gap, rows * pitch.height() + Gap, QImage::Format_RGB32);
        sheet.fill(0x12151F);
        QPainter painter(&sheet);
        for (int index = 0; index < paths.size(); ++index) {
            const QImage picture =
                Picture(paths[index]).scaled(cell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            EXPECT_FALSE(picture.isNull()) << qPrintable(paths[index]);
            // With 8 columns and cells of 230 by 320, index 9 falls in column 1 of row 1, at 20 +
            // 250 = 270 and 20 + 340 = 360.
            const QRect slot({Gap + index % columns * pitch.width(), Gap + index / columns * pitch.height()},
                             cell);
            // Scaling keeps the proportions, so a picture may be smaller than its slot and is
            // centred in it.
            painter.drawImage(slot.center() - picture.rect().center(), picture);
        }
        const QDir folder(VEXLIN_BUILD_DIR "/screenshots");
        EXPECT_TRUE(folder.mkpath(".") && sheet.save(folder.filePath(name + ".png")));
    }

    // Not const, as the edition sheets replace it with their own edition's catalogue.
    Catalogue catalogue = BuildCatalogue();
};

// One sheet for each edition, whose cards and packs are drawn in its own brand's design. Each edition
// is a test of its own, so that the sheets are drawn side by side.
class EditionSheet : public ArtTest, public testing::WithParamInterface<QString> {};

TEST_P(EditionSheet, ContactSheetOfCardsAndPacks) {
    const QList<std::pair<QString, int>> cards{
        {"premier-wave-1-base", 0},      {"premier-wave-1-silver", 1}, {"premier-wave-1-sapphire", 5},
        {"premier-wave-1-ruby", 6},      {"premier-wave-1-gold", 3},   {"premier-wave-1-prism", 4},
        {"premier-wave-2-base", 7},      {"premier-wave-2-base", 2},   {"skyline-wave-1-base", 7},
        {"skyline-wave-1-gold", 10},     {"velocity-wave-1-base", 5},  {"velocity-wave-1-prism", 9},
        {"matchday-wave-1-base", 2},     {"matchday-wave-1-ruby", 7},  {"ascension-wave-1-base", 0},
        {"ascension-wave-1-radiant", 4}, {"crests-wave-1-base", 1},    {"crests-wave-1-sapphire", 10},
        {"crests-wave-1-prism", 3},      {"legacy-wave-1-base", 4},    {"legacy-wave-1-silver", 9},
        {"honours-wave-1-gold", 0},      {"horizon-wave-1-base", 5},
    };
    const QString edition = GetParam();
    // Has to come before the ids are looked up, since those are taken from this catalogue. The
    // pairs above are the same for each edition, so each must have these variants with enough
    // cards.
    catalogue = BuildCatalogue(edition);
    QStringList paths;
    for (const auto& [variantId, position] : cards) {
        paths.append("players/" + CardId(variantId, position) + "_fdc.png");
    }
    // The back of a card whose front is also on the sheet. It is the 24th picture and fills the
    // third row, so the packs begin on a row of their own.
    paths.append("players/" + CardId("premier-wave-1-gold", 3) + "_bdc.png");
    for (const Pack& pack : catalogue.packs) {
        paths.append("packs/" + pack.id + ".png");
    }
    SaveSheet("contact-sheet-" + edition, paths, 8, {230, 320});
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionSheet,
                         testing::ValuesIn(EditionNames().begin(), EditionNames().end()),
                         [](const testing::TestParamInfo<QString>& info) {
                             // Becomes part of the test's name, so an edition's name may hold only
                             // letters, digits and underscores and must be unique.
                             return info.param.toStdString();
                         });

TEST_F(ArtTest, ContactSheetOfEverythingElse) {
    QStringList paths{"league/logo-color-mrl.png",
                      "designations/primary/forward.png",
                      "sets/premier.png",
                      "sets/horizon.png",
                      "sets/layer-frost.png",
                      "store/products/coins-1.png",
                      "store/products/coins-6.png",
                      "store/products/pack-elite_s.png",
                      "packs/pack-premier.jpg",
                      "news/derby.jpg",
                      "news/derby_t.jpg",
                      "campaigns/spring.png",
                      "progressions/season.png",
                      "collectibles/vfx/mask/card-8.jpg",
                      "collectibles/vfx/mask/card-8_subject.jpg",
                      "vfx/image_sampler/smoke.jpg",
                      "vfx/options/layer-blaze.png",
                      "vfx/options/override/sparkle.png",
                      "players/card-8_mbg.jpg",
                      "players/card-8_mfg.png",
                      "players/card-8_mf.png"};
    for (const Avatar& avatar : catalogue.avatars) {
        paths.append("avatars/" + avatar.id + ".png");
    }
    for (const Trophy& trophy : catalogue.trophies) {
        paths.append("awards/" + trophy.id + "-s@2x.png");
    }
    SaveSheet("contact-sheet-extras", paths, 9, {200, 200});
}

TEST_F(ArtTest, EachSuffixHasItsSizeAndOnlyCutOutsHaveClearCorners) {
    const QSize large(736, 1024);
    // Half of each side, 368 by 512, which is also the size of the video loop tested below.
    const QSize small = large / 2;
    const QList<std::pair<QString, QSize>> files{
        {"players/card-8_lg.jpg", large},          {"players/card-8_head.jpg", small},
        {"players/card-8_lg_b.jpg", large},        {"players/card-8_head_b.jpg", small},
        {"players/card-8_fdc.png", large},         {"players/card-8_fdc_s.png", small},
        {"players/card-8_bdc.png", large},         {"players/card-8_bdc_s.png", small},
        {"players/card-8_mbg.jpg", large},         {"players/card-8_mbg.png", large},
        {"players/card-8_mfg.png", large},         {"players/card-8_mf.png", large},
        {"packs/pack-elite_s.png", {320, 512}},    {"awards/trophy-champion-l@2x.png", {768, 768}},
        {"team/logo-color-tides.png", {512, 512}}, {"team/logo-color-lightbg-small-tides.png", {128, 128}},
    };
    for (const auto& [path, size] : files) {
        const QImage picture = Picture(path);
        // Stops the test here on a mismatch, so that no pixel is read from a null picture.
        ASSERT_EQ(picture.size(), size) << qPrintable(path);
        // JPEG has no transparency, so its corner always reads as 255; a PNG must be clear there.
        EXPECT_EQ(picture.pixelColor(0, 0).alpha(), path.endsWith(".png") ? 0 : 255) << qPrintable(path);
    }
}

TEST_F(ArtTest, WhatTheCatalogueLacksIsNotFound) {
    // Covers incomplete paths, an unknown card, an ending that the suffix does not come in, a path
    // that climbs out with two dots, a missing team name, and a video of a card that has none.
    for (const char* path :
         {"", "images", "images/players/", "images/players/card-0_lg.jpg", "images/players/card-8_lg.png",
          "images/players/../packs/pack-elite.png", "images/team/logo-color-.png", "images/news/derby.gif",
          "videos/players/card-8_sd.mp4"}) {
        EXPECT_FALSE(DrawAsset(catalogue, path)) << path;
    }
}

TEST_F(ArtTest, APathGivesTheSameBytesOnAnyThread) {
    // The three calls may overlap and share one catalogue, so drawing must not depend on state
    // that another thread changes. A missing asset throws from value, and on the other threads
    // that surfaces in get.
    const auto draw = [&] { return DrawAsset(catalogue, "images/players/card-130_head.jpg").value().bytes; };
    auto first = std::async(std::launch::async, draw);
    auto second = std::async(std::launch::async, draw);
    const QByteArray here = draw();
    EXPECT_TRUE(first.get() == here && second.get() == here);
}

TEST_F(ArtTest, AVideoCardHasAnH264Loop) {
    const Asset video =
        DrawAsset(catalogue, "videos/players/" + CardId("matchday-wave-1-gold", 0) + "_sd.mp4").value();
    EXPECT_EQ(video.contentType, "video/mp4");

    QTemporaryFile file;
    // Flushed because another process reads the file by its name; the object must also stay alive
    // until then, as it removes the file when destroyed.
    ASSERT_TRUE(file.open() && file.write(video.bytes) > 0 && file.flush());
    QProcess probe;
    probe.start("ffprobe",
                {"-show_entries", "stream=codec_name,width,height,nb_frames", "-of", "csv", file.fileName()});
    // Fails as well when ffprobe cannot be started, so the tool must be installed where the tests
    // run.
    ASSERT_TRUE(probe.waitForFinished());
    // Codec, width, height and number of frames, after the section name that ffprobe puts first.
    EXPECT_EQ(probe.readAllStandardOutput().trimmed().toStdString(), "stream,h264,368,512,48");
}

} // namespace
} // namespace Vexlin::Sandbox
