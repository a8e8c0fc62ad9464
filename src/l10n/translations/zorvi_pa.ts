<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ਪਹੁੰਚਯੋਗਤਾ</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ਸ਼ਾਮਲ ਕਰੋ</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ਵਾਕਾਂਸ਼ ਸ਼ਾਮਲ ਕਰੋ</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ਕਾਰਡ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ਫੋਲਡਰ</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ਧਿਆਨ ਖਿੱਚੋ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ਸੁਣੋ ਜੀ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ਬੋਰਡ ਦਾ ਵਟਾਂਦਰਾ (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ਰੰਗ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ਲੇਬਲ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ਬੋਲਿਆ ਜਾਣ ਵਾਲਾ ਟੈਕਸਟ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>ਇਸ ਖਾਨੇ ਵਿੱਚ ਪਹਿਲਾਂ ਹੀ ਇੱਕ ਬਟਨ ਹੈ।</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>ਚਿੰਨ੍ਹ ਚੁਣੋ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ਵਾਕ ਮਿਟਾਓ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ਵੇਰਵਾ</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ਫੋਲਡਰ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ਜ਼ਰੂਰੀ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>ਚੀਜ਼</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ਲੋਕ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ਥਾਂ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ਸਵਾਲ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ਸਮਾਜਿਕ</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ਕਿਰਿਆ</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ਬਣਾਓ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ਮਿਟਾਓ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ਆਖਰੀ ਸ਼ਬਦ ਮਿਟਾਓ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>ਮਾਰਗਦਰਸ਼ਨ</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ਹਮੇਸ਼ਾ ਲਈ ਮੁਫ਼ਤ</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ਹੁਣੇ ਸਹਿਯੋਗ ਕਰੋ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ਬਟਨ ਸੋਧੋ</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ਸੋਧ ਮੋਡ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>ਪਿੰਨ ਦਾਖਲ ਕਰੋ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ਸੋਧ ਮੋਡ ਤੋਂ ਬਾਹਰ ਨਿਕਲੋ</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ਪ੍ਰੋਫਾਈਲ ਐਕਸਪੋਰਟ ਹੋ ਗਈ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ਪ੍ਰੋਫਾਈਲ ਐਕਸਪੋਰਟ ਕਰੋ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ਗੈਲਰੀ ਤੋਂ</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ਵੱਡਾ ਦਿਖਾਓ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ਹੋਮ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ਬਟਨ ਲੁਕਾਓ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>ਲੁਕਾਏ ਬਟਨ ਆਪਣੀ ਥਾਂ ਬਣਾਈ ਰੱਖਦੇ ਹਨ, ਇਸ ਲਈ ਕੁਝ ਵੀ ਨਹੀਂ ਹਿੱਲਦਾ।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>ਪ੍ਰੋਫਾਈਲ ਇੰਪੋਰਟ ਹੋ ਗਈ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ਇੰਪੋਰਟ ਨਹੀਂ ਹੋ ਸਕਿਆ</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ਪ੍ਰੋਫਾਈਲ ਇੰਪੋਰਟ ਕਰੋ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>ਆਪਣਾ ਸੁਨੇਹਾ ਲਿਖੋ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>ਕੀਬੋਰਡ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ਇਸ ਡਿਵਾਈਸ ਵਿੱਚ ਇਸ ਭਾਸ਼ਾ ਲਈ ਕੋਈ ਆਵਾਜ਼ ਨਹੀਂ ਹੈ। ਤੁਸੀਂ ਸਿਸਟਮ ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਇੱਕ ਆਵਾਜ਼ ਇੰਸਟਾਲ ਕਰ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ਭਾਸ਼ਾ ਖੋਜੋ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>ਮੀਨੂ ਅੰਗਰੇਜ਼ੀ ਵਿੱਚ ਦਿਸਦੇ ਹਨ; ਕਾਰਡਾਂ ਦਾ ਅਨੁਵਾਦ ਕੀਤਾ ਗਿਆ ਹੈ।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ਨਵੀਂ ਪ੍ਰੋਫਾਈਲ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ਬੋਰਡ ਐਕਸਪੋਰਟ ਕਰੋ (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ਬੋਰਡ ਐਕਸਪੋਰਟ ਹੋ ਗਿਆ</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ਬੋਰਡ ਇੰਪੋਰਟ ਕਰੋ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ਬੋਰਡ ਨਵੀਂ ਪ੍ਰੋਫਾਈਲ ਵਜੋਂ ਇੰਪੋਰਟ ਹੋ ਗਿਆ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. ਚਿੰਨ੍ਹਾਂ 'ਤੇ ਟੈਪ ਕਰੋ – ਉਹ ਬੋਲੇ ਜਾਂਦੇ ਹਨ ਅਤੇ ਉੱਪਰ ਇਕੱਠੇ ਹੁੰਦੇ ਹਨ।
2. ਪੂਰਾ ਵਾਕ ਬੋਲਣ ਲਈ ਵਾਕ ਪੱਟੀ 'ਤੇ ਟੈਪ ਕਰੋ।
3. ਸੋਧ ਮੋਡ (ਤਾਲੇ ਦਾ ਆਈਕਨ, ਪਿੰਨ 6083): ਬਟਨ ਬਦਲੋ, ਫ਼ੋਟੋਆਂ ਸ਼ਾਮਲ ਕਰੋ, ਪ੍ਰੋਫਾਈਲਾਂ ਸੰਭਾਲੋ।
4. ਸਭ ਕੁਝ ਇੰਟਰਨੈੱਟ ਤੋਂ ਬਿਨਾਂ ਚੱਲਦਾ ਹੈ – ਕਲਾਊਡ ਸਿੰਕ ਵਿਕਲਪਿਕ ਹੈ।

Zorvi AAC ਹਮੇਸ਼ਾ ਲਈ ਮੁਫ਼ਤ ਹੈ।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>ਆਓ, ਗੱਲ ਕਰੀਏ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC ਵਿੱਚ ਜੀ ਆਇਆਂ ਨੂੰ</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>ਇਸਨੂੰ ਖੋਲ੍ਹਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ।</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ਫੋਲਡਰ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ਹਾਲੇ ਕੋਈ ਵਾਕਾਂਸ਼ ਨਹੀਂ। ਅਕਸਰ ਵਰਤੇ ਜਾਣ ਵਾਲੇ ਵਾਕ ਸ਼ਾਮਲ ਕਰੋ — ਇੱਕ ਟੈਪ ਨਾਲ ਉਹ ਬੋਲੇ ਜਾਣਗੇ।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ਮੇਰੇ ਵਾਕਾਂਸ਼</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ਸੋਧ ਮੋਡ ਨੂੰ ਗਲਤੀ ਨਾਲ ਹੋਣ ਵਾਲੀਆਂ ਤਬਦੀਲੀਆਂ ਤੋਂ ਬਚਾਉਂਦਾ ਹੈ</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ਪ੍ਰੋਫਾਈਲ ਦਾ ਨਾਮ</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>ਪ੍ਰੋਫਾਈਲਾਂ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>ਚਿੰਨ੍ਹ ਹਟਾਓ</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ਮੁੜ ਕੋਸ਼ਿਸ਼ ਕਰੋ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ਸੰਭਾਲੋ</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ਚਿੰਨ੍ਹ ਖੋਜੋ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ਸੈਟਿੰਗਾਂ</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ਛੂਹ ਕੇ ਦਬਾਈ ਰੱਖਣ ਦਾ ਸਮਾਂ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ਆਵਾਜ਼ ਵਾਲੇ ਸੰਕੇਤ</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ਗੁਪਤ ਮੋਡ (ਮੇਰੇ ਸ਼ਬਦਾਂ ਤੋਂ ਨਾ ਸਿੱਖੋ)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ਭਾਸ਼ਾ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ਆਵਾਜ਼ ਦੀ ਪਿੱਚ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>ਸਕੈਨਿੰਗ ਦੀ ਰਫ਼ਤਾਰ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ਸਵਿੱਚ ਸਕੈਨਿੰਗ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>ਕਤਾਰਾਂ ਇੱਕ ਤੋਂ ਬਾਅਦ ਇੱਕ ਹਾਈਲਾਈਟ ਹੁੰਦੀਆਂ ਹਨ। ਸਪੇਸ = ਅਗਲਾ, ਐਂਟਰ = ਚੁਣੋ। ਬਾਹਰੀ ਸਵਿੱਚ ਇਨ੍ਹਾਂ ਕੁੰਜੀਆਂ ਵਾਂਗ ਹੀ ਕੰਮ ਕਰਦੇ ਹਨ।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>ਚਿੰਨ੍ਹਾਂ ਹੇਠਾਂ ਲੇਬਲ ਦਿਖਾਓ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ਹਰ ਸ਼ਬਦ ਤੁਰੰਤ ਬੋਲੋ</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>ਬੋਲਣ ਦੀ ਰਫ਼ਤਾਰ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ਆਵਾਜ਼</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>ਸਾਂਝਾ ਕਰਨ ਦਾ ਕੋਡ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ਦੁਬਾਰਾ ਦਿਖਾਓ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>ਵਾਕ ਬੋਲੋ</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ਸਿੰਕ ਪੂਰਾ ਹੋਇਆ</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ਈਮੇਲ</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ਸਿੰਕ ਨਹੀਂ ਹੋ ਸਕਿਆ</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>ਪਾਸਵਰਡ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ਸਨੈਪਸ਼ਾਟ ਡਾਊਨਲੋਡ ਕਰੋ</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ਇਹ ਪ੍ਰੋਫਾਈਲ ਅੱਪਲੋਡ ਕਰੋ</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ਸਾਈਨ ਇਨ ਕਰੋ</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ਸਾਈਨ ਆਊਟ ਕਰੋ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ਖਾਤਾ ਬਣਾਓ</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 ਵਜੋਂ ਸਾਈਨ ਇਨ ਹੈ</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ਕਲਾਊਡ ਸਿੰਕ (ਵਿਕਲਪਿਕ)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>ਫ਼ੋਟੋ ਖਿੱਚੋ</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ਤੁਸੀਂ ਕੀ ਸ਼ਾਮਲ ਕਰਨਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>ਗਲਤ ਪਿੰਨ</translation>
    </message>
</context>
</TS>
