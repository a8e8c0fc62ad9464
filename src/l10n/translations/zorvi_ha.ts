<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ha" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Samun dama</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ƙara</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ƙara jimla</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kati</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Foldar</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Jawo hankali</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Gafara dai!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Musayar allo (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Launi</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Lakabi</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Rubutun da za a faɗa</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Wannan gurbin yana da maɓalli tuni.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Zaɓi alama</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Share jimla</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Siffa</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Foldar</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Muhimmi</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Abu</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Mutane</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Wuri</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Tambaya</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Zamantakewa</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Aiki</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Ƙirƙira</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Goge</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Goge kalma ta ƙarshe</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Jagora</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Kyauta har abada</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>tallafa yanzu</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Gyara maɓalli</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Yanayin gyara</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Shigar da PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Fita daga yanayin gyara</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>An fitar da bayanin martaba</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Fitar da bayanin martaba</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Daga hotuna</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Nuna babba</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Gida</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ɓoye maɓalli</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Maɓallan da aka ɓoye suna riƙe wurinsu, don haka babu abin da zai motsa.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>An shigo da bayanin martaba</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Shigowa ta gaza</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Shigo da bayanin martaba</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Rubuta saƙonka…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Allon rubutu</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Wannan na'urar ba ta da murya don wannan harshe. Za ka iya saka ɗaya a saitunan tsarin.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Nemi harshe</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu suna bayyana da Turanci; an fassara katunan.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Sabon bayanin martaba</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Fitar da allo (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>An fitar da allo</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Shigo da allo (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>An shigo da allo a matsayin sabon bayanin martaba</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>To</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Taɓa alamomi – ana faɗin su kuma ana tara su a sama.
2. Taɓa layin jimla don faɗin jimlar gaba ɗaya.
3. Yanayin gyara (alamar kulle, PIN 6083): canza maɓallai, ƙara hotuna, sarrafa bayanan martaba.
4. Komai yana aiki ba tare da intanet ba – daidaitawa da gajimare zaɓi ne.

Zorvi AAC kyauta ne har abada.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Mu yi magana!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Barka da zuwa Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Ba a iya buɗe wannan ba.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Buɗe foldar</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Babu jimloli tukuna. Ƙara jimlolin da kake yawan amfani da su — taɓawa ɗaya za ta faɗe su.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Jimlolina</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Yana kare yanayin gyara daga canje-canje na kuskure</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Sunan bayanin martaba</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Bayanan martaba</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Cire alama</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Sake gwadawa</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Ajiye</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Nemi alamomi</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Saituna</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Lokacin riƙe taɓawa</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Alamomin sauti</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Ɓoye (kada a koya daga kalmomina)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Harshe</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tsayin murya</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Saurin dubawa</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Dubawa da makunni</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Ana haskaka layuka ɗaya bayan ɗaya. Space = na gaba, Enter = zaɓa. Makunnan waje suna aiki kamar waɗannan maɓallai.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Nuna lakabi ƙarƙashin alamomi</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Faɗi kowace kalma nan take</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Saurin magana</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Murya</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Lambar rabawa</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Sake nunawa</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Faɗi jimla</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>An gama daidaitawa</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Imel</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Daidaitawa ta gaza</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Kalmar sirri</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Sauke kwafe</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Ɗora wannan bayanin martaba</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Shiga</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Fita</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Ƙirƙiri asusu</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>An shiga a matsayin %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Daidaitawa da gajimare (zaɓi)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Ɗauki hoto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Me kake so ka ƙara?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN ba daidai ba ne</translation>
    </message>
</context>
</TS>
