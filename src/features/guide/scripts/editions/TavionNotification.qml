import Vexlin

NotificationGuide {}
