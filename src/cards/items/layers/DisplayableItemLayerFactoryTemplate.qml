import QtQuick
import Vexlin

// The overlay layers of every edition; all of them share one set of looks.
Item {
    DisplayableItemLayers { id: looks }
    DisplayableItemLayerFactory {
        appTemplateGroups: [
            LayerAppTemplateGroup { app: "Zezezuve"; templateGroup: looks },
            LayerAppTemplateGroup { app: "Halcyra"; templateGroup: looks },
            LayerAppTemplateGroup { app: "Ostrel"; templateGroup: looks },
            LayerAppTemplateGroup { app: "Zarora"; templateGroup: looks },
            LayerAppTemplateGroup { app: "Soccer"; templateGroup: looks },
            LayerAppTemplateGroup { app: "Vesk"; templateGroup: looks },
            LayerAppTemplateGroup { app: "Brask"; templateGroup: looks },
            LayerAppTemplateGroup { app: "Kestel"; templateGroup: looks },
            LayerAppTemplateGroup { app: "Tavion"; templateGroup: looks },
            LayerAppTemplateGroup { app: "Lumaro"; templateGroup: looks },
            LayerAppTemplateGroup { app: "Quennel"; templateGroup: looks }
        ]
    }
}
