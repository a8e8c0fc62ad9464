<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Aggiungi frase</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Tessera</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Richiama l'attenzione</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Scusi!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Scambio di tabelle (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Testo pronunciato</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Questa cella contiene già un pulsante.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Scegli simbolo</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Cancella frase</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Categoria</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Cosa</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sociale</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Cancella ultima parola</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentazione</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis per sempre</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>sostienici ora</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Modifica pulsante</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Modalità modifica</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Inserisci il PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Esci dalla modalità modifica</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profilo esportato</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Esporta profilo</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Dalla galleria</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Mostra in grande</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Inizio</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Nascondi pulsante</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>I pulsanti nascosti mantengono il loro posto, così nulla si sposta.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profilo importato</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importa profilo</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Scrivi il tuo messaggio…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Questo dispositivo non ha una voce per questa lingua. Puoi installarne una nelle impostazioni di sistema.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Cerca lingua</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>I menu appaiono in inglese; le tessere sono tradotte.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Esporta tabella (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tabella esportata</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importa tabella (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tabella importata come nuovo profilo</translation>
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
        <translation>1. Tocca i simboli – vengono pronunciati e raccolti in alto.
2. Tocca la barra della frase per pronunciare tutta la frase.
3. Modalità modifica (icona del lucchetto, PIN 6083): cambia i pulsanti, aggiungi foto, gestisci i profili.
4. Tutto funziona offline – la sincronizzazione cloud è facoltativa.

Zorvi AAC è gratuito per sempre.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Parliamo!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Ti diamo il benvenuto in Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Impossibile aprirlo.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ancora nessuna frase. Aggiungi le frasi che usi spesso — basta un tocco per pronunciarle.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Le mie frasi</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Protegge la modalità modifica da cambiamenti accidentali</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nome del profilo</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Rimuovi simbolo</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Cerca simboli</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Tempo di pressione</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Segnali acustici</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (non imparare dalle mie parole)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tono della voce</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Velocità di scansione</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Scansione con sensore</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Le righe vengono evidenziate una dopo l'altra. Spazio = avanti, Invio = seleziona. I sensori esterni funzionano come questi tasti.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Mostra le etichette sotto i simboli</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Pronuncia subito ogni parola</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Velocità della voce</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Codice di condivisione</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Mostra di nuovo</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Pronuncia frase</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sincronizzazione completata</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sincronizzazione non riuscita</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Scarica copie</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Carica questo profilo</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Crea account</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Accesso eseguito come %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sincronizzazione cloud (facoltativa)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Scatta foto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Cosa vuoi aggiungere?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN errato</translation>
    </message>
</context>
</TS>
