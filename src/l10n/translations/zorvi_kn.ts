<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kn" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ಪ್ರವೇಶಿಸುವಿಕೆ</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ಸೇರಿಸಿ</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ನುಡಿಗಟ್ಟು ಸೇರಿಸಿ</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ಕಾರ್ಡ್</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ಫೋಲ್ಡರ್</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ಗಮನ ಸೆಳೆಯಿರಿ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ಕ್ಷಮಿಸಿ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ಬೋರ್ಡ್ ವಿನಿಮಯ (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ಬಣ್ಣ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ಲೇಬಲ್</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ಉಚ್ಚರಿಸುವ ಪಠ್ಯ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ರದ್ದುಮಾಡಿ</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>ಈ ಕೋಶದಲ್ಲಿ ಈಗಾಗಲೇ ಒಂದು ಬಟನ್ ಇದೆ.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>ಚಿಹ್ನೆ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ವಾಕ್ಯ ತೆರವುಗೊಳಿಸಿ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ವಿವರಣೆ</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ಫೋಲ್ಡರ್</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ಮುಖ್ಯ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>ವಸ್ತು</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ಜನರು</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ಸ್ಥಾನ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ಪ್ರಶ್ನೆ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ಸಾಮಾಜಿಕ</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ಕ್ರಿಯೆ</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ರಚಿಸಿ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ಅಳಿಸಿ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ಕೊನೆಯ ಪದ ಅಳಿಸಿ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>ಮಾರ್ಗದರ್ಶಿ</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ಎಂದೆಂದಿಗೂ ಉಚಿತ</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ಈಗಲೇ ಬೆಂಬಲಿಸಿ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ಬಟನ್ ಸಂಪಾದಿಸಿ</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ಸಂಪಾದನೆ ಮೋಡ್</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN ನಮೂದಿಸಿ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ಸಂಪಾದನೆ ಮೋಡ್‌ನಿಂದ ನಿರ್ಗಮಿಸಿ</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ಪ್ರೊಫೈಲ್ ರಫ್ತು ಮಾಡಲಾಗಿದೆ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ಪ್ರೊಫೈಲ್ ರಫ್ತು ಮಾಡಿ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ಗ್ಯಾಲರಿಯಿಂದ</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ದೊಡ್ಡದಾಗಿ ತೋರಿಸಿ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ಮುಖಪುಟ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ಬಟನ್ ಮರೆಮಾಡಿ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>ಮರೆಮಾಡಿದ ಬಟನ್‌ಗಳು ತಮ್ಮ ಸ್ಥಳವನ್ನು ಉಳಿಸಿಕೊಳ್ಳುತ್ತವೆ, ಹಾಗಾಗಿ ಯಾವುದೂ ಸರಿಯುವುದಿಲ್ಲ.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>ಪ್ರೊಫೈಲ್ ಆಮದು ಮಾಡಲಾಗಿದೆ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ಆಮದು ವಿಫಲವಾಗಿದೆ</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ಪ್ರೊಫೈಲ್ ಆಮದು ಮಾಡಿ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>ನಿಮ್ಮ ಸಂದೇಶವನ್ನು ಟೈಪ್ ಮಾಡಿ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>ಕೀಬೋರ್ಡ್</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ಈ ಸಾಧನದಲ್ಲಿ ಈ ಭಾಷೆಗೆ ಧ್ವನಿ ಇಲ್ಲ. ನೀವು ಸಿಸ್ಟಂ ಸೆಟ್ಟಿಂಗ್‌ಗಳಲ್ಲಿ ಒಂದನ್ನು ಇನ್‌ಸ್ಟಾಲ್ ಮಾಡಬಹುದು.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ಭಾಷೆ ಹುಡುಕಿ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>ಮೆನುಗಳು ಇಂಗ್ಲಿಷ್‌ನಲ್ಲಿ ಕಾಣಿಸುತ್ತವೆ; ಕಾರ್ಡ್‌ಗಳನ್ನು ಅನುವಾದಿಸಲಾಗಿದೆ.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ಹೊಸ ಪ್ರೊಫೈಲ್</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ಬೋರ್ಡ್ ರಫ್ತು ಮಾಡಿ (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ಬೋರ್ಡ್ ರಫ್ತು ಮಾಡಲಾಗಿದೆ</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ಬೋರ್ಡ್ ಆಮದು ಮಾಡಿ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ಬೋರ್ಡ್ ಅನ್ನು ಹೊಸ ಪ್ರೊಫೈಲ್ ಆಗಿ ಆಮದು ಮಾಡಲಾಗಿದೆ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ಸರಿ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. ಚಿಹ್ನೆಗಳನ್ನು ಟ್ಯಾಪ್ ಮಾಡಿ – ಅವುಗಳನ್ನು ಉಚ್ಚರಿಸಿ ಮೇಲ್ಭಾಗದಲ್ಲಿ ಸಂಗ್ರಹಿಸಲಾಗುತ್ತದೆ.
2. ಇಡೀ ವಾಕ್ಯವನ್ನು ಉಚ್ಚರಿಸಲು ವಾಕ್ಯ ಪಟ್ಟಿಯನ್ನು ಟ್ಯಾಪ್ ಮಾಡಿ.
3. ಸಂಪಾದನೆ ಮೋಡ್ (ಬೀಗದ ಐಕಾನ್, PIN 6083): ಬಟನ್‌ಗಳನ್ನು ಬದಲಿಸಿ, ಫೋಟೋಗಳನ್ನು ಸೇರಿಸಿ, ಪ್ರೊಫೈಲ್‌ಗಳನ್ನು ನಿರ್ವಹಿಸಿ.
4. ಎಲ್ಲವೂ ಆಫ್‌ಲೈನ್‌ನಲ್ಲಿ ಕೆಲಸ ಮಾಡುತ್ತದೆ – ಕ್ಲೌಡ್ ಸಿಂಕ್ ಐಚ್ಛಿಕ.

Zorvi AAC ಎಂದೆಂದಿಗೂ ಉಚಿತ.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>ಮಾತನಾಡೋಣ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC ಗೆ ಸ್ವಾಗತ</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>ಇದನ್ನು ತೆರೆಯಲು ಆಗಲಿಲ್ಲ.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ಫೋಲ್ಡರ್ ತೆರೆಯಿರಿ</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ಇನ್ನೂ ನುಡಿಗಟ್ಟುಗಳಿಲ್ಲ. ನೀವು ಆಗಾಗ್ಗೆ ಬಳಸುವ ವಾಕ್ಯಗಳನ್ನು ಸೇರಿಸಿ — ಒಂದೇ ಟ್ಯಾಪ್‌ನಲ್ಲಿ ಅವುಗಳನ್ನು ಉಚ್ಚರಿಸಲಾಗುತ್ತದೆ.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ನನ್ನ ನುಡಿಗಟ್ಟುಗಳು</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ಆಕಸ್ಮಿಕ ಬದಲಾವಣೆಗಳಿಂದ ಸಂಪಾದನೆ ಮೋಡ್ ಅನ್ನು ರಕ್ಷಿಸುತ್ತದೆ</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ಪ್ರೊಫೈಲ್ ಹೆಸರು</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>ಪ್ರೊಫೈಲ್‌ಗಳು</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>ಚಿಹ್ನೆ ತೆಗೆದುಹಾಕಿ</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ಉಳಿಸಿ</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ಚಿಹ್ನೆಗಳನ್ನು ಹುಡುಕಿ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ಸೆಟ್ಟಿಂಗ್‌ಗಳು</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ಸ್ಪರ್ಶ ಹಿಡಿದಿಡುವ ಸಮಯ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ಶ್ರವಣ ಸೂಚನೆಗಳು</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ಅಜ್ಞಾತ (ನನ್ನ ಪದಗಳಿಂದ ಕಲಿಯಬೇಡಿ)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ಭಾಷೆ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ಸ್ವರದ ಎತ್ತರ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>ಸ್ಕ್ಯಾನಿಂಗ್ ವೇಗ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ಸ್ವಿಚ್ ಸ್ಕ್ಯಾನಿಂಗ್</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>ಸಾಲುಗಳು ಒಂದರ ನಂತರ ಒಂದರಂತೆ ಹೈಲೈಟ್ ಆಗುತ್ತವೆ. Space = ಮುಂದಿನದು, Enter = ಆಯ್ಕೆ. ಬಾಹ್ಯ ಸ್ವಿಚ್‌ಗಳು ಈ ಕೀಗಳಂತೆ ಕೆಲಸ ಮಾಡುತ್ತವೆ.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>ಚಿಹ್ನೆಗಳ ಕೆಳಗೆ ಲೇಬಲ್‌ಗಳನ್ನು ತೋರಿಸಿ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ಪ್ರತಿ ಪದವನ್ನು ತಕ್ಷಣ ಉಚ್ಚರಿಸಿ</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>ಮಾತಿನ ವೇಗ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ಧ್ವನಿ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>ಹಂಚಿಕೆ ಕೋಡ್</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ಮತ್ತೆ ತೋರಿಸಿ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>ವಾಕ್ಯ ಉಚ್ಚರಿಸಿ</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ಸಿಂಕ್ ಪೂರ್ಣಗೊಂಡಿದೆ</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ಇಮೇಲ್</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ಸಿಂಕ್ ವಿಫಲವಾಗಿದೆ</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>ಪಾಸ್‌ವರ್ಡ್</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ಸ್ನ್ಯಾಪ್‌ಶಾಟ್‌ಗಳನ್ನು ಡೌನ್‌ಲೋಡ್ ಮಾಡಿ</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ಈ ಪ್ರೊಫೈಲ್ ಅಪ್‌ಲೋಡ್ ಮಾಡಿ</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ಸೈನ್ ಇನ್ ಮಾಡಿ</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ಸೈನ್ ಔಟ್ ಮಾಡಿ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ಖಾತೆ ರಚಿಸಿ</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 ಆಗಿ ಸೈನ್ ಇನ್ ಆಗಿದೆ</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ಕ್ಲೌಡ್ ಸಿಂಕ್ (ಐಚ್ಛಿಕ)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>ಫೋಟೋ ತೆಗೆಯಿರಿ</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ನೀವು ಏನನ್ನು ಸೇರಿಸಲು ಬಯಸುತ್ತೀರಿ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>ತಪ್ಪಾದ PIN</translation>
    </message>
</context>
</TS>
