import QtQuick
import Vexlin

// What all shared buttons have in common, without a look. Code may hold one as a `Button` or as a
// `ButtonPresenter`: the two agree on `interactable`.
Button {
    id: control

    property string term
    property string text: term ? Loc.get(term) : ""
    property alias highlighted: presenter.highlighted
    // The presenter's numbered slots.
    property alias texts: slots.texts
    property alias icons: slots.icons
    property alias images: slots.images
    property alias textColors: slots.textColors
    property alias imageColors: slots.imageColors
    property alias showOnHighlight: view.showOnHighlight
    property alias hideOnHighlight: view.hideOnHighlight
    // A badge that sums the waiting things of the features the button leads to.
    property alias activityPip: slots.activityPip

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.pressed: pressed

    ButtonPresenter { id: presenter; interactable: control.interactable }
    ButtonView { id: view; button: control }
    ButtonComponentController { view: slots }
    ButtonComponentView { id: slots }
}
