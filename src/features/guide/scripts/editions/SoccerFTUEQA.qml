import Vexlin

FTUEGuide {}
