#include "engine/controls/Image.h"

#include "engine/controls/InputField.h"
#include "engine/rendering/SpriteSheet.h"
#include "tests/support/engine/Pixels.h"
#include "tests/support/engine/ToolkitTest.h"

#include <QBuffer>
#include <QPainter>
#include <QQmlProperty>
#include <QSGGeometryNode>
#include <QTemporaryDir>
#include <private/qquickitem_p.h>

namespace Vexlin::Testing {
namespace {

class ImageTest : public ToolkitTest {
protected:
    /// 200 by 100: red in the top half and blue in the bottom half, with a green stripe down the left edge.
    static TexturePtr Flag() {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QPainter painter(&image);
        painter.fillRect(0, 0, 200, 50, Qt::red);
        painter.fillRect(0, 0, 20, 100, Qt::green);
        painter.end();
        return Texture::FromImage(image);
    }

    /// 128 by 128: a soft white light that falls from whole at `centre` to nothing `radius` away.
    static TexturePtr Light(QPointF centre, qreal radius) {
        QImage light(128, 128, QImage::Format_ARGB32_Premultiplied);
        light.fill(Qt::transparent);
        QPainter painter(&light);
        QRadialGradient falloff(centre, radius);
        falloff.setColorAt(0, QColor(255, 255, 255, 255));
        falloff.setColorAt(1, QColor(255, 255, 255, 0));
        painter.fillRect(light.rect(), falloff);
        painter.end();
        return Texture::FromImage(light);
    }

    /// Checks of 2, 8 and 32 pixels, one in each channel, `side` pixels square: each fades into grey at its
    /// own size, so a picture read from any level other than the one its size asks for looks plainly
    /// different.
    static QImage Checks(int side) {
        QImage checks(side, side, QImage::Format_RGB32);
        for (int y = 0; y < checks.height(); ++y) {
            for (int x = 0; x < checks.width(); ++x) {
                const auto check = [&](int size) { return ((x / size + y / size) % 2) * 255; };
                checks.setPixel(x, y, qRgb(check(2), check(8), check(32)));
            }
        }
        return checks;
    }

    /// The largest difference in a channel between the screen's pixels in `inside` and those `offset` from
    /// them, and where it lies.
    static std::pair<int, QString> WorstDifference(const QImage& screen, const QRect& inside, QPoint offset) {
        int worst = 0;
        QString where;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor flat(screen.pixel(x, y));
                const QColor qt(screen.pixel(QPoint(x, y) + offset));
                const int difference =
                    std::max({std::abs(flat.red() - qt.red()), std::abs(flat.green() - qt.green()),
                              std::abs(flat.blue() - qt.blue())});
                if (difference > worst) {
                    worst = difference;
                    where = QString("%1, %2: %3 against %4").arg(x).arg(y).arg(flat.name(), qt.name());
                }
            }
        }
        return {worst, where};
    }

    /// 256 by 256, downloaded with its mipmaps, each level in a colour of its own: red, green, blue, yellow
    /// and on. A pixel read from two levels shows both.
    static TexturePtr ColouredLevels() {
        const std::array<QColor, 9> colours{Qt::red,     Qt::green, Qt::blue,    Qt::yellow,   Qt::cyan,
                                            Qt::magenta, Qt::white, Qt::darkRed, Qt::darkGreen};
        auto decoded = std::make_shared<Texture::Decoded>();
        for (int level = 0, side = 256; side >= 1; ++level, side /= 2) {
            QImage image(side, side, QImage::Format_RGB32);
            image.fill(colours[level]);
            (level == 0 ? decoded->picture : decoded->smallerLevels.emplace_back()) = image;
        }
        return Texture::FromDecoded(decoded);
    }

    /// How a picture's pixels in `area`, every third one, differ from those `offset` to their right: the
    /// worst difference in a channel and where, and how many of the points differ by more than `tolerance`.
    struct Comparison {
        int worst = 0;
        int apart = 0;
        int points = 0;
        QString where;
    };
    static Comparison CompareWithTheRight(const QImage& picture, const QRect& area, int offset,
                                          int tolerance) {
        Comparison comparison;
        for (int y = area.top(); y <= area.bottom(); y += 3) {
            for (int x = area.left(); x <= area.right(); x += 3) {
                const QColor left = Testing::ColorAt(picture, QPointF(x, y));
                const QColor right = Testing::ColorAt(picture, QPointF(x + offset, y));
                const int difference =
                    std::max({std::abs(left.red() - right.red()), std::abs(left.green() - right.green()),
                              std::abs(left.blue() - right.blue())});
                ++comparison.points;
                comparison.apart += difference > tolerance ? 1 : 0;
                if (difference > comparison.worst) {
                    comparison.worst = difference;
                    comparison.where =
                        QString("%1, %2: %3 against %4").arg(x).arg(y).arg(left.name(), right.name());
                }
            }
        }
        return comparison;
    }
};

TEST_F(ImageTest, DrawsItsSpriteFittedFilledSlicedAndTinted) {
    struct Probe {
        float x, y;
        QColor color;
    };
    const QColor none = Qt::black;
    const std::vector<std::pair<QString, std::vector<Probe>>> cases{
        {"", {{20, 20, Qt::green}, {380, 20, Qt::red}, {380, 380, Qt::blue}}},
        {"color: 'yellow'", {{380, 20, Qt::red}, {380, 380, none}}},
        {"fit: Image.Contain", {{200, 80, none}, {200, 120, Qt::red}, {200, 320, none}}},
        {"fit: Image.Cover; radius: 100", {{10, 120, Qt::red}, {10, 10, none}, {390, 390, none}}},
        {"uvRect: Qt.rect(0.5, 0, 0.5, 0.4)", {{20, 20, Qt::blue}}},
        {"sliceBorder: 30", {{10, 100, Qt::green}, {32, 100, Qt::red}}},
        {"fillAmount: 0.25", {{90, 20, Qt::red}, {110, 20, none}}},
        {"fillAmount: 0.25; fillMethod: Image.FromBottom", {{200, 310, Qt::blue}, {200, 290, none}}},
        {"fillAmount: 0.625; fillMethod: Image.Clockwise; radius: 200",
         {{300, 100, Qt::red}, {160, 330, Qt::blue}, {80, 240, none}, {150, 100, none}}},
    };
    for (const auto& [settings, probes] : cases) {
        Destroy(root);
        Show("Image { objectName: 'image'; width: 400; height: 400; " + settings + " }");
        Named<Image>("image")->SetTexture(Flag());
        const QImage picture = Grab();
        for (const Probe& probe : probes) {
            EXPECT_EQ(ColorAt(picture, At(probe.x, probe.y)).name(), probe.color.name())
                << settings.toStdString() << " at " << probe.x << ", " << probe.y;
        }
    }
}

TEST_F(ImageTest, ThePlainLookDrawsWhatTheUnlitShaderDraws) {
    // The plain look is drawn by Qt Quick's batches and a material by a surface: the two must not differ.
    Show(R"(
        Image { objectName: "plain"; width: 400; height: 400; radius: 120; color: "#c0ffd040" }
        Image { objectName: "unlit"; x: 500; width: 400; height: 400; radius: 120; color: "#c0ffd040"
                material: Material { shader: "Unlit" } }
        Image { objectName: "box"; y: 500; width: 400; height: 200; radius: 60; color: "#80ff8000" }
        Image { objectName: "unlitBox"; x: 500; y: 500; width: 400; height: 200; radius: 60; color: "#80ff8000"
                material: Material { shader: "Unlit" } })");
    Named<Image>("plain")->SetTexture(Flag());
    Named<Image>("unlit")->SetTexture(Flag());
    const QImage picture = Grab();
    // A surface steps around a corner in chords, and the plain look's shader follows the curve itself: within
    // the soft edge of a corner (and the pixel that a point falls in) the two differ by how far a chord lies
    // inside the arc.
    const auto onACorner = [](QPointF point) {
        constexpr qreal Band = 5;
        for (const auto& [box, radius] :
             {std::pair{QRectF(0, 0, 400, 400), 120.0}, {QRectF(0, 500, 400, 200), 60.0}}) {
            const QRectF centres = box.adjusted(radius, radius, -radius, -radius);
            for (const QPointF centre :
                 {centres.topLeft(), centres.topRight(), centres.bottomLeft(), centres.bottomRight()}) {
                const QPointF out = point - centre;
                const QPointF outwards(centre.x() < box.center().x() ? -1 : 1,
                                       centre.y() < box.center().y() ? -1 : 1);
                if (out.x() * outwards.x() > -Band && out.y() * outwards.y() > -Band &&
                    std::abs(std::hypot(out.x(), out.y()) - radius) < Band) {
                    return true;
                }
            }
        }
        return false;
    };
    constexpr int Tolerance = 3;
    // Where two of the flag's colours meet, between two texels, the surface's sampler, which blends the
    // levels of its mipmaps, and the plain look's, which reads one, weigh the two texels a little apart.
    constexpr int ToleranceWhereColoursMeet = 12;
    const auto whereColoursMeet = [](QPointF point) { return point.x() == 40 || point.y() == 200; };
    for (int y = 0; y < 700; y += 10) {
        for (int x = 0; x < 400; x += 10) {
            if (onACorner(QPointF(x, y))) {
                continue;
            }
            const QColor plain = Testing::ColorAt(picture, QPointF(x, y));
            const QColor unlit = Testing::ColorAt(picture, QPointF(x + 500, y));
            ASSERT_LE(std::max({std::abs(plain.red() - unlit.red()), std::abs(plain.green() - unlit.green()),
                                std::abs(plain.blue() - unlit.blue())}),
                      whereColoursMeet(QPointF(x, y)) ? ToleranceWhereColoursMeet : Tolerance)
                << "at " << x << ", " << y << ": " << plain.name().toStdString() << " against "
                << unlit.name().toStdString();
        }
    }
}

TEST_F(ImageTest, AFlatBoxDrawsWhatQtQuicksRectangleDraws) {
    // Its fill, border, rounded corners and soft edges, over a backdrop that shows what they let through; and
    // a clear box, its border alone.
    Show(R"(
        Item {
            Rectangle { width: 1000; height: 700; color: "#204080" }
            FlatBox { x: 40; y: 40; width: 400; height: 300; radius: 60; color: "#c0ffd040"
                      border { width: 12; color: "#a0ffffff" } }
            Rectangle { x: 540; y: 40; width: 400; height: 300; radius: 60; color: "#c0ffd040"
                        border { width: 12; color: "#a0ffffff" } }
            FlatBox { x: 40; y: 380; width: 400; height: 64; radius: 32; color: "#e0202020" }
            Rectangle { x: 540; y: 380; width: 400; height: 64; radius: 32; color: "#e0202020" }
            FlatBox { x: 40; y: 480; width: 400; height: 180; radius: 44; color: "transparent"
                      border { width: 12; color: "#a0ffffff" } }
            Rectangle { x: 540; y: 480; width: 400; height: 180; radius: 44; color: "transparent"
                        border { width: 12; color: "#a0ffffff" } }
        })");
    const Comparison comparison = CompareWithTheRight(Grab(), QRect(30, 30, 420, 640), 500, 3);
    // The two soften their edges over about a pixel each, in slightly different ways; elsewhere they agree.
    EXPECT_LE(comparison.worst, 24) << comparison.where.toStdString();
    EXPECT_LT(comparison.apart, comparison.points / 50)
        << comparison.apart << " of " << comparison.points << " points differ";
}

TEST_F(ImageTest, AFlatBoxWithoutItsSoftEdgeDrawsEveryPixelAsQtQuicksRectangleDoes) {
    // Translucent lines a hairline thin and boxes, on whole and on fractional places, over a backdrop.
    Show(R"(
        Item {
            Rectangle { width: 1000; height: 300; color: "#204080" }
            Repeater {
                model: [Qt.rect(20, 20, 400, 3), Qt.rect(20, 40.5, 400, 3), Qt.rect(20.25, 60.75, 399.5, 1.5),
                        Qt.rect(30, 100, 120, 80), Qt.rect(200.4, 100.6, 150.3, 90.2)]
                Item {
                    FlatBox { x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height
                              softEdge: false; color: "#2effffff" }
                    Rectangle { x: modelData.x + 500; y: modelData.y; width: modelData.width; height: modelData.height
                                color: "#2effffff" }
                }
            }
        })");
    const QImage picture = Grab();
    // The two halves, in the window's pixels: the right one lies a whole number of pixels over.
    const QPoint origin = Engine::Stage()->mapToScene(QPointF(0, 0)).toPoint();
    const QPointF half = Engine::Stage()->mapToScene(QPointF(500, 300)) - QPointF(origin);
    ASSERT_EQ(half.x(), std::round(half.x()));
    for (int y = origin.y(); y < origin.y() + int(half.y()); ++y) {
        for (int x = origin.x(); x < origin.x() + int(half.x()); ++x) {
            ASSERT_EQ(QColor(picture.pixel(x, y)), QColor(picture.pixel(x + int(half.x()), y)))
                << "at " << x << ", " << y;
        }
    }
}

// A change made once the item has been drawn shows as the same item made with it does: each one that alters
// the outline has it made again, and each one that alters the colour draws it again.
TEST_F(ImageTest, APictureMixedOverTheColourBeneathItDrawsAsOneBlendedOverIt) {
    // A soft light, as a backdrop's glow is, drawn opaque over the backdrop's colour on the left and blended
    // over it on the right; and the same faded over something else, where the mixed one blends again.
    const TexturePtr picture = Light({64, 64}, 64);
    // About the limit where Qt Quick draws a node opaque: just over it, which rounds to the limit in the
    // shader, and at it, where the node is blended.
    for (const QString opacity : {"1", "0.9995", "0.99900003", "0.999", "0.5"}) {
        Destroy(root);
        Show(R"(
            Item {
                Rectangle { width: 1000; height: 500; color: "#30a050" }
                Item {
                    width: 1000; height: 500; opacity: )" +
             opacity + R"(
                    Rectangle { id: mixedBackdrop; x: 40; y: 40; width: 400; height: 400; color: "#0c1020"
                        RawImage { objectName: "mixed"; width: 400; height: 360; uvRect: Qt.rect(0.2, 0, 0.6, 0.5)
                                   color: "#9aff8040"; colorBeneath: mixedBackdrop.color } }
                    Rectangle { x: 540; y: 40; width: 400; height: 400; color: "#0c1020"
                        RawImage { objectName: "blended"; width: 400; height: 360; uvRect: Qt.rect(0.2, 0, 0.6, 0.5)
                                   color: "#9aff8040" } }
                }
            })");
        Named<RawImage>("mixed")->SetTexture(picture);
        Named<RawImage>("blended")->SetTexture(picture);
        const QImage shown = Grab();
        const Comparison comparison = CompareWithTheRight(shown, QRect(0, 0, 480, 480), 500, 1);
        // The same arithmetic, rounded once in place of twice.
        EXPECT_LE(comparison.worst, 1)
            << "opacity " << opacity.toStdString() << " at " << comparison.where.toStdString();
        // The light shows at all.
        EXPECT_NE(Testing::ColorAt(shown, QPointF(240, 41)).name(), QColor("#0c1020").name());
    }
}

TEST_F(ImageTest, ARoundedBoxOfAnOpaqueColourDrawsItsMiddleOpaqueAndTheSameAsWhole) {
    // On the left, a panel's plate of an opaque colour with its light edge, a picture mixed over the plate's
    // colour, and a bordered box of an opaque colour with a translucent box mixed over it; on the right the
    // same drawn whole and blended: the pictures as a picture layer's (with no layer around them, drawn as
    // themselves), the box a shade short of opaque. Each also faded, turned, scaled, drawn in a layer and
    // clipped turned.
    const TexturePtr picture = Light({32, 64}, 96);
    const auto side = [](int x, const QString& whole, const QString& boxColor, const QString& holder) {
        return QString(R"(
            Item { x: %1; y: 40; width: 420; height: 420; %4
                Image { id: plate%1; objectName: "plate%1"; width: 400; height: 240; radius: 44
                        color: "#1c2230"; drawsOnPictureLayer: %2
                    FlatBox { anchors.fill: parent; radius: 44; color: "transparent"
                              border { width: 3; color: "#40ffffff" } }
                    RawImage { objectName: "light%1"; anchors.fill: parent; radius: 44; color: "#9aff8040"
                               colorBeneath: plate%1.color; drawsOnPictureLayer: %2 } }
                FlatBox { id: box%1; objectName: "box%1"; y: 270; width: 400; height: 140; radius: 30; color: "%3"
                          border { width: 8; color: "#a0ffffff" }
                    RawImage { objectName: "tint%1"; x: 100; y: 30; width: 200; height: 80; radius: 20
                               color: "#80ffffff"; colorBeneath: box%1.color } }
            })")
            .arg(x)
            .arg(whole, boxColor, holder);
    };
    for (const QString holder : {"", "opacity: 0.5", "rotation: 12", "scale: 0.7", "layer.enabled: true",
                                 "rotation: 12; clip: true"}) {
        Destroy(root);
        Show("Item { Rectangle { width: 1000; height: 500; color: '#30a050' }" +
             side(40, "false", "#3a4050", holder) + side(540, "true", "#fe3a4050", holder) + "}");
        Named<RawImage>("light40")->SetTexture(picture);
        Named<RawImage>("light540")->SetTexture(picture);
        const QImage shown = Grab();
        const Comparison comparison = CompareWithTheRight(shown, QRect(0, 0, 480, 480), 500, 1);
        // The same arithmetic, the mixed picture's rounded once in place of twice.
        EXPECT_LE(comparison.worst, 2) << holder.toStdString() << " at " << comparison.where.toStdString();
        EXPECT_LT(comparison.apart, comparison.points / 200) << holder.toStdString();
        // The left ones' middles are drawn apart, by an opaque material (which Qt Quick blends when faded);
        // the right ones' are not.
        for (const QString name : {"plate", "light", "tint", "box"}) {
            const auto middle = [this, name](int x) {
                const QSGNode* node =
                    QQuickItemPrivate::get(Named(name + QString::number(x))->Item())->paintNode;
                return node ? static_cast<const QSGGeometryNode*>(node->firstChild()) : nullptr;
            };
            ASSERT_TRUE(middle(40)) << name.toStdString();
            EXPECT_FALSE(middle(40)->material()->flags().testFlag(QSGMaterial::Blending))
                << name.toStdString();
            EXPECT_FALSE(middle(540)) << name.toStdString();
        }
    }
}

TEST_F(ImageTest, ABoxOfItsOwnColourMixedOverAPlateOnceAPictureComesOrItFadesKeepsClearOfThePlatesEdge) {
    // The profile header's light: a box of an opaque colour over a plate with its edge, whose middle reaches
    // to its line, until its picture comes, or its colour fades, and it is mixed over the plate's colour. On
    // the right the same drawn whole, as a picture layer's.
    const auto side = [](int x, const QString& whole) {
        return QString(R"(
            Image { id: plate%1; x: %1; y: 40; width: 400; height: 240; radius: 44; color: "#1c2230"
                    drawsOnPictureLayer: %2
                FlatBox { anchors.fill: parent; radius: 44; color: "transparent"; border { width: 3; color: "#c0ffffff" } }
                RawImage { objectName: "light%1"; anchors.fill: parent; radius: 44; color: "#ff8040"
                           colorBeneath: plate%1.color; drawsOnPictureLayer: %2 } })")
            .arg(x)
            .arg(whole);
    };
    const TexturePtr picture = Light({32, 64}, 96);
    for (const bool comes : {true, false}) {
        Destroy(root);
        Show("Item { Rectangle { width: 1000; height: 500; color: '#30a050' }" + side(40, "false") +
             side(540, "true") + "}");
        // Drawn first in its own colour, which hides the plate's edge on both sides.
        Grab();
        for (const QString name : {"light40", "light540"}) {
            if (comes) {
                Named<RawImage>(name)->SetTexture(picture);
            } else {
                Named(name)->Item()->setProperty("color", QColor("#9aff8040"));
            }
        }
        const Comparison comparison = CompareWithTheRight(Grab(), QRect(0, 0, 480, 480), 500, 1);
        EXPECT_LE(comparison.worst, 2)
            << (comes ? "picture" : "fade") << " at " << comparison.where.toStdString();
        EXPECT_LT(comparison.apart, comparison.points / 200) << (comes ? "picture" : "fade");
    }
}

TEST_F(ImageTest, AChangeToAShownPictureOrBoxDrawsAsOneMadeWithIt) {
    struct Change {
        QString type;
        QString property;
        QString value;
        QString others;
        /// What the later one starts from where it differs from the default.
        QString from = "visible: true";
    };
    const std::vector<Change> changes{
        {"Image", "fit", "RawImage.Contain"},
        {"Image", "radius", "100"},
        {"Image", "radius", "0", "z: 0", "radius: 100"},
        {"Image", "uvRect", "Qt.rect(0.5, 0, 0.5, 0.4)"},
        {"Image", "sliceBorder", "30"},
        {"Image", "fillAmount", "0.25"},
        {"Image", "fillMethod", "Image.FromBottom", "fillAmount: 0.25"},
        {"Image", "colorBeneath", "'#c03020'", "color: '#80ffffff'"},
        {"Image", "colorBeneath", "'transparent'", "color: '#80ffffff'", "colorBeneath: '#c03020'"},
        {"Image", "radius", "100", "color: '#80ffffff'; colorBeneath: '#c03020'"},
        {"FlatBox", "color", "'#c0ffd040'"},
        {"FlatBox", "radius", "60"},
        {"FlatBox", "softEdge", "false"},
        {"FlatBox", "border.width", "12", "border.color: '#a0ff0000'"},
        {"FlatBox", "border.color", "'#a0ff0000'", "border.width: 12"},
        // A clear box draws its border alone: filled, its middle too, and cleared, no longer.
        {"FlatBox", "color", "'#c0ffd040'", "border.width: 12; border.color: '#a0ff0000'",
         "color: 'transparent'"},
        {"FlatBox", "color", "'transparent'", "border.width: 12; border.color: '#a0ff0000'"},
        // An opaque box draws its middle apart: made opaque, faded a little and cleared.
        {"FlatBox", "color", "'#ffd040'", "border.width: 12; border.color: '#a0ff0000'",
         "color: '#c0ffd040'"},
        {"FlatBox", "color", "'#c0ffd040'", "border.width: 12; border.color: '#a0ff0000'",
         "color: '#ffd040'"},
        {"FlatBox", "color", "'transparent'", "border.width: 12; border.color: '#a0ff0000'",
         "color: '#ffd040'"},
        {"RawImage", "color", "'#ffd040'", "radius: 60", "color: '#c0ffd040'"},
        {"RawImage", "color", "'#c0ffd040'", "radius: 60", "color: '#ffd040'"},
        {"Image", "colorBeneath", "'transparent'", "radius: 100; color: '#80ffffff'",
         "colorBeneath: '#c03020'"},
        // The colour beneath a rounded picture, or an opaque box's own, changes to another opaque one: the
        // middle drawn apart is mixed over the new colour.
        {"Image", "colorBeneath", "'#30c060'", "radius: 100; color: '#80ffffff'", "colorBeneath: '#c03020'"},
        {"FlatBox", "color", "'#40d0ff'", "border.width: 12; border.color: '#a0ff0000'", "color: '#ffd040'"},
    };
    // The two soften their edges alike but for a rounding here and there.
    constexpr int Tolerance = 40;
    const auto differ = [](QRgb one, QRgb other) {
        return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                         std::abs(qBlue(one) - qBlue(other))}) > Tolerance;
    };
    for (const Change& change : changes) {
        const QString what = change.type + " " + change.property;
        Destroy(root);
        Show(QString(R"(
            Item {
                Rectangle { width: 1000; height: 500; color: "#204080" }
                %1 { objectName: "later"; x: 40; y: 40; width: 400; height: 400; %4; %5 }
                %1 { objectName: "madeSo"; x: 540; y: 40; width: 400; height: 400; %4; %2: %3 }
            })")
                 .arg(change.type, change.property, change.value,
                      change.others.isEmpty() ? QString("z: 0") : change.others, change.from));
        if (change.type == "Image") {
            // One texture, so that the two are drawn together while they look alike, and apart once not.
            const TexturePtr flag = Flag();
            Named<Image>("later")->SetTexture(flag);
            Named<Image>("madeSo")->SetTexture(flag);
        }
        const QImage unchanged = Grab();
        QQmlProperty(Named("later")->Item(), change.property)
            .write(QQmlProperty(Named("madeSo")->Item(), change.property).read());
        const QImage picture = Grab();

        const QPoint origin = Engine::Stage()->mapToScene(QPointF(0, 0)).toPoint();
        const QPointF half = Engine::Stage()->mapToScene(QPointF(500, 500)) - QPointF(origin);
        ASSERT_EQ(half.x(), std::round(half.x()));
        int apart = 0;
        int apartBefore = 0;
        QString first;
        for (int y = origin.y(); y < origin.y() + int(half.y()); ++y) {
            for (int x = origin.x(); x < origin.x() + int(half.x()); ++x) {
                const QRgb madeSo = picture.pixel(x + int(half.x()), y);
                apartBefore += differ(unchanged.pixel(x, y), madeSo) ? 1 : 0;
                if (differ(picture.pixel(x, y), madeSo) && apart++ == 0) {
                    first = QString("%1, %2").arg(x).arg(y);
                }
            }
        }
        EXPECT_GT(apartBefore, 0) << qPrintable(what) << " changes nothing that shows";
        EXPECT_EQ(apart, 0) << qPrintable(what) << ", first at " << qPrintable(first);
    }
}

TEST_F(ImageTest, APictureThatMovesBetweenTheSharedPageAndItsOwnTextureDrawsAsOneMadeWithIt) {
    // A shared picture draws from the page with the letters' shader, its own texture with the pictures'
    // alone: a node that goes from one to the other, tinted, faded or rounded, must draw as a new one does.
    const TexturePtr shared = Texture::FromImage(Flag()->ToImage().mirrored(true, true).scaled(160, 80));
    ASSERT_TRUE(SpriteSheet::Share(shared));
    QImage glyph(64, 64, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setBrush(Qt::white);
    painter.drawEllipse(8, 8, 48, 48);
    painter.end();
    const TexturePtr white = Texture::FromImage(glyph);
    ASSERT_TRUE(SpriteSheet::ShareWhite(white));
    const TexturePtr own = Flag();
    const std::vector<QString> looks{"z: 0", "color: '#c0ffd040'", "opacity: 0.5", "radius: 80",
                                     "sliceBorder: 30"};
    for (const QString& look : looks) {
        for (const auto& [from, to] :
             {std::pair{shared, own}, std::pair{own, shared}, std::pair{white, own}, std::pair{own, white}}) {
            const QString what = look + (from == own ? ", own to page" : ", page to own") +
                                 (from == white || to == white ? " (white)" : "");
            Destroy(root);
            Show(QString(R"(
                Item {
                    Rectangle { width: 1000; height: 500; color: "#204080" }
                    Image { objectName: "later"; x: 40; y: 40; width: 400; height: 400; %1 }
                    Image { objectName: "madeSo"; x: 540; y: 40; width: 400; height: 400; %1 }
                })")
                     .arg(look));
            Named<Image>("later")->SetTexture(from);
            const QImage before = Grab();
            Named<Image>("later")->SetTexture(to);
            Named<Image>("madeSo")->SetTexture(to);
            const QImage picture = Grab();
            const QPoint origin = Engine::Stage()->mapToScene(QPointF(0, 0)).toPoint();
            const int half = int(Engine::Stage()->mapToScene(QPointF(500, 0)).x()) - origin.x();
            const auto differ = [](QRgb one, QRgb other) {
                return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                                 std::abs(qBlue(one) - qBlue(other))}) > 8;
            };
            int apart = 0;
            int apartBefore = 0;
            for (int y = origin.y(); y < origin.y() + half; ++y) {
                for (int x = origin.x(); x < origin.x() + half; ++x) {
                    apart += differ(picture.pixel(x, y), picture.pixel(x + half, y)) ? 1 : 0;
                    apartBefore += differ(before.pixel(x, y), picture.pixel(x + half, y)) ? 1 : 0;
                }
            }
            EXPECT_GT(apartBefore, 0) << qPrintable(what) << ": the two textures draw alike";
            EXPECT_EQ(apart, 0) << qPrintable(what);
        }
    }
}

TEST_F(ImageTest, ADownloadedPictureDrawnSmallIsAsSmoothAsOneMadeHere) {
    // Red and green columns a pixel wide, which only mipmaps turn into an even olive when drawn small.
    QImage stripes(256, 256, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y) {
            stripes.setPixelColor(x, y, x % 2 == 0 ? Qt::red : Qt::green);
        }
    }
    QBuffer file;
    stripes.save(&file, "PNG");
    Show(R"(
        Image { objectName: "downloaded"; width: 40; height: 40 }
        Image { objectName: "madeHere"; x: 100; width: 40; height: 40 })");
    Named<Image>("downloaded")->SetTexture(Await(Texture::DecodeAsync(file.data())));
    Named<Image>("madeHere")->SetTexture(Texture::FromImage(stripes));
    const QImage picture = Grab();
    EXPECT_THAT(Testing::ColorAt(picture, QPointF(20, 20)), LooksLike("#808000"));
    EXPECT_THAT(Testing::ColorAt(picture, QPointF(120, 20)), LooksLike("#808000"));
}

TEST_F(ImageTest, PicturesDrawnSmallAtAnyPlaceReadTheMipmapsOfTheirSizeAsQtsOwnImageDoes) {
    const QImage checks = Checks(256);
    const QTemporaryDir folder;
    const QString file = folder.filePath("checks.png");
    ASSERT_TRUE(checks.save(file));
    QBuffer bytes;
    checks.save(&bytes, "PNG");
    // Whole, fractional and odd places and sizes, on the screen from a third of the picture's size down to a
    // fiftieth, stretched too; the last ones rounded, whose insides read the one level of the mipmaps that
    // lies at their size or just above it, as Qt's Image draws that level without mipmaps.
    const QList<QRectF> places{{10, 10, 128, 128},       {150.25, 10.5, 85.3, 85.3}, {250.7, 10.1, 48, 64},
                               {310.5, 10.5, 32, 32},    {360.3, 10.8, 20.2, 12.6},  {10.4, 160.6, 200, 37},
                               {230.1, 160.3, 96, 96.5}, {340.6, 160.2, 64, 64}};
    const int rounded = 6;
    const qreal pixel =
        (Engine::Stage()->mapToScene(QPointF(1, 0)) - Engine::Stage()->mapToScene(QPointF(0, 0))).x();
    QString items;
    for (int index = 0; index < places.size(); ++index) {
        const QRectF& place = places[index];
        const QString at = QString("x: %1; y: %2; width: %3; height: %4")
                               .arg(place.x())
                               .arg(place.y())
                               .arg(place.width())
                               .arg(place.height());
        items += QString("Image { objectName: 'flat%1'; %2%3 }\n")
                     .arg(index)
                     .arg(at, index >= rounded ? "; radius: 12" : "");
        QString source = QUrl::fromLocalFile(file).toString();
        bool mipmaps = true;
        if (index >= rounded) {
            // The level whose texels are at most two of the screen's pixels, halved as the app halves them.
            const qreal shown = std::min(place.width(), place.height()) * pixel;
            const int level = std::max(0, int(std::floor(std::log2(checks.width() / shown))));
            QImage halved = checks;
            for (int step = 0; step < level; ++step) {
                halved = halved.scaled(halved.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            }
            const QString levelFile = folder.filePath(QString("checks-%1.png").arg(level));
            ASSERT_TRUE(halved.save(levelFile));
            source = QUrl::fromLocalFile(levelFile).toString();
            mipmaps = false;
        }
        items += QString("Quick.Image { x: %1; y: %2; width: %3; height: %4; mipmap: %5; source: '%6' }\n")
                     .arg(place.x() + 500)
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .arg(mipmaps ? "true" : "false", source);
    }
    root = Instantiate("import QtQuick as Quick\nCanvas {\n" + items + "}");
    StepFrames();
    const TexturePtr picture = Await(Texture::DecodeAsync(bytes.data()));
    for (int index = 0; index < places.size(); ++index) {
        Named<Image>(QString("flat%1").arg(index))->SetTexture(picture);
    }
    StepFrames();
    const QImage screen = Grab();
    const QPointF half =
        Engine::Stage()->mapToScene(QPointF(500, 0)) - Engine::Stage()->mapToScene(QPointF(0, 0));
    ASSERT_EQ(half.x(), std::round(half.x()));
    for (int index = 0; index < places.size(); ++index) {
        // Inside the edges, which each smooths in its own way, and the rounded corners.
        const qreal inset = index >= rounded ? 12 : 1;
        const QRect inside = QRectF(Engine::Stage()->mapToScene(places[index].topLeft()),
                                    Engine::Stage()->mapToScene(places[index].bottomRight()))
                                 .adjusted(inset, inset, -inset, -inset)
                                 .toAlignedRect()
                                 .adjusted(1, 1, -1, -1);
        const auto [worst, where] = WorstDifference(screen, inside, QPoint(int(half.x()), 0));
        // The two make their smaller levels each in its own way, a level or two apart.
        EXPECT_LE(worst, 4) << "picture " << index << " at " << where.toStdString();
    }
}

TEST_F(ImageTest, APictureOnThePageDrawnSmallReadsTheFinerOfTheTwoLevelsItsSizeLiesBetween) {
    // The checks on the shared page, each shown where its size lies closer to the coarser of two levels, so
    // that the nearest one would be plainly blurrier than the finer.
    const QImage checks = Checks(128);
    const TexturePtr shared = Texture::FromImage(checks);
    ASSERT_TRUE(SpriteSheet::Share(shared));
    const QTemporaryDir folder;
    const qreal pixel =
        (Engine::Stage()->mapToScene(QPointF(1, 0)) - Engine::Stage()->mapToScene(QPointF(0, 0))).x();
    const std::array levelsDown{0.7, 1.7, 2.6};
    QString items;
    for (size_t index = 0; index < levelsDown.size(); ++index) {
        const double side = checks.width() / std::exp2(levelsDown[index]) / pixel;
        const int level = int(std::floor(levelsDown[index]));
        QImage halved = checks;
        for (int step = 0; step < level; ++step) {
            halved = halved.scaled(halved.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        const QString levelFile = folder.filePath(QString("checks-%1.png").arg(level));
        ASSERT_TRUE(halved.save(levelFile));
        items += QString("Image { objectName: 'paged%1'; x: %2; y: 10; width: %3; height: %3 }\n"
                         "Quick.Image { x: %2; y: 210; width: %3; height: %3; source: '%4' }\n")
                     .arg(index)
                     .arg(10 + 150 * index)
                     .arg(side)
                     .arg(QUrl::fromLocalFile(levelFile).toString());
    }
    root = Instantiate("import QtQuick as Quick\nCanvas {\n" + items + "}");
    StepFrames();
    for (size_t index = 0; index < levelsDown.size(); ++index) {
        Named<Image>(QString("paged%1").arg(index))->SetTexture(shared);
    }
    StepFrames();
    const QImage screen = Grab();
    const int below = int(std::round(200 * pixel));
    for (size_t index = 0; index < levelsDown.size(); ++index) {
        const double side = checks.width() / std::exp2(levelsDown[index]) / pixel;
        const QRect inside = QRectF(Engine::Stage()->mapToScene(QPointF(10 + 150 * index, 10)),
                                    Engine::Stage()->mapToScene(QPointF(10 + 150 * index + side, 10 + side)))
                                 .toAlignedRect()
                                 .adjusted(2, 2, -2, -2);
        const auto [worst, where] = WorstDifference(screen, inside, QPoint(0, below));
        EXPECT_LE(worst, 4) << levelsDown[index] << " levels down, at " << where.toStdString();
    }
}

TEST_F(ImageTest, ARoundedPictureDrawnBetweenTwoOfItsLevelsReadsTheFinerOneAlone) {
    const auto levels = &ColouredLevels;
    // On the screen larger than the picture, and a little over, half way and most of the way down from the
    // size of one level to the next: the blend of two would mix them in the last three.
    const QPointF pixel =
        Engine::Stage()->mapToScene(QPointF(1, 0)) - Engine::Stage()->mapToScene(QPointF(0, 0));
    struct Row {
        double shownPixels;
        const char* colour;
    };
    for (const Row& row :
         {Row{400, "#ff0000"}, Row{230, "#ff0000"}, Row{90, "#00ff00"}, Row{37, "#0000ff"}}) {
        const double side = row.shownPixels / pixel.x();
        Show(QString("Image { objectName: 'rounded'; width: %1; height: %1; radius: %2 }")
                 .arg(side)
                 .arg(side / 8));
        Named<Image>("rounded")->SetTexture(levels());
        const QImage picture = Grab();
        EXPECT_THAT(Testing::ColorAt(picture, QPointF(side / 2, side / 2)), LooksLike(row.colour))
            << row.shownPixels << " pixels";
    }
}

TEST_F(ImageTest, APictureDrawnRoundedAndPlainAtOnceBlendsItsLevelsWherePlain) {
    // The rounded drawing reads one level of the texture; the plain one beside it, of the same texture, must
    // blend two as one of a texture of its own does, whichever is drawn first, in the same frame or after.
    const QPointF pixel =
        Engine::Stage()->mapToScene(QPointF(1, 0)) - Engine::Stage()->mapToScene(QPointF(0, 0));
    const double side = 90 / pixel.x();
    const QString rounded =
        QString("Image { objectName: 'rounded'; x: 0; width: %1; height: %1; radius: %2 }")
            .arg(side)
            .arg(side / 8);
    const QString plain = QString("Image { objectName: 'plain'; x: %1; width: %2; height: %2 }\n"
                                  "Image { objectName: 'alone'; x: %3; width: %2; height: %2 }")
                              .arg(side * 1.5)
                              .arg(side)
                              .arg(side * 3);
    for (const bool roundedFirst : {true, false}) {
        for (const bool plainLater : {false, true}) {
            const QString what = QString(roundedFirst ? "rounded first" : "plain first") +
                                 (plainLater ? ", plain a frame later" : ", in one frame");
            Destroy(root);
            Show(roundedFirst ? rounded + "\n" + plain : plain + "\n" + rounded);
            const TexturePtr shared = ColouredLevels();
            Named<Image>("rounded")->SetTexture(shared);
            Named<Image>("alone")->SetTexture(ColouredLevels());
            if (plainLater) {
                Named<Image>("plain")->setVisible(false);
                Grab();
                Named<Image>("plain")->setVisible(true);
            }
            Named<Image>("plain")->SetTexture(shared);
            for (int frame = 0; frame < 2; ++frame) {
                const QImage picture = Grab();
                const QColor alone = Testing::ColorAt(picture, QPointF(side * 3.5, side / 2));
                EXPECT_THAT(Testing::ColorAt(picture, QPointF(side / 2, side / 2)), LooksLike("#00ff00"))
                    << qPrintable(what) << ", frame " << frame;
                EXPECT_THAT(Testing::ColorAt(picture, QPointF(side * 2, side / 2)), LooksLike(alone.name()))
                    << qPrintable(what) << ", frame " << frame;
                EXPECT_TRUE(alone.green() > 40 && alone.blue() > 40)
                    << "which is " << qPrintable(alone.name());
            }
        }
    }
}

TEST_F(ImageTest, NewPixelsOfAShownPictureReachTheScreen) {
    // As a video's frames do, whether the picture was made here or downloaded with its mipmaps.
    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(Qt::red);
    QBuffer file;
    red.save(&file, "PNG");
    Show(R"(
        Image { objectName: "madeHere"; width: 100; height: 100 }
        Image { objectName: "downloaded"; x: 200; width: 100; height: 100 })");
    const TexturePtr madeHere = Texture::FromImage(red);
    const TexturePtr downloaded = Await(Texture::DecodeAsync(file.data()));
    Named<Image>("madeHere")->SetTexture(madeHere);
    Named<Image>("downloaded")->SetTexture(downloaded);
    QImage picture = Grab();
    EXPECT_THAT(Testing::ColorAt(picture, QPointF(50, 50)), LooksLike("red"));
    EXPECT_THAT(Testing::ColorAt(picture, QPointF(250, 50)), LooksLike("red"));

    QImage blue(32, 32, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    madeHere->SetImage(blue);
    downloaded->SetImage(blue);
    StepFrames();
    picture = Grab();
    EXPECT_THAT(Testing::ColorAt(picture, QPointF(50, 50)), LooksLike("blue"));
    EXPECT_THAT(Testing::ColorAt(picture, QPointF(250, 50)), LooksLike("blue"));
}

TEST_F(ImageTest, ABindingOnTheSourceSeesASourceSetFromCode) {
    Show(R"(Item { RawImage { id: picture; objectName: "picture"; width: 10; height: 10 }
        Item { objectName: "reader"; property url seen: picture.source } })");
    const Ref<RawImage> picture = Named<RawImage>("picture");
    // Neither loads: the second keeps the first's placeholder texture, and only its source moves.
    ExpectProblem("Cannot load the texture qrc:/missing-");
    for (const char* url : {"qrc:/missing-one.png", "qrc:/missing-two.png"}) {
        picture->SetSource(QUrl(url));
        EXPECT_EQ(Named<QQuickItem>("reader")->property("seen").toUrl(), QUrl(url));
    }
}

TEST_F(ImageTest, MasksCutTheirChildrenToAShape) {
    Show(R"(
        Mask { width: 400; height: 400; radius: 200; Image { anchors.fill: parent; color: "red" } }
        Mask { x: 500; width: 400; height: 400; shape: half
               Item { id: half; anchors.fill: parent; Rectangle { width: 200; height: 400 } }
               Image { anchors.fill: parent; color: "blue" } }
        InputField { objectName: "field"; x: 48; y: 500; width: 900; height: 132; text: "Collector"
                     leftPadding: 36; font.pixelSize: 48; Image { anchors.fill: parent; radius: 36; color: "#334" } })");
    Named<InputField>("field")->Activate();
    const QImage picture = Screenshot("toolkit/masks");
    EXPECT_EQ(ColorAt(picture, At(200, 30)), Qt::red);
    EXPECT_EQ(ColorAt(picture, At(30, 30)), Qt::black);
    EXPECT_EQ(ColorAt(picture, At(600, 200)), Qt::blue);
    EXPECT_EQ(ColorAt(picture, At(800, 200)), Qt::black);
}

TEST_F(ImageTest, ReportsWhenItLeavesAndEntersItsClip) {
    Show("Item { width: 400; height: 400; clip: true; Image { objectName: 'marker'; width: 10; height: 10 } "
         "}");
    const Ref<Image> marker = Named<Image>("marker");
    QList<bool> reports;
    marker->CullStateChanged().Add(marker.Get(), [&](bool culled) { reports << culled; });
    for (const int y : {395, 401, 900, -5}) {
        marker->setY(y);
        StepFrames();
    }
    EXPECT_EQ(reports, QList({true, false}));
}

} // namespace
} // namespace Vexlin::Testing
