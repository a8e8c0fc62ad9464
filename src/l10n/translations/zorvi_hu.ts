<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Kisegítő lehetőségek</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Kifejezés hozzáadása</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kártya</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Figyelemfelhívás</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Elnézést!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Táblacsere (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Felirat</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Kimondott szöveg</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Ebben a cellában már van gomb.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Szimbólum kiválasztása</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Mondat törlése</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Fontos</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Dolog</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Emberek</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Hely</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Társas</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Cselekvés</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Létrehozás</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Utolsó szó törlése</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentáció</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Örökre ingyenes</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>támogasd most</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Gomb szerkesztése</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Szerkesztő mód</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN-kód megadása</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Kilépés a szerkesztő módból</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil exportálva</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profil exportálása</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Galériából</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Nagy méretben</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Kezdőlap</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Gomb elrejtése</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>A rejtett gombok megtartják a helyüket, így semmi sem mozdul el.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil importálva</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Az importálás sikertelen</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profil importálása</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Írd be az üzeneted…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Billentyűzet</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Ezen az eszközön nincs hang ehhez a nyelvhez. A rendszerbeállításokban telepíthetsz egyet.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Nyelv keresése</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>A menük angolul jelennek meg; a kártyák le vannak fordítva.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Új profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Tábla exportálása (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tábla exportálva</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Tábla importálása (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>A tábla új profilként importálva</translation>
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
        <translation>1. Koppints a szimbólumokra – elhangzanak, és felül gyűlnek össze.
2. Koppints a mondatsávra, és az egész mondat elhangzik.
3. Szerkesztő mód (lakat ikon, PIN 6083): gombok módosítása, fotók hozzáadása, profilok kezelése.
4. Minden működik internet nélkül – a felhőszinkronizálás nem kötelező.

A Zorvi AAC örökre ingyenes.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Beszélgessünk!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Üdvözöl a Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Ezt nem sikerült megnyitni.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Még nincsenek kifejezések. Add hozzá a gyakran használt mondataidat — egy koppintás felolvassa őket.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Kifejezéseim</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Megvédi a szerkesztő módot a véletlen módosításoktól</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profilnév</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profilok</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Szimbólum eltávolítása</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Újrapróbálás</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Szimbólumok keresése</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Érintés tartási ideje</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Hangjelzések</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognitó (ne tanuljon a szavaimból)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Hangmagasság</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Pásztázási sebesség</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Kapcsolós pásztázás</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>A sorok egymás után kiemelődnek. Szóköz = következő, Enter = kiválasztás. A külső kapcsolók ugyanúgy működnek, mint ezek a billentyűk.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Feliratok megjelenítése a szimbólumok alatt</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Minden szó azonnali kimondása</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Beszédsebesség</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Hang</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Megosztási kód</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Ismét látható</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Mondat felolvasása</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>A szinkronizálás kész</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>A szinkronizálás sikertelen</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Pillanatképek letöltése</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>A profil feltöltése</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Fiók létrehozása</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Bejelentkezve: %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Felhőszinkronizálás (nem kötelező)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Fénykép készítése</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Mit szeretnél hozzáadni?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Hibás PIN-kód</translation>
    </message>
</context>
</TS>
