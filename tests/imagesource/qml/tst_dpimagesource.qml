import QtQuick 2.12
import QtMultimedia 5.12
import QtTest 1.0
import Corvane.DataProcessing 1.0

Item {
    id: root
    width: 160
    height: 120

    DPImageSource {
        id: dpSource
        size: Qt.size(160, 120)
    }

    VideoOutput {
        id: output
        anchors.fill: parent
        source: dpSource
        fillMode: VideoOutput.Stretch
    }

    SignalSpy {
        id: imageSpy
        target: dpSource
        signalName: "dpImageChanged"
    }

    TestCase {
        name: "DPImageSourceInVideoOutput"
        when: windowShown

        function near(a, b) {
            return Math.abs(a - b) <= 2
        }

        // True when the rendered picture shows (r, g, b) at (x, y).
        function shows(x, y, r, g, b) {
            var picture = grabImage(output)
            return near(picture.red(x, y), r) && near(picture.green(x, y), g) && near(picture.blue(x, y), b)
        }

        function test_1_surfaceHandedOver() {
            verify(dpSource.videoSurface !== null)
            compare(dpSource.size, Qt.size(160, 120))
        }

        function test_2_rendersColourImage() {
            dpSource.updateDpImage(images.rgb8(64, 48, 200, 40, 10))
            compare(imageSpy.count, 1)
            tryVerify(function() { return shows(80, 60, 200, 40, 10) }, 10000)
        }

        function test_3_newestImageReplacesIt() {
            dpSource.updateDpImage(images.mono8(1000, 800, 90))
            tryVerify(function() { return shows(20, 100, 90, 90, 90) }, 10000)
        }

        function test_4_stretchedAfterResize() {
            dpSource.size = Qt.size(40, 30)
            // Left half dark, right half bright: both halves stay where they are, stretched.
            dpSource.updateDpImage(images.halves(300, 100, 30, 220))
            tryVerify(function() { return shows(30, 60, 30, 30, 30) && shows(130, 60, 220, 220, 220) }, 10000)
        }
    }
}
