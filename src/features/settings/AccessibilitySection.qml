import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// How the profile is operated: switch scanning and its speed, auditory cues, the touch hold time
// and incognito. Each control writes its one value of the active profile at once.
ColumnLayout {
    id: section
    objectName: "accessibilitySection"

    required property var profile

    // Shows the stored values again (after a write that failed).
    function reset() {
        scanning.reset()
        interval.reset()
        cues.reset()
        holdTime.reset()
        incognito.reset()
    }

    spacing: 0

    Label {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 4
        text: Providers.l10n.accessibility
        color: ZorviColors.onSurface
        font.pixelSize: 16
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignLeft
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    SettingSwitch {
        id: scanning
        objectName: "scanningSetting"
        Layout.fillWidth: true
        title: Providers.l10n.settingsScanning
        hint: Providers.l10n.settingsScanningHint
        value: section.profile.scanningEnabled
        onToggledTo: v => Providers.settings.setScanningEnabled(v)
    }
    SettingSlider {
        id: interval
        objectName: "scanIntervalSetting"
        Layout.fillWidth: true
        visible: section.profile.scanningEnabled
        title: Providers.l10n.settingsScanInterval + ": " + Providers.settings.seconds(section.profile.scanIntervalMs) + " s"
        value: section.profile.scanIntervalMs
        from: 500
        to: 4000
        stepSize: 500
        onMovedTo: v => Providers.settings.setScanIntervalMs(v)
    }
    SettingSwitch {
        id: cues
        objectName: "auditoryCuesSetting"
        Layout.fillWidth: true
        title: Providers.l10n.settingsAuditoryCues
        value: section.profile.auditoryCues
        onToggledTo: v => Providers.settings.setAuditoryCues(v)
    }
    SettingSlider {
        id: holdTime
        objectName: "acceptDelaySetting"
        Layout.fillWidth: true
        title: Providers.l10n.settingsAcceptDelay + ": " + Math.round(section.profile.acceptDelayMs) + " ms"
        value: section.profile.acceptDelayMs
        from: 0
        to: 1000
        stepSize: 100
        onMovedTo: v => Providers.settings.setAcceptDelayMs(v)
    }
    SettingSwitch {
        id: incognito
        objectName: "incognitoSetting"
        Layout.fillWidth: true
        title: Providers.l10n.settingsIncognito
        value: section.profile.incognito
        onToggledTo: v => Providers.settings.setIncognito(v)
    }
}
