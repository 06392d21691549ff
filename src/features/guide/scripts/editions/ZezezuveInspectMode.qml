import Vexlin

InspectModeGuide {}
