<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Tilgjengelighet</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Legg til frase</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kort</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Be om oppmerksomhet</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Unnskyld!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Utveksling av tavler (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Opplest tekst</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Denne ruten har allerede en knapp.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Velg symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Tøm setningen</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Viktig</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Ting</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Personer</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Plassering</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Spørsmål</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosialt</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Opprett</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Slett siste ord</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentasjon</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis for alltid</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>støtt oss nå</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Rediger knapp</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Redigeringsmodus</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Skriv inn PIN-kode</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Avslutt redigeringsmodus</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profilen er eksportert</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Eksporter profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Fra galleriet</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Vis stort</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Skjul knapp</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Skjulte knapper beholder plassen sin, så ingenting flytter seg.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profilen er importert</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importen mislyktes</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importer profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Skriv meldingen din…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Denne enheten har ingen stemme for dette språket. Du kan installere en i systeminnstillingene.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Søk etter språk</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menyene vises på engelsk; kortene er oversatt.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Ny profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Eksporter tavle (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tavlen er eksportert</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importer tavle (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tavlen er importert som ny profil</translation>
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
        <translation>1. Trykk på symboler – de leses opp og samles øverst.
2. Trykk på setningslinjen for å lese opp hele setningen.
3. Redigeringsmodus (låseikonet, PIN 6083): endre knapper, legg til bilder, administrer profiler.
4. Alt fungerer uten nett – skysynkronisering er valgfritt.

Zorvi AAC er gratis for alltid.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>La oss snakke!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Velkommen til Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Dette kunne ikke åpnes.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Åpne mappe</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ingen fraser ennå. Legg til setninger du bruker ofte — ett trykk leser dem opp.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mine fraser</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Beskytter redigeringsmodus mot endringer ved et uhell</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profilnavn</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Fjern symbol</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Søk etter symboler</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Holdetid ved berøring</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Lydsignaler</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (ikke lær av ordene mine)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tonehøyde</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skanningshastighet</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skanning med bryter</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Radene markeres én etter én. Mellomrom = neste, Enter = velg. Eksterne brytere fungerer som disse tastene.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Vis etiketter under symbolene</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Les opp hvert ord med én gang</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Talehastighet</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Stemme</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Delingskode</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Vis igjen</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Les opp setningen</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synkroniseringen er fullført</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synkroniseringen mislyktes</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Last ned øyeblikksbilder</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Last opp denne profilen</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Logg inn</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Logg ut</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Opprett konto</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Logget inn som %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Skysynkronisering (valgfritt)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Ta bilde</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Hva vil du legge til?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Feil PIN-kode</translation>
    </message>
</context>
</TS>
