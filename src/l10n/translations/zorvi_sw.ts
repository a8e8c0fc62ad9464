<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Ufikivu</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ongeza</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ongeza kifungu</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kadi</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Folda</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Omba usikivu</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Samahani!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Kubadilishana ubao (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Rangi</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Lebo</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Maneno ya kutamkwa</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Kisanduku hiki tayari kina kitufe.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Chagua alama</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Futa sentensi</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Maelezo</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Folda</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Muhimu</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Kitu</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Watu</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Mahali</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Swali</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Kijamii</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Kitendo</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Unda</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Futa neno la mwisho</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Mwongozo</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Bure milele</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>changia sasa</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Hariri kitufe</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Hali ya kuhariri</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Weka PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Toka kwenye hali ya kuhariri</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Wasifu umehamishwa</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Hamisha wasifu</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Kutoka kwenye picha</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Onyesha kubwa</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Mwanzo</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ficha kitufe</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Vitufe vilivyofichwa hubaki mahali pake, hivyo hakuna kinachohama.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Wasifu umeletwa</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Imeshindikana kuleta</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Leta wasifu</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Andika ujumbe wako…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Kibodi</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Kifaa hiki hakina sauti ya lugha hii. Unaweza kusakinisha sauti kwenye mipangilio ya mfumo.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Tafuta lugha</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menyu zinaonekana kwa Kiingereza; kadi zimetafsiriwa.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Wasifu mpya</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Hamisha ubao (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Ubao umehamishwa</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Leta ubao (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Ubao umeletwa kama wasifu mpya</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Gusa alama – zinatamkwa na kukusanywa juu.
2. Gusa upau wa sentensi ili kutamka sentensi nzima.
3. Hali ya kuhariri (aikoni ya kufuli, PIN 6083): badilisha vitufe, ongeza picha, simamia wasifu.
4. Kila kitu hufanya kazi bila intaneti – usawazishaji wa wingu ni hiari.

Zorvi AAC ni bure milele.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Tuzungumze!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Karibu Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Imeshindikana kufungua.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Fungua folda</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Bado hakuna vifungu. Ongeza sentensi unazotumia mara nyingi — mguso mmoja unazitamka.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Vifungu vyangu</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Hulinda hali ya kuhariri dhidi ya mabadiliko ya bahati mbaya</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Jina la wasifu</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Wasifu</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Ondoa alama</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Jaribu tena</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Hifadhi</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Tafuta alama</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Mipangilio</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Muda wa kushikilia mguso</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ishara za sauti</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Hali fiche (usijifunze kutoka kwa maneno yangu)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Lugha</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Kiwango cha sauti</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Kasi ya kuchanganua</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Kuchanganua kwa swichi</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Safu huangaziwa moja baada ya nyingine. Space = inayofuata, Enter = chagua. Swichi za nje hufanya kazi kama vitufe hivi.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Onyesha lebo chini ya alama</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Tamka kila neno papo hapo</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kasi ya usemi</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Sauti</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Msimbo wa kushiriki</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Onyesha tena</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Tamka sentensi</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Usawazishaji umekamilika</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Barua pepe</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Usawazishaji umeshindikana</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Nenosiri</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Pakua nakala</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Pakia wasifu huu</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Ingia</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Toka</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Fungua akaunti</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Umeingia kama %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Usawazishaji wa wingu (hiari)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Piga picha</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Unataka kuongeza nini?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN si sahihi</translation>
    </message>
</context>
</TS>
