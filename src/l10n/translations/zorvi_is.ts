<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="is" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Aðgengi</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Bæta við</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Bæta við setningu</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Spjald</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Vekja athygli</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Afsakið!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Skipti á töflum (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Litur</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Heiti</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Talaður texti</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Þessi reitur er þegar með hnapp.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Velja tákn</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Hreinsa setningu</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Lýsing</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Mikilvægt</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Hlutur</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Fólk</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Staðsetning</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Spurning</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Samskipti</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Athöfn</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Búa til</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eyða</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Eyða síðasta orði</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Leiðbeiningar</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Alltaf ókeypis</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>styrktu núna</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Breyta hnappi</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Breytingahamur</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Sláðu inn PIN-númer</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Hætta í breytingaham</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Prófíll fluttur út</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Flytja út prófíl</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Úr myndasafni</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Sýna stórt</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Heim</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Fela hnapp</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Faldir hnappar halda sínum stað svo ekkert færist til.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Prófíll fluttur inn</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Innflutningur mistókst</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Flytja inn prófíl</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Skrifaðu skilaboðin þín…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Lyklaborð</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Þetta tæki er ekki með rödd fyrir þetta tungumál. Þú getur sett upp rödd í kerfisstillingunum.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Leita að tungumáli</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Valmyndir birtast á ensku; spjöldin eru þýdd.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nýr prófíll</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Flytja út töflu (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tafla flutt út</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Flytja inn töflu (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tafla flutt inn sem nýr prófíll</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Ýttu á tákn – þau eru lesin upp og safnast saman efst.
2. Ýttu á setningastikuna til að lesa alla setninguna upp.
3. Breytingahamur (lástákn, PIN 6083): breyttu hnöppum, bættu við myndum, stjórnaðu prófílum.
4. Allt virkar án nettengingar – skýjasamstilling er valkvæð.

Zorvi AAC er alltaf ókeypis.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Tölum saman!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Velkomin í Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Ekki tókst að opna þetta.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Opna möppu</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Engar setningar enn. Bættu við setningum sem þú notar oft — ein snerting les þær upp.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Setningarnar mínar</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Verndar breytingaham gegn óviljandi breytingum</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Heiti prófíls</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Prófílar</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Fjarlægja tákn</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Reyna aftur</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Vista</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Leita að táknum</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Stillingar</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Haldtími snertingar</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Hljóðvísbendingar</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Huliðsstilling (ekki læra af orðunum mínum)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Tungumál</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tónhæð</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skönnunarhraði</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Rofaskönnun</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Raðir eru auðkenndar hver á eftir annarri. Bilslá = næsta, Enter = velja. Ytri rofar virka eins og þessir lyklar.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Sýna heiti undir táknum</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Lesa hvert orð strax upp</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Talhraði</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Rödd</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Deilingarkóði</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Sýna aftur</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Lesa setninguna upp</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Samstillingu lokið</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Netfang</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Samstilling mistókst</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Lykilorð</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Sækja afrit</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Hlaða upp þessum prófíl</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Skrá inn</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Skrá út</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Stofna aðgang</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Skráð inn sem %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Skýjasamstilling (valkvæð)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Taka mynd</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Hverju viltu bæta við?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Rangt PIN-númer</translation>
    </message>
</context>
</TS>
