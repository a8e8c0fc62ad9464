<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Añadir frase</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Tarjeta</translation>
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
        <translation>Llamar la atención</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>¡Perdón!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Intercambio de tableros (Open Board Format)</translation>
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
        <translation>Texto hablado</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Esta celda ya tiene un botón.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Elegir símbolo</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Borrar frase</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Categoría</translation>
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
        <translation>Personas</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Posición</translation>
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
        <translation>Acción</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Borrar última palabra</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis para siempre</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>apóyanos ahora</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Editar botón</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Modo de edición</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Introduce el PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Salir del modo de edición</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Perfil exportado</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>De la galería</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Mostrar en grande</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ocultar botón</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Los botones ocultos conservan su sitio, así nada se mueve.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Perfil importado</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Error al importar</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Escribe tu mensaje…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Este dispositivo no tiene ninguna voz para este idioma. Puedes instalar una en los ajustes del sistema.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Buscar idioma</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Los menús aparecen en inglés; las tarjetas están traducidas.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nuevo perfil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exportar tablero (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tablero exportado</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importar tablero (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tablero importado como perfil nuevo</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Toca los símbolos – se dicen en voz alta y se reúnen arriba.
2. Toca la barra de la frase para decir la frase completa.
3. Modo de edición (icono del candado, PIN 6083): cambia botones, añade fotos, gestiona perfiles.
4. Todo funciona sin conexión – la sincronización en la nube es opcional.

Zorvi AAC es gratis para siempre.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>¡A hablar!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Te damos la bienvenida a Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>No se ha podido abrir.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Aún no hay frases. Añade las frases que usas a menudo — con un toque se dicen.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mis frases</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Protege el modo de edición de cambios accidentales</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Quitar símbolo</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Buscar símbolos</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Tiempo de pulsación</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Señales auditivas</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incógnito (no aprender de mis palabras)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tono</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Velocidad de barrido</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Barrido con pulsador</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Las filas se resaltan una tras otra. Espacio = siguiente, Intro = seleccionar. Los pulsadores externos funcionan como estas teclas.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Mostrar etiquetas bajo los símbolos</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Decir cada palabra al momento</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Velocidad del habla</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Código para compartir</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Mostrar de nuevo</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Decir frase</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sincronización completada</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Error de sincronización</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Descargar copias</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Subir este perfil</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Sesión iniciada como %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sincronización en la nube (opcional)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Hacer foto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>¿Qué quieres añadir?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN incorrecto</translation>
    </message>
</context>
</TS>
