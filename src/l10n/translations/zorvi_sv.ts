<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Tillgänglighet</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Lägg till fras</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kort</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Påkalla uppmärksamhet</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Ursäkta!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Utbyte av tavlor (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Uppläst text</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Den här rutan har redan en knapp.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Välj symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Rensa meningen</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Viktigt</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Sak</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Personer</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Läge</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Fråga</translation>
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
        <translation>Skapa</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Radera sista ordet</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis för alltid</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>stöd oss nu</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Redigera knapp</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Redigeringsläge</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Ange PIN-kod</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Avsluta redigeringsläget</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profilen har exporterats</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exportera profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Från galleriet</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Visa stort</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Dölj knapp</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Dolda knappar behåller sin plats så att inget flyttas.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profilen har importerats</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importen misslyckades</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importera profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Skriv ditt meddelande…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tangentbord</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Den här enheten har ingen röst för det här språket. Du kan installera en i systeminställningarna.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Sök språk</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menyerna visas på engelska; korten är översatta.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Ny profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exportera tavla (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tavlan har exporterats</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importera tavla (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tavlan har importerats som ny profil</translation>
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
        <translation>1. Tryck på symboler – de läses upp och samlas högst upp.
2. Tryck på meningsraden för att läsa upp hela meningen.
3. Redigeringsläge (låsikonen, PIN 6083): ändra knappar, lägg till foton, hantera profiler.
4. Allt fungerar offline – molnsynkronisering är valfri.

Zorvi AAC är gratis för alltid.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Nu pratar vi!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Välkommen till Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Det gick inte att öppna.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Inga fraser ännu. Lägg till meningar som du använder ofta — ett tryck läser upp dem.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mina fraser</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Skyddar redigeringsläget mot ändringar av misstag</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profilnamn</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Ta bort symbol</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Sök symboler</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Hålltid vid tryck</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ljudsignaler</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (lär dig inte av mina ord)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tonhöjd</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skanningshastighet</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skanning med kontakt</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Raderna markeras en i taget. Mellanslag = nästa, Enter = välj. Externa kontakter fungerar som dessa tangenter.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Visa etiketter under symbolerna</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Läs upp varje ord direkt</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Talhastighet</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Röst</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Delningskod</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Visa igen</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Läs upp meningen</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synkroniseringen är klar</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synkroniseringen misslyckades</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Ladda ner ögonblicksbilder</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Ladda upp den här profilen</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Logga in</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Logga ut</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Skapa konto</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Inloggad som %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Molnsynkronisering (valfritt)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Ta foto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Vad vill du lägga till?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Fel PIN-kod</translation>
    </message>
</context>
</TS>
