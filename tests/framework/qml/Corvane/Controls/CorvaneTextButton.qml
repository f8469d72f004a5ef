// A small stand-in for the host's own button type.
import QtQuick 2.12

Rectangle {
    property string text
    readonly property bool corvaneButton: true
    signal clicked()
    implicitWidth: 120
    implicitHeight: 30
}
