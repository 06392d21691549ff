import Vexlin

CollectionImprovementsGuide {}
