<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Pieejamība</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Pievienot frāzi</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kartīte</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Mape</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Piesaistīt uzmanību</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Atvainojiet!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Tāfeļu apmaiņa (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Krāsa</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Uzraksts</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Izrunājamais teksts</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Šajā šūnā jau ir poga.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Izvēlēties simbolu</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Notīrīt teikumu</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Apraksts</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Mape</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Svarīgi</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Lieta</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Cilvēki</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Novietojums</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Jautājums</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Saziņa</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Darbība</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Izveidot</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Dzēst pēdējo vārdu</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentācija</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Vienmēr bez maksas</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>atbalstiet tagad</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Rediģēt pogu</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Rediģēšanas režīms</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Ievadiet PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Iziet no rediģēšanas režīma</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profils eksportēts</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Eksportēt profilu</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>No galerijas</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Rādīt lielu</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Sākums</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Paslēpt pogu</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Paslēptās pogas saglabā savu vietu, tāpēc nekas nepārvietojas.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profils importēts</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importēšana neizdevās</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importēt profilu</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Rakstiet savu ziņu…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tastatūra</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Šajā ierīcē nav balss šai valodai. To var instalēt sistēmas iestatījumos.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Meklēt valodu</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Izvēlnes ir angļu valodā; kartītes ir tulkotas.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Jauns profils</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Eksportēt tāfeli (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tāfele eksportēta</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importēt tāfeli (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tāfele importēta kā jauns profils</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Pieskarieties simboliem – tie tiek izrunāti un savākti augšā.
2. Pieskarieties teikuma joslai, lai izrunātu visu teikumu.
3. Rediģēšanas režīms (slēdzenes ikona, PIN 6083): mainiet pogas, pievienojiet fotoattēlus, pārvaldiet profilus.
4. Viss darbojas bezsaistē – sinhronizācija mākonī nav obligāta.

Zorvi AAC vienmēr būs bez maksas.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Runāsim!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Laipni lūdzam Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>To neizdevās atvērt.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Atvērt mapi</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Vēl nav nevienas frāzes. Pievienojiet bieži lietotus teikumus — viens pieskāriens tos izrunā.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Manas frāzes</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Aizsargā rediģēšanas režīmu pret nejaušām izmaiņām</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profila nosaukums</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Noņemt simbolu</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Mēģināt vēlreiz</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Meklēt simbolus</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Pieskāriena turēšanas laiks</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Skaņas norādes</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (nemācīties no maniem vārdiem)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Balss augstums</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skenēšanas ātrums</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skenēšana ar slēdzi</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rindas tiek izceltas viena pēc otras. Atstarpe = nākamā, Enter = izvēlēties. Ārējie slēdži darbojas kā šie taustiņi.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Rādīt uzrakstus zem simboliem</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Izrunāt katru vārdu uzreiz</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Runas ātrums</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Balss</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Koplietošanas kods</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Rādīt atkal</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Izrunāt teikumu</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinhronizācija pabeigta</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-pasts</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinhronizācija neizdevās</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Lejupielādēt momentuzņēmumus</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Augšupielādēt šo profilu</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Pierakstīties</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Izrakstīties</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Izveidot kontu</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Pierakstīts kā %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sinhronizācija mākonī (nav obligāta)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Uzņemt fotoattēlu</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ko vēlaties pievienot?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Nepareizs PIN</translation>
    </message>
</context>
</TS>
