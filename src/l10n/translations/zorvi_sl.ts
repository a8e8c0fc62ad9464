<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Dostopnost</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Dodaj frazo</translation>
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
        <translation>Pritegni pozornost</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Oprostite!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Izmenjava tabel (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Napis</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Izgovorjeno besedilo</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>V tem polju je že gumb.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Izberi simbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Počisti stavek</translation>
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
        <translation>Pomembno</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Stvar</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Ljudje</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Položaj</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Družabno</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Dejanje</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Ustvari</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Izbriši zadnjo besedo</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentacija</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Za vedno brezplačno</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>podprite nas zdaj</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Uredi gumb</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Način urejanja</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Vnesite PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Izhod iz načina urejanja</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil izvožen</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Izvozi profil</translation>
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
        <translation>Domov</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Skrij gumb</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Skriti gumbi ohranijo svoje mesto, zato se nič ne premakne.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil uvožen</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Uvoz ni uspel</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Uvozi profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Napišite sporočilo…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tipkovnica</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Ta naprava nima glasu za ta jezik. Namestite ga lahko v sistemskih nastavitvah.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Išči jezik</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Meniji so v angleščini; kartice so prevedene.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nov profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Izvozi tablo (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tabla izvožena</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Uvozi tablo (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tabla uvožena kot nov profil</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Tapnite simbole – izgovorijo se in zberejo na vrhu.
2. Tapnite vrstico stavka, da izgovorite celoten stavek.
3. Način urejanja (ikona ključavnice, PIN 6083): spreminjajte gumbe, dodajajte fotografije, upravljajte profile.
4. Vse deluje brez povezave – sinhronizacija v oblaku ni obvezna.

Zorvi AAC je za vedno brezplačen.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Pogovarjajmo se!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Dobrodošli v Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Tega ni bilo mogoče odpreti.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Odpri mapo</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Fraz še ni. Dodajte stavke, ki jih pogosto uporabljate — en dotik jih izgovori.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Moje fraze</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Ščiti način urejanja pred nenamernimi spremembami</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Ime profila</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Odstrani simbol</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Poskusi znova</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Išči simbole</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Čas držanja dotika</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Zvočni namigi</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (ne uči se iz mojih besed)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Višina glasu</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Hitrost skeniranja</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skeniranje s stikalom</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Vrstice se osvetlijo ena za drugo. Preslednica = naprej, Enter = izberi. Zunanja stikala delujejo kot te tipke.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Prikaži napise pod simboli</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Takoj izgovori vsako besedo</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Hitrost govora</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Glas</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Koda za deljenje</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Znova prikaži</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Izgovori stavek</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinhronizacija končana</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinhronizacija ni uspela</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Prenesi kopije</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Naloži ta profil</translation>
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
        <translation>Ustvari račun</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Prijavljeni ste kot %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sinhronizacija v oblaku (neobvezno)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Fotografiraj</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Kaj želite dodati?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Napačen PIN</translation>
    </message>
</context>
</TS>
