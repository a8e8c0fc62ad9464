<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Esteettömyys</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Lisää fraasi</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kortti</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Herätä huomio</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Anteeksi!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Taulujen vaihto (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Nimike</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Puhuttava teksti</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Tässä ruudussa on jo painike.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Valitse symboli</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Tyhjennä lause</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Tärkeä</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Asia</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Ihmiset</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Sijainti</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Kysymys</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosiaalinen</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Toiminta</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Luo</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Poista viimeinen sana</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Ohjeet</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Aina ilmainen</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>tue nyt</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Muokkaa painiketta</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Muokkaustila</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Anna PIN-koodi</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Poistu muokkaustilasta</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profiili viety</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Vie profiili</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Galleriasta</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Näytä isona</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Etusivu</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Piilota painike</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Piilotetut painikkeet pitävät paikkansa, joten mikään ei siirry.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profiili tuotu</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Tuonti epäonnistui</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Tuo profiili</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Kirjoita viestisi…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Näppäimistö</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Tässä laitteessa ei ole ääntä tälle kielelle. Voit asentaa sellaisen järjestelmän asetuksista.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Hae kieltä</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Valikot näkyvät englanniksi; kortit on käännetty.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Uusi profiili</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Vie taulu (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Taulu viety</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Tuo taulu (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Taulu tuotu uutena profiilina</translation>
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
        <translation>1. Napauta symboleja – ne luetaan ääneen ja kootaan ylös.
2. Napauta lausepalkkia, niin koko lause luetaan ääneen.
3. Muokkaustila (lukkokuvake, PIN 6083): muuta painikkeita, lisää kuvia, hallitse profiileja.
4. Kaikki toimii ilman verkkoyhteyttä – pilvisynkronointi on vapaaehtoista.

Zorvi AAC on aina ilmainen.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Jutellaan!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Tervetuloa Zorvi AAC -sovellukseen</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Tätä ei voitu avata.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ei vielä fraaseja. Lisää usein käyttämiäsi lauseita — yksi napautus lukee ne ääneen.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Omat fraasit</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Suojaa muokkaustilaa vahingossa tehdyiltä muutoksilta</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profiilin nimi</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiilit</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Poista symboli</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Hae symboleja</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Kosketuksen pitoaika</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Äänivihjeet</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (älä opi sanoistani)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Äänenkorkeus</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skannausnopeus</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skannaus kytkimellä</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rivit korostetaan yksi kerrallaan. Välilyönti = seuraava, Enter = valitse. Ulkoiset kytkimet toimivat kuten nämä näppäimet.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Näytä nimikkeet symbolien alla</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Lue jokainen sana heti ääneen</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Puhenopeus</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ääni</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Jakokoodi</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Näytä uudelleen</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Lue lause ääneen</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synkronointi valmis</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Sähköposti</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synkronointi epäonnistui</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Lataa tilannevedokset</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Lähetä tämä profiili pilveen</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Kirjaudu sisään</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Kirjaudu ulos</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Luo tili</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Kirjautunut käyttäjänä %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Pilvisynkronointi (valinnainen)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Ota kuva</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Mitä haluat lisätä?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Väärä PIN-koodi</translation>
    </message>
</context>
</TS>
