import QtQuick
import Vexlin

// The back of a card in a list or a grid, from the small picture that its front has too: a grid of turned
// cards fetches no more than it shows.
CollectibleBackTemplate {
    objectName: "CollectibleSmallBack"
    pictureKey: "Image_BackSmall"
}
