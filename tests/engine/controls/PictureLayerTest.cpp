#include "engine/controls/PictureLayer.h"

#include "engine/controls/FlatBox.h"
#include "engine/controls/RawImage.h"
#include "tests/support/engine/ToolkitTest.h"

#include <QPainter>
#include <QSGNode>
#include <private/qquickitem_p.h>

namespace Vexlin::Testing {
namespace {

class PictureLayerTest : public ToolkitTest {
protected:
    /// Two cards side by side in a holder with a layer, each a picture with a mark over its corner, on a
    /// backdrop.
    void ShowCards(const QString& firstCardSettings) {
        Show(QString(R"(
            Item {
                objectName: "scene"
                width: 500; height: 600
                Rectangle { objectName: "backdrop"; width: 500; height: 600; color: "#204080" }
                // Shows nothing; given a source, it has that item draw into a picture of its own.
                ShaderEffectSource { objectName: "effect"; visible: false }
                Item {
                    objectName: "holder"
                    width: 500; height: 600
                    PictureLayer { objectName: "layer" }
                    Item {
                        objectName: "first"; x: 20.5; y: 30.25; width: 200; height: 260
                        %1
                        Item {
                            width: 200; height: 260
                            RawImage { objectName: "picture"; width: 200; height: 260; radius: 24
                                       drawsOnPictureLayer: true }
                        }
                        FlatBox { objectName: "mark"; x: 140; y: 10; width: 50; height: 40; radius: 20
                                  color: "#c0ff8000" }
                    }
                    Item {
                        objectName: "second"; x: 260; y: 30.25; width: 200; height: 260
                        RawImage { objectName: "secondPicture"; anchors.fill: parent; radius: 24
                                   drawsOnPictureLayer: true }
                        FlatBox { objectName: "secondMark"; x: 140; y: 10; width: 50; height: 40; radius: 20
                                  color: "#c0ff8000" }
                    }
                }
            })")
                 .arg(firstCardSettings));
        for (const QString& name : {"picture", "secondPicture"}) {
            Named<RawImage>(name)->SetTexture(picture);
        }
    }

    QQuickItem* Item(const QString& name) const { return Named(name)->Item(); }

    /// Where the window's pixels differ between the pictures drawn on the layer and in their own places; none
    /// when they are the same.
    std::optional<QPoint> Difference() {
        const QImage layered = Grab();
        for (const QString& name : {"picture", "secondPicture"}) {
            if (const Ref<RawImage> shown = Named<RawImage>(name)) {
                shown->SetDrawsOnPictureLayer(false);
            }
        }
        const QImage inPlace = Grab();
        for (int y = 0; y < layered.height(); ++y) {
            for (int x = 0; x < layered.width(); ++x) {
                if (layered.pixel(x, y) != inPlace.pixel(x, y)) {
                    return QPoint(x, y);
                }
            }
        }
        return std::nullopt;
    }

    /// Four colours, so that a picture drawn turned, moved or cut shows it.
    const TexturePtr picture = [] {
        QImage image(200, 260, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QPainter painter(&image);
        painter.fillRect(0, 0, 200, 130, Qt::red);
        painter.fillRect(0, 0, 30, 260, Qt::green);
        painter.fillRect(170, 200, 30, 60, Qt::yellow);
        painter.end();
        return Texture::FromImage(image);
    }();
};

TEST_F(PictureLayerTest, APictureOnTheLayerDrawsAsInItsOwnPlaceWhateverItsHoldersDo) {
    struct Case {
        std::string name;
        /// Of the first card's item.
        QString settings;
        /// Done to the first card after its first frame.
        std::function<void()> change;
    };
    const std::vector<Case> cases{
        {"as shown", "", {}},
        {"tinted", "", [this] { Named<RawImage>("picture")->SetColor({1, 0.5F, 0.5F, 0.6F}); }},
        {"turned in depth, scaled and faded",
         "transform: Rotation { origin.x: 100; axis { x: 0; y: 1; z: 0 } angle: 50 } scale: 0.8; opacity: "
         "0.5",
         {}},
        {"moved", "", [this] { Item("first")->setX(61.75); }},
        // Frames in which nothing under the holder changed leave the pictures alone, but not the next.
        {"faded after frames that changed only what lies beside it", "",
         [this] {
             for (const char* colour : {"#306090", "#4070a0"}) {
                 Item("backdrop")->setProperty("color", QColor(colour));
                 Grab();
             }
             Item("first")->setOpacity(0.5);
             Item("picture")->setY(12);
         }},
        {"hidden", "", [this] { Item("first")->setVisible(false); }},
        {"shown again", "",
         [this] {
             Item("first")->setVisible(false);
             Grab();
             Item("first")->setVisible(true);
         }},
        {"culled", "", [this] { QQuickItemPrivate::get(Item("first"))->setCulled(true); }},
        {"cut by a holder, which it cannot be drawn apart from", "clip: true",
         [this] { Item("first")->setWidth(150); }},
        {"cut once drawn", "",
         [this] {
             Item("first")->setClip(true);
             Item("first")->setWidth(150);
         }},
        {"moved out of the layer's holder", "",
         [this] {
             QQuickItem* const card = Item("first");
             card->setParentItem(Item("scene"));
             card->setY(320);
         }},
        {"destroyed", "", [this] { Destroy(Named("first")); }},
        // The holder's own changes move the layer with every picture on it.
        {"with its holder moved, turned and faded", "",
         [this] {
             Item("holder")->setX(-14.5);
             Item("holder")->setRotation(4);
             Item("holder")->setOpacity(0.7);
         }},
        {"with its holder moved after a frame that moved the card", "",
         [this] {
             Item("first")->setY(44);
             Grab();
             Item("holder")->setY(-21.25);
         }},
        // Only the parent, a clip or a picture of its own between the picture and the holder take it off the
        // layer: each changed on an item that holds the picture, below the holder's child.
        {"with what holds it in the card moved out of the layer's holder", "",
         [this] {
             QQuickItem* const inner = Item("picture")->parentItem();
             inner->setParentItem(Item("scene"));
             inner->setY(320);
         }},
        {"with what holds it in the card cut once drawn", "",
         [this] {
             QQuickItem* const inner = Item("picture")->parentItem();
             inner->setClip(true);
             inner->setWidth(150);
         }},
        {"with what holds it in the card drawn into a layer of its own once drawn", "",
         [this] {
             QObject* const layer = Item("picture")->parentItem()->property("layer").value<QObject*>();
             layer->setProperty("enabled", true);
         }},
        // A layer of its own brings an item in beside it, in the card; an effect elsewhere that draws it
        // changes nothing under the holder but how the item itself draws.
        {"with what holds it in the card the source of an effect beside the holder once drawn", "",
         [this] {
             Item("effect")->setProperty("sourceItem", QVariant::fromValue(Item("picture")->parentItem()));
         }},
        // What changed while the holder was not drawn shows as it is drawn again; a picture taken out of it
        // meanwhile shows in its new place at once.
        {"moved and faded while its holder was culled, then drawn again", "",
         [this] {
             QQuickItemPrivate::get(Item("holder"))->setCulled(true);
             Grab();
             Item("first")->setX(61.75);
             Item("picture")->setOpacity(0.5);
             Grab();
             QQuickItemPrivate::get(Item("holder"))->setCulled(false);
         }},
        {"moved while what holds its holder was hidden, then shown again", "",
         [this] {
             Item("holder")->parentItem()->setVisible(false);
             Grab();
             Item("first")->setY(12);
             Grab();
             Item("holder")->parentItem()->setVisible(true);
         }},
        // Hidden where it stands, the holder still draws into the effect that takes it as its source.
        {"moved while its holder was hidden but drawn by an effect", "",
         [this] {
             QQuickItem* const effect = Item("effect");
             effect->setProperty("sourceItem", QVariant::fromValue(Item("holder")));
             effect->setSize({500, 600});
             effect->setVisible(true);
             Item("holder")->setVisible(false);
             Grab();
             Item("first")->setX(61.75);
         }},
        {"with what holds it in the card moved out of its holder while that was culled", "",
         [this] {
             QQuickItemPrivate::get(Item("holder"))->setCulled(true);
             Grab();
             QQuickItem* const inner = Item("picture")->parentItem();
             inner->setParentItem(Item("scene"));
             inner->setY(320);
         }},
    };
    for (const auto& [name, settings, change] : cases) {
        Destroy(root);
        ShowCards(settings);
        if (change) {
            Grab();
            change();
            StepFrames(2);
        }
        const std::optional<QPoint> apart = Difference();
        EXPECT_FALSE(apart) << name << ": at " << apart->x() << ", " << apart->y();
    }
}

TEST_F(PictureLayerTest, EveryPictureOnTheLayerDrawsBeforeAnyOtherPartOfTheItemsBesideIt) {
    // In their own places the second picture would draw between the two marks, which Qt Quick then does not
    // draw together.
    ShowCards("");
    Grab();
    std::vector<const QSGNode*> order;
    const std::function<void(const QSGNode*)> walk = [&](const QSGNode* node) {
        order.push_back(node);
        for (const QSGNode* child = node->firstChild(); child; child = child->nextSibling()) {
            walk(child);
        }
    };
    walk(QQuickItemPrivate::get(Engine::Window()->contentItem())->itemNode());
    const auto at = [&](const QSGNode* node) { return std::ranges::find(order, node) - order.begin(); };
    const QSGNode* const layer = QQuickItemPrivate::get(Item("layer"))->paintNode;
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->childCount(), 2);
    const auto lastPicture = at(layer->lastChild()->firstChild()->firstChild());
    EXPECT_LT(lastPicture, at(QQuickItemPrivate::get(Item("mark"))->paintNode));
    EXPECT_LT(lastPicture, at(QQuickItemPrivate::get(Item("secondMark"))->paintNode));
    // The pictures draw nothing in their own places, until they leave the layer.
    EXPECT_EQ(QQuickItemPrivate::get(Item("picture"))->paintNode, nullptr);
    Named<RawImage>("picture")->SetDrawsOnPictureLayer(false);
    Grab();
    EXPECT_NE(QQuickItemPrivate::get(Item("picture"))->paintNode, nullptr);
    EXPECT_EQ(layer->childCount(), 1);
}

} // namespace
} // namespace Vexlin::Testing
