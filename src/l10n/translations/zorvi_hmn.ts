<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hmn" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Kev pab siv yooj yim</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ntxiv</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ntxiv kab lus</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Daim npav</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Nplaub tshev</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Hu kom luag mloog</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Thov txim!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Sib pauv daim txiag (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Xim</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Npe</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Lo lus yuav hais</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Tso tseg</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Lub chaw no twb muaj ib lub khawm lawm.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Xaiv lub cim</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Lwv kab lus</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Piav qhia</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Nplaub tshev</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Tseem ceeb</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Yam khoom</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Neeg</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Qhov chaw</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Lo lus nug</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Kev sib raug zoo</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Kev ua</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Tsim</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Rho tawm</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Rho lo lus kawg</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Phau ntawv qhia</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Dawb mus ib txhis</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>pab txhawb tam sim no</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Kho lub khawm</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Hom kho</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Ntaus PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Tawm hom kho</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Xa profile tawm lawm</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Xa profile tawm</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Los ntawm cov duab</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Qhia kom loj</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Tsev</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Zais lub khawm</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Cov khawm uas zais tseem nyob qhov chaw qub, ces tsis muaj dab tsi txav.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Coj profile los lawm</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Coj los tsis tau</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Coj profile los</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Ntaus koj cov lus…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Rooj ntaus ntawv</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Lub cuab yeej no tsis muaj suab rau hom lus no. Koj nruab tau ib lub suab hauv chaw teeb tsa ntawm lub cuab yeej.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Nrhiav hom lus</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Cov ntawv xaiv tshwm ua lus Askiv; cov npav twb txhais lawm.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profile tshiab</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Xa daim txiag tawm (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Xa daim txiag tawm lawm</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Coj daim txiag los (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Coj daim txiag los ua profile tshiab lawm</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Zoo lawm</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Kov cov cim – lawv raug hais tawm thiab sau ua ke rau saum toj.
2. Kov txoj kab lus kom hais tag nrho kab lus.
3. Hom kho (lub cim phoo xauv, PIN 6083): hloov cov khawm, ntxiv duab, tswj cov profile.
4. Txhua yam siv tau txawm tsis muaj internet – kev sib dhos nrog huab yog koj xaiv xwb.

Zorvi AAC yog dawb mus ib txhis.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Cia peb tham!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zoo siab txais tos rau Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Qhov no qhib tsis tau.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Qhib nplaub tshev</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Tseem tsis tau muaj kab lus. Ntxiv cov kab lus koj siv ntau — kov ib zaug xwb yuav hais tawm.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Kuv cov kab lus</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Tiv thaiv hom kho kom tsis txhob hloov yam tsis xav</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Npe profile</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Cov profile</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Tshem lub cim</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Sim dua</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Txuag</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Nrhiav cov cim</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Chaw teeb tsa</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Sijhawm tuav kov</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Suab qhia</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Zais cia (tsis txhob kawm ntawm kuv cov lus)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Hom lus</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Suab siab qis</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Kev ceev ntawm kev txav xaiv</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Kev txav xaiv nrog switch</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Cov kab yuav ci ib kab dhau ib kab. Space = tom ntej, Enter = xaiv. Cov switch sab nraud ua haujlwm zoo li cov khawm no.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Qhia npe hauv qab cov cim</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Hais txhua lo lus tam sim ntawd</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kev ceev ntawm kev hais lus</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Suab</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Lej sib qhia</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Qhia dua</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Hais kab lus</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sib dhos tiav lawm</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sib dhos tsis tau</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Lo lus zais</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Rub cov ntawv theej los</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Xa profile no mus</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Nkag</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Tawm</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Tsim account</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Nkag ua %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sib dhos nrog huab (xaiv tau)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Thaij duab</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Koj xav ntxiv dab tsi?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN tsis yog</translation>
    </message>
</context>
</TS>
