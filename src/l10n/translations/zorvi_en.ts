<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accessibility</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Add phrase</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Get attention</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Excuse me!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Board exchange (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Spoken text</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>This cell already has a button.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Choose symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Clear sentence</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Thing</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>People</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Delete last word</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Free forever</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>support now</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Edit button</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Edit mode</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Enter PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Exit edit mode</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profile exported</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Export profile</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>From gallery</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Show big</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Hide button</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Hidden buttons keep their slot so nothing moves.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profile imported</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import failed</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Import profile</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Type your message…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>This device has no voice for this language. You can install one in the system settings.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Search language</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menus appear in English; the cards are translated.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>New profile</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Export board (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Board exported</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Import board (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Board imported as new profile</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Let's talk!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Welcome to Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>This could not be opened.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>No phrases yet. Add sentences you use often — one tap speaks them.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>My phrases</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Protects edit mode from accidental changes</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profile name</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiles</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Remove symbol</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Search symbols</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Touch hold time</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Auditory cues</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (don't learn from my words)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Pitch</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Scanning speed</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Switch scanning</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Show labels under symbols</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Speak each word immediately</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Speech rate</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Share code</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Show again</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Speak sentence</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sync complete</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sync failed</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Download snapshots</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Upload this profile</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Create account</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Signed in as %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Cloud sync (optional)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Take photo</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>What do you want to add?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Wrong PIN</translation>
    </message>
</context>
</TS>
