<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Pristupačnost</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Dodaj frazu</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kartica</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Mapa</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Privuci pažnju</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Oprostite!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Razmjena ploča (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Natpis</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Izgovoreni tekst</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>U ovom polju već postoji gumb.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Odaberi simbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Očisti rečenicu</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Kategorija</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Važno</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Stvar</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Ljudi</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Položaj</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Društveno</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Radnja</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Izradi</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Izbriši zadnju riječ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentacija</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Zauvijek besplatno</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>podržite nas sada</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Uredi gumb</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Način uređivanja</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Unesite PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Izađi iz načina uređivanja</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil je izvezen</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Izvezi profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Iz galerije</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Prikaži veliko</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Početna</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Sakrij gumb</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Skriveni gumbi zadržavaju svoje mjesto pa se ništa ne pomiče.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil je uvezen</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Uvoz nije uspio</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Uvezi profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Upišite poruku…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tipkovnica</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Ovaj uređaj nema glas za ovaj jezik. Možete ga instalirati u postavkama sustava.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Pretraži jezike</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Izbornici su na engleskom; kartice su prevedene.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Novi profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Izvezi ploču (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Ploča je izvezena</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Uvezi ploču (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Ploča je uvezena kao novi profil</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Dodirnite simbole – izgovaraju se i skupljaju na vrhu.
2. Dodirnite traku rečenice da biste izgovorili cijelu rečenicu.
3. Način uređivanja (ikona lokota, PIN 6083): mijenjajte gumbe, dodajte fotografije, upravljajte profilima.
4. Sve radi izvanmrežno – sinkronizacija u oblaku nije obavezna.

Zorvi AAC zauvijek je besplatan.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Razgovarajmo!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Dobro došli u Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Ovo se nije moglo otvoriti.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Otvori mapu</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Još nema fraza. Dodajte rečenice koje često koristite — jedan dodir i izgovorene su.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Moje fraze</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Štiti način uređivanja od slučajnih promjena</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Naziv profila</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Ukloni simbol</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Pokušaj ponovno</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Pretraži simbole</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Trajanje dodira</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Zvučni znakovi</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Anonimno (ne uči iz mojih riječi)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Visina glasa</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Brzina skeniranja</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skeniranje prekidačem</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Redovi se ističu jedan za drugim. Razmaknica = dalje, Enter = odaberi. Vanjski prekidači djeluju kao te tipke.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Prikaži natpise ispod simbola</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Odmah izgovori svaku riječ</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Brzina govora</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Glas</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kôd za dijeljenje</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Ponovno prikaži</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Izgovori rečenicu</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinkronizacija je dovršena</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinkronizacija nije uspjela</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Preuzmi kopije</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Prenesi ovaj profil</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Prijava</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Odjava</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Izradi račun</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Prijavljeni ste kao %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sinkronizacija u oblaku (neobavezno)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Snimi fotografiju</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Što želite dodati?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Pogrešan PIN</translation>
    </message>
</context>
</TS>
