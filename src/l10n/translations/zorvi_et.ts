<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Juurdepääsetavus</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Lisa fraas</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kaart</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Kaust</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Ärata tähelepanu</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Vabandage!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Tahvlite vahetus (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Värv</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Silt</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Räägitav tekst</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Selles lahtris on juba nupp.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Vali sümbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Tühjenda lause</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Kirjeldus</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Kaust</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Tähtis</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Asi</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Inimesed</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Asukoht</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Küsimus</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Suhtlus</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Tegevus</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Loo</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Kustuta viimane sõna</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentatsioon</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Igavesti tasuta</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>toeta kohe</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Muuda nuppu</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Muutmisrežiim</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Sisesta PIN-kood</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Välju muutmisrežiimist</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profiil eksporditud</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Ekspordi profiil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Galeriist</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Näita suurelt</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Avaleht</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Peida nupp</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Peidetud nupud jäävad oma kohale, nii et midagi ei nihku.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profiil imporditud</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importimine ebaõnnestus</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Impordi profiil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Kirjuta oma sõnum…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klaviatuur</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Selles seadmes pole selle keele jaoks häält. Saad selle paigaldada süsteemi seadetes.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Otsi keelt</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menüüd on inglise keeles; kaardid on tõlgitud.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Uus profiil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Ekspordi tahvel (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tahvel eksporditud</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Impordi tahvel (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tahvel imporditi uue profiilina</translation>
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
        <translation>1. Puuduta sümboleid – need loetakse ette ja kogutakse üles.
2. Puuduta lauseriba, et kogu lause ette lugeda.
3. Muutmisrežiim (lukuikoon, PIN 6083): muuda nuppe, lisa fotosid, halda profiile.
4. Kõik töötab ka võrguühenduseta – pilvesünkroonimine on valikuline.

Zorvi AAC on igavesti tasuta.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Räägime!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Tere tulemast rakendusse Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Seda ei õnnestunud avada.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ava kaust</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Fraase veel pole. Lisa laused, mida sageli kasutad — üks puudutus loeb need ette.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Minu fraasid</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Kaitseb muutmisrežiimi juhuslike muudatuste eest</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profiili nimi</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiilid</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Eemalda sümbol</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Otsi sümboleid</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Puudutuse hoidmisaeg</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Helivihjed</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (ära õpi minu sõnadest)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Hääle kõrgus</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skannimise kiirus</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Lülitiga skannimine</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Read tõstetakse esile üksteise järel. Tühik = järgmine, Enter = vali. Välised lülitid toimivad nagu need klahvid.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Näita silte sümbolite all</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Loe iga sõna kohe ette</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kõnekiirus</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Hääl</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Jagamiskood</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Näita uuesti</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Loe lause ette</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sünkroonimine on lõpetatud</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sünkroonimine ebaõnnestus</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Laadi hetktõmmised alla</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Laadi see profiil üles</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Logi sisse</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Logi välja</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Loo konto</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Sisse logitud kasutajana %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Pilvesünkroonimine (valikuline)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Tee foto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Mida soovid lisada?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Vale PIN-kood</translation>
    </message>
</context>
</TS>
