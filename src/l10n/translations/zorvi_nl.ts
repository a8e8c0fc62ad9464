<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Zin toevoegen</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kaart</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Aandacht vragen</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Pardon!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Borden uitwisselen (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Opschrift</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Uitgesproken tekst</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Dit vak heeft al een knop.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Symbool kiezen</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Zin wissen</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Categorie</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Belangrijk</translation>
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
        <translation>Plaats</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sociaal</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Laatste woord wissen</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentatie</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Voor altijd gratis</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>steun ons nu</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Knop bewerken</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Bewerkmodus</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Voer de pincode in</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Bewerkmodus verlaten</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profiel geëxporteerd</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profiel exporteren</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Uit galerij</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Groot tonen</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Knop verbergen</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Verborgen knoppen houden hun plek, zodat er niets verschuift.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profiel geïmporteerd</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importeren mislukt</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profiel importeren</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Typ je bericht…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Dit apparaat heeft geen stem voor deze taal. Je kunt er een installeren in de systeeminstellingen.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Taal zoeken</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu's verschijnen in het Engels; de kaarten zijn vertaald.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nieuw profiel</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Bord exporteren (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Bord geëxporteerd</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Bord importeren (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Bord geïmporteerd als nieuw profiel</translation>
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
        <translation>1. Tik op symbolen – ze worden uitgesproken en bovenaan verzameld.
2. Tik op de zinsbalk om de hele zin uit te spreken.
3. Bewerkmodus (slotje, pincode 6083): knoppen wijzigen, foto's toevoegen, profielen beheren.
4. Alles werkt offline – synchroniseren met de cloud is optioneel.

Zorvi AAC is voor altijd gratis.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Laten we praten!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Welkom bij Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Dit kon niet worden geopend.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Nog geen zinnen. Voeg zinnen toe die je vaak gebruikt — met één tik worden ze uitgesproken.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mijn zinnen</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Beschermt de bewerkmodus tegen onbedoelde wijzigingen</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profielnaam</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Symbool verwijderen</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Symbolen zoeken</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Aanraakduur</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Geluidssignalen</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (niet leren van mijn woorden)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Toonhoogte</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Scansnelheid</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Scannen met schakelaar</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>De rijen lichten een voor een op. Spatie = volgende, Enter = kiezen. Externe schakelaars werken als deze toetsen.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Opschrift onder symbolen tonen</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Elk woord meteen uitspreken</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Spreeksnelheid</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Stem</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Deelcode</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Weer tonen</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Zin uitspreken</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synchronisatie voltooid</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synchronisatie mislukt</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Back-ups downloaden</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Dit profiel uploaden</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Uitloggen</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Account maken</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Ingelogd als %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Cloudsynchronisatie (optioneel)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Foto maken</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Wat wil je toevoegen?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Verkeerde pincode</translation>
    </message>
</context>
</TS>
