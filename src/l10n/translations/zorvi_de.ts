<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Satz hinzufügen</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Aufmerksamkeit holen</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Entschuldigung!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Tafeln austauschen (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Gesprochener Text</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>In diesem Feld liegt schon eine Taste.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Symbol wählen</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Satz löschen</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Kategorie</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Ding</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Lage</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Soziales</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Tätigkeit</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Letztes Wort löschen</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Für immer kostenlos</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>jetzt unterstützen</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Taste bearbeiten</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Bearbeitungsmodus</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN eingeben</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Bearbeitungsmodus beenden</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil exportiert</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profil exportieren</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Aus der Galerie</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Groß anzeigen</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Taste ausblenden</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Ausgeblendete Tasten behalten ihren Platz, damit sich nichts verschiebt.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil importiert</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profil importieren</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Nachricht eingeben…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Dieses Gerät hat keine Stimme für diese Sprache. Sie können eine in den Systemeinstellungen installieren.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Sprache suchen</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menüs erscheinen auf Englisch; die Karten sind übersetzt.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Tafel exportieren (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tafel exportiert</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Tafel importieren (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tafel als neues Profil importiert</translation>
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
        <translation>1. Symbole antippen – sie werden gesprochen und oben gesammelt.
2. Die Satzleiste antippen, um den ganzen Satz zu sprechen.
3. Bearbeitungsmodus (Schloss-Symbol, PIN 6083): Tasten ändern, Fotos hinzufügen, Profile verwalten.
4. Alles funktioniert offline – die Cloud-Synchronisierung ist optional.

Zorvi AAC ist für immer kostenlos.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Los geht's!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Willkommen bei Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Das konnte nicht geöffnet werden.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Noch keine Sätze. Fügen Sie Sätze hinzu, die Sie oft brauchen — ein Tippen spricht sie aus.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Meine Sätze</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Schützt den Bearbeitungsmodus vor versehentlichen Änderungen</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profilname</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Symbol entfernen</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Symbole suchen</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Haltezeit beim Berühren</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Akustische Hinweise</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (nicht aus meinen Wörtern lernen)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Scan-Geschwindigkeit</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Scannen mit Tastern</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Die Zeilen werden nacheinander hervorgehoben. Leertaste = weiter, Eingabetaste = auswählen. Externe Taster wirken wie diese Tasten.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Beschriftung unter Symbolen anzeigen</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Jedes Wort sofort sprechen</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Sprechtempo</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Freigabecode</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Wieder anzeigen</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Satz sprechen</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synchronisierung abgeschlossen</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synchronisierung fehlgeschlagen</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Sicherungen herunterladen</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Dieses Profil hochladen</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Angemeldet als %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Cloud-Synchronisierung (optional)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Foto aufnehmen</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Was möchten Sie hinzufügen?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Falsche PIN</translation>
    </message>
</context>
</TS>
