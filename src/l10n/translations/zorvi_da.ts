<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Tilgængelighed</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Tilføj sætning</translation>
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
        <translation>Få opmærksomhed</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Undskyld!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Udveksling af tavler (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Talt tekst</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Denne celle har allerede en knap.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Vælg symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Ryd sætningen</translation>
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
        <translation>Vigtigt</translation>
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
        <translation>Placering</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Spørgsmål</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Socialt</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Slet sidste ord</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis for altid</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>støt os nu</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Rediger knap</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Redigeringstilstand</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Indtast pinkode</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Afslut redigeringstilstand</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profilen er eksporteret</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Eksportér profil</translation>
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
        <translation>Skjul knap</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Skjulte knapper beholder deres plads, så intet flytter sig.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profilen er importeret</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importen mislykkedes</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importér profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Skriv din besked…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Denne enhed har ingen stemme til dette sprog. Du kan installere en i systemindstillingerne.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Søg efter sprog</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menuerne vises på engelsk; kortene er oversat.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Ny profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Eksportér tavle (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tavlen er eksporteret</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importér tavle (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tavlen er importeret som ny profil</translation>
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
        <translation>1. Tryk på symboler – de bliver læst op og samlet øverst.
2. Tryk på sætningslinjen for at læse hele sætningen op.
3. Redigeringstilstand (låseikonet, pinkode 6083): ret knapper, tilføj fotos, administrer profiler.
4. Alt virker offline – synkronisering i skyen er valgfri.

Zorvi AAC er gratis for altid.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Lad os tale!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Velkommen til Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Dette kunne ikke åbnes.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ingen sætninger endnu. Tilføj sætninger, du ofte bruger — ét tryk læser dem op.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mine sætninger</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Beskytter redigeringstilstanden mod utilsigtede ændringer</translation>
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
        <translation>Prøv igen</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Søg efter symboler</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Indstillinger</translation>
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
        <translation>Inkognito (lær ikke af mine ord)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tonehøjde</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Scanningshastighed</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Scanning med kontakt</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rækkerne fremhæves én efter én. Mellemrum = næste, Enter = vælg. Eksterne kontakter virker som disse taster.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Vis etiketter under symbolerne</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Læs hvert ord op med det samme</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Talehastighed</translation>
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
        <translation>Vis igen</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Læs sætningen op</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synkroniseringen er fuldført</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synkroniseringen mislykkedes</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Hent øjebliksbilleder</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Upload denne profil</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Log ind</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Log ud</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Opret konto</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Logget ind som %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Synkronisering i skyen (valgfri)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Tag foto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Hvad vil du tilføje?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Forkert pinkode</translation>
    </message>
</context>
</TS>
