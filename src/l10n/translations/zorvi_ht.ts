<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ht" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Aksesibilite</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ajoute</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ajoute yon fraz</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kat</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Dosye</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Rele atansyon</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Eskize m!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Echanj tablo (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Koulè</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etikèt</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Tèks pou di</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anile</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Kaz sa a gen yon bouton deja.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Chwazi yon senbòl</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Efase fraz la</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Deskripsyon</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Dosye</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Enpòtan</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Bagay</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Moun</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Pozisyon</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Kesyon</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosyal</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Aksyon</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Kreye</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Efase</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Efase dènye mo a</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokimantasyon</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis pou toutan</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>sipòte kounye a</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Modifye bouton an</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mòd modifikasyon</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Antre PIN lan</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Soti nan mòd modifikasyon</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Pwofil la ekspòte</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Ekspòte pwofil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Nan galri a</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Montre l gwo</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Lakay</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Kache bouton an</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Bouton ki kache yo kenbe plas yo, konsa anyen pa deplase.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Pwofil la enpòte</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Enpòtasyon an echwe</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Enpòte pwofil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Tape mesaj ou…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Aparèy sa a pa gen vwa pou lang sa a. Ou ka enstale youn nan paramèt sistèm nan.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Chèche yon lang</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Meni yo parèt an anglè; kat yo tradui.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nouvo pwofil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Ekspòte tablo (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tablo a ekspòte</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Enpòte tablo (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tablo a enpòte kòm nouvo pwofil</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Dakò</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Tape sou senbòl yo – yo pale awotvwa epi yo ranmase anwo a.
2. Tape sou ba fraz la pou di tout fraz la.
3. Mòd modifikasyon (ikòn kadna, PIN 6083): chanje bouton, ajoute foto, jere pwofil.
4. Tout bagay mache san entènèt – senkronizasyon nan nwaj la pa obligatwa.

Zorvi AAC gratis pou toutan.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ann pale!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Byenvini nan Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Nou pa t kapab louvri sa a.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Louvri dosye a</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Poko gen fraz. Ajoute fraz ou itilize souvan — tape yon sèl fwa pou di yo.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Fraz mwen yo</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Pwoteje mòd modifikasyon kont chanjman pa aksidan</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Non pwofil la</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Pwofil yo</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Retire senbòl la</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Eseye ankò</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Anrejistre</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Chèche senbòl</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramèt</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Tan pou kenbe dwèt la</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Siyal son</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Enkòyito (pa aprann nan mo m yo)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Lang</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Wotè vwa</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Vitès eskanaj</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Eskanaj ak switch</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Ranje yo klere youn apre lòt. Space = pwochen, Enter = chwazi. Switch deyò yo aji tankou touch sa yo.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Montre etikèt anba senbòl yo</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Di chak mo touswit</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Vitès pawòl</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Vwa</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kòd pataj</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Montre ankò</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Di fraz la</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Senkronizasyon fini</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Imèl</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Senkronizasyon echwe</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Modpas</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Telechaje kopi yo</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Voye pwofil sa a</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Konekte</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Dekonekte</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Kreye yon kont</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Konekte kòm %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Senkronizasyon nan nwaj (si ou vle)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Pran yon foto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Kisa ou vle ajoute?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN lan pa bon</translation>
    </message>
</context>
</TS>
