import QtQuick

// Takes the place of the web engine's view while the monkey runs: the engine's own items can't be checked by the
// sanitizers, and the pages it shows are not the app's.
Item {
    property url url
}
