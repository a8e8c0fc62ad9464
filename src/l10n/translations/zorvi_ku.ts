<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ku" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Gihîştinbarî</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Zêde bike</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Hevokê zêde bike</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kart</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Peldank</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Balê bikişîne</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Bibore!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Danûstandina panelan (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Reng</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etîket</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Nivîsa ku tê gotin</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Betal bike</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Di vê xaneyê de jixwe bişkokek heye.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Sembolê hilbijêre</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Hevokê paqij bike</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Danasîn</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Peldank</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Girîng</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Tişt</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Mirov</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Cih</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pirs</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Civakî</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Kiryar</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Biafirîne</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Jê bibe</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Peyva dawî jê bibe</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Rêber</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Her dem belaş</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>niha piştgirî bide</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Bişkokê biguherîne</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Moda guherandinê</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN-ê binivîse</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Ji moda guherandinê derkeve</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profîl hate derxistin</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profîlê derxe</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Ji galeriyê</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Mezin nîşan bide</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Destpêk</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Bişkokê veşêre</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Bişkokên veşartî cihê xwe diparêzin, loma tiştek naleqe.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profîl hate anîn</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Anîn bi ser neket</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profîlê bîne</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Peyama xwe binivîse…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Li ser vê amûrê ji bo vî zimanî deng tune ye. Tu dikarî di mîhengên pergalê de dengekî saz bikî.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Li zimên bigere</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menû bi îngilîzî xuya dibin; kart hatine wergerandin.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profîla nû</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Panelê derxe (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Panel hate derxistin</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Panelê bîne (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Panel wek profîleke nû hate anîn</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Temam</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Li sembolan bitikîne – ew tên gotin û li jor kom dibin.
2. Ji bo ku hevoka tevahî bê gotin, li darikê hevokê bitikîne.
3. Moda guherandinê (îkona kilîtê, PIN 6083): bişkokan biguherîne, wêneyan zêde bike, profîlan birêve bibe.
4. Her tişt bê înternetê dixebite – hevdemkirina ewrê bijarte ye.

Zorvi AAC her dem belaş e.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Werin em biaxivin!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Bi xêr hatî Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Ev nehat vekirin.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Peldankê veke</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Hîn hevok tune ne. Hevokên ku tu gelek bi kar tînî zêde bike — bi tikandinekê tên gotin.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Hevokên min</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Moda guherandinê ji guhertinên bi şaşî diparêze</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Navê profîlê</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profîl</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Sembolê rake</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Dîsa biceribîne</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Tomar bike</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Li sembolan bigere</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Mîheng</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Dema girtina destlêdanê</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Nîşanên dengî</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Veşartî (ji peyvên min fêr nebe)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Ziman</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Bilindahiya deng</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Leza skankirinê</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skankirina bi şalterê</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rêz yek li pey yekê tên ronîkirin. Valahî = pêşve, Enter = hilbijêre. Şalterên derve wek van bişkokan dixebitin.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Etîketan di bin sembolan de nîşan bide</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Her peyvê yekser bibêje</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Leza axaftinê</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Deng</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Koda parvekirinê</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Dîsa nîşan bide</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Hevokê bibêje</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Hevdemkirin qediya</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-name</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Hevdemkirin bi ser neket</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Şîfre</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Kopiyên tomarkirî daxe</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Vê profîlê bar bike</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Têkeve</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Derkeve</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Hesab biafirîne</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Têketî wek %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Hevdemkirina ewrê (bijarte)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Wêne bikişîne</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Tu dixwazî çi zêde bikî?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN şaş e</translation>
    </message>
</context>
</TS>
