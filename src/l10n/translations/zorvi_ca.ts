<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accessibilitat</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Afegeix</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Afegeix una frase</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Targeta</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Crida l'atenció</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Perdó!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Intercanvi de taulers (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Text pronunciat</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Aquesta cel·la ja té un botó.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Tria un símbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Esborra la frase</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Descripció</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Categoria</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Cosa</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Persones</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Posició</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Acció</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Esborra l'última paraula</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentació</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratuït per sempre</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>dona suport ara</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Edita el botó</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mode d'edició</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Introdueix el PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Surt del mode d'edició</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Perfil exportat</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exporta el perfil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>De la galeria</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Mostra en gran</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Inici</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Amaga el botó</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Els botons amagats conserven el seu lloc, així res no es mou.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Perfil importat</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>No s'ha pogut importar</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importa un perfil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Escriu el teu missatge…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Teclat</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Aquest dispositiu no té cap veu per a aquesta llengua. En pots instal·lar una a la configuració del sistema.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Cerca una llengua</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Els menús apareixen en anglès; les targetes estan traduïdes.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Perfil nou</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exporta el tauler (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tauler exportat</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importa un tauler (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tauler importat com a perfil nou</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>D'acord</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Toca els símbols – es diuen en veu alta i es recullen a dalt.
2. Toca la barra de la frase per dir tota la frase.
3. Mode d'edició (icona del cadenat, PIN 6083): canvia botons, afegeix fotos, gestiona perfils.
4. Tot funciona sense connexió – la sincronització al núvol és opcional.

Zorvi AAC és gratuït per sempre.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Parlem!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Et donem la benvinguda a Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>No s'ha pogut obrir.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Obre la carpeta</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Encara no hi ha frases. Afegeix les frases que fas servir sovint — amb un toc es diuen.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Les meves frases</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Protegeix el mode d'edició de canvis accidentals</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nom del perfil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Perfils</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Elimina el símbol</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Torna-ho a provar</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Cerca símbols</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Configuració</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Temps de pulsació</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Senyals auditius</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incògnit (no aprendre de les meves paraules)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Llengua</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>To de veu</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Velocitat d'escombratge</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Escombratge amb polsador</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Les files es ressalten una darrere l'altra. Espai = següent, Retorn = selecciona. Els polsadors externs funcionen com aquestes tecles.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Mostra les etiquetes sota els símbols</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Pronuncia cada paraula a l'instant</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Velocitat de la parla</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Veu</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Codi per compartir</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Torna a mostrar</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Digues la frase</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sincronització completada</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Correu electrònic</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Error de sincronització</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Contrasenya</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Baixa les còpies</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Puja aquest perfil</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Inicia la sessió</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Tanca la sessió</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Crea un compte</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Sessió iniciada com a %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sincronització al núvol (opcional)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Fes una foto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Què vols afegir?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN incorrecte</translation>
    </message>
</context>
</TS>
