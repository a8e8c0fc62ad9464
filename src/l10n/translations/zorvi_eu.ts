<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Erabilerraztasuna</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Gehitu</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Gehitu esaldia</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Txartela</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Karpeta</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Arreta deitu</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Barkatu!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Taulen trukea (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Kolorea</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etiketa</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Esateko testua</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Utzi</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Gelaxka honek badu botoi bat dagoeneko.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Aukeratu ikurra</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Garbitu esaldia</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Deskribapena</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Karpeta</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Garrantzitsua</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Gauza</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Pertsonak</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Kokapena</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Galdera</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Harremanak</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Ekintza</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Sortu</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Ezabatu</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Ezabatu azken hitza</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentazioa</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Doan betiko</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>lagundu orain</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Editatu botoia</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Edizio modua</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Idatzi PINa</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Irten edizio modutik</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profila esportatu da</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Esportatu profila</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Galeriatik</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Erakutsi handian</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Hasiera</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ezkutatu botoia</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Ezkutatutako botoiek beren lekua gordetzen dute, ezer mugi ez dadin.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profila inportatu da</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Ezin izan da inportatu</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Inportatu profila</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Idatzi zure mezua…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Teklatua</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Gailu honek ez du ahotsik hizkuntza honetarako. Sistemaren ezarpenetan instala dezakezu bat.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Bilatu hizkuntza</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menuak ingelesez agertzen dira; txartelak itzulita daude.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil berria</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Esportatu taula (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Taula esportatu da</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Inportatu taula (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Taula profil berri gisa inportatu da</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Sakatu ikurrak – ozen esaten dira eta goian biltzen dira.
2. Sakatu esaldi-barra esaldi osoa ozen esateko.
3. Edizio modua (giltzarrapoaren ikonoa, PIN 6083): aldatu botoiak, gehitu argazkiak, kudeatu profilak.
4. Dena dabil konexiorik gabe – hodeiko sinkronizazioa aukerakoa da.

Zorvi AAC doakoa da betiko.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Hitz egin dezagun!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Ongi etorri Zorvi AAC-ra</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Ezin izan da ireki.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ireki karpeta</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Oraindik ez dago esaldirik. Gehitu maiz erabiltzen dituzun esaldiak — ukitu bakar batekin esaten dira.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Nire esaldiak</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Edizio modua nahi gabeko aldaketetatik babesten du</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profilaren izena</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profilak</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Kendu ikurra</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Saiatu berriro</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Gorde</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Bilatu ikurrak</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ezarpenak</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Ukituari eusteko denbora</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Soinu-seinaleak</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Ezkutuan (ez ikasi nire hitzetatik)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Hizkuntza</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tonua</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Eskaneatze-abiadura</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Etengailu bidezko eskaneatzea</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Errenkadak bata bestearen atzetik nabarmentzen dira. Zuriunea = hurrengoa, Enter = hautatu. Kanpoko etengailuek tekla horien moduan funtzionatzen dute.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Erakutsi etiketak ikurren azpian</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Esan hitz bakoitza berehala</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Hizketa-abiadura</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ahotsa</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Partekatzeko kodea</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Erakutsi berriro</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Esan esaldia</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinkronizazioa osatu da</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Helbide elektronikoa</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinkronizazioak huts egin du</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Pasahitza</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Deskargatu gordetako kopiak</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Igo profil hau</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Hasi saioa</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Amaitu saioa</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Sortu kontua</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Saioa hasita: %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Hodeiko sinkronizazioa (aukerakoa)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Atera argazkia</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Zer gehitu nahi duzu?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN okerra</translation>
    </message>
</context>
</TS>
