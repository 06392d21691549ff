import Vexlin

// The notifications guide, started from the mystery box: whether to be told when it is ready.
GuideScriptSO {
    type: "Notification"
    version: 1
    substeps: ["NotificationOptInStep"]
}
