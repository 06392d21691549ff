import QtQuick

Item { objectName: "NotAView" }
