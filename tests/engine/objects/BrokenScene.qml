import QtQuick

NoSuchType {}
