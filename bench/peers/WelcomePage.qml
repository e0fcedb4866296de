import QtQuick
import QtQuick.Window

Window {
    width: 390
    height: 844
    visible: true
    title: "Quillharbor"
    color: "#FFFFFF"

    property int taps: 0

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 48
        color: "#FFFFFF"
        Text {
            anchors.centerIn: parent
            text: "Welcome"
            font { family: "Lato"; pixelSize: 18; weight: Font.DemiBold }
            color: "#000000"
        }
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: column.height
        clip: true

        Column {
            id: column
            x: 30
            width: parent.width - 60
            spacing: 25

            Image {
                width: parent.width
                height: 185
                source: "qrc:/lighthouse.svg"
                fillMode: Image.PreserveAspectFit
                sourceSize.height: 185
            }
            Text {
                width: parent.width
                text: "Welcome to Quillharbor"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font { family: "Lato"; pixelSize: 32 }
                color: "#190649"
            }
            Text {
                width: parent.width
                text: "A calm place to begin"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font { family: "Lato"; pixelSize: 24 }
                color: "#190649"
            }
            Rectangle {
                width: parent.width
                height: Math.max(44, caption.implicitHeight + 20)
                radius: 8
                color: "#512BD4"
                Text {
                    id: caption
                    anchors.centerIn: parent
                    text: taps === 0 ? "Tap to count"
                                     : "Pressed " + taps + (taps === 1 ? " time" : " times")
                    font { family: "Lato"; pixelSize: 14 }
                    color: "#FFFFFF"
                }
                MouseArea { anchors.fill: parent; onClicked: taps += 1 }
            }
        }
    }
}
