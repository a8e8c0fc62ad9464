<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="om" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Argamummaa</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Dabali</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Gaalee dabali</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kaardii</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Kuusaa</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Xiyyeeffannaa harkisi</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Dhiifama!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Wal-jijjiirraa boordii (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Halluu</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Maqaa</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Barreeffama dubbatamu</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Dhiisi</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Saanduqni kun duraanuu qabduu qaba.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Mallattoo filadhu</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Hima haqi</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Ibsa</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Kuusaa</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Barbaachisaa</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Waan</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Namoota</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Bakka</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Gaaffii</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Hawaasummaa</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Gocha</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Uumi</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Haqi</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Jecha dhumaa haqi</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Qajeelfama</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Bara baraan bilisa</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>amma deeggari</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Qabduu gulaali</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Haala gulaallii</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN galchi</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Haala gulaallii keessaa ba'i</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Piroofaayiliin alatti ergameera</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Piroofaayilii alatti ergi</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Gaalarii irraa</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Guddisii agarsiisi</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Mana</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Qabduu dhoksi</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Qabduuwwan dhokfaman bakka isaanii eegatu, kanaaf wanti tokkollee hin sochoo'u.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Piroofaayiliin galfameera</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Galchuun hin milkoofne</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Piroofaayilii galchi</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Ergaa kee barreessi…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Kiiboordii</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Meeshaan kun sagalee afaan kanaaf hin qabu. Qindaa'ina sirnaa keessatti tokko fe'uu dandeessa.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Afaan barbaadi</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Baafatawwan Afaan Ingiliziin mul'atu; kaardiiwwan hiikamaniiru.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Piroofaayilii haaraa</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Boordii alatti ergi (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Boordiin alatti ergameera</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Boordii galchi (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Boordiin akka piroofaayilii haaraatti galfameera</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Tole</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Mallattoowwan tuqi – ni dubbatamu, gubbaattis walitti qabamu.
2. Hima guutuu dubbachuuf sarara himaa tuqi.
3. Haala gulaallii (mallattoo cufaa, PIN 6083): qabduuwwan jijjiiri, suuraa dabali, piroofaayilota bulchi.
4. Wanti hundi interneetii malee hojjeta – walsimsiisni duumessaa filannoodha.

Zorvi AAC bara baraan bilisa.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Haa haasofnu!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Baga gara Zorvi AAC dhuftan</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Kana banuun hin danda'amne.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Kuusaa bani</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ammallee gaaleen hin jiru. Hima yeroo baay'ee fayyadamtu dabali — tuqaan tokko ni dubbata.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Gaaleewwan koo</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Haala gulaallii jijjiirama tasaa irraa eega</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Maqaa piroofaayilii</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Piroofaayilota</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Mallattoo balleessi</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Irra deebiʼii yaali</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Olkaa'i</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Mallattoowwan barbaadi</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Qindaa'ina</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Yeroo tuqaa qabachuu</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Akeekkachiisa sagalee</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Dhokataa (jechoota koo irraa hin baratin)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Afaan</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Olka'iinsa sagalee</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Saffisa sakatta'iinsaa</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Sakatta'iinsa swiichiin</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Tarreewwan tokko tokkoon calaqqifamu. Space = kan itti aanu, Enter = filadhu. Swiichiiwwan alaa akka furtuuwwan kanaa hojjetu.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Mallattoowwan jalatti maqaa agarsiisi</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Jecha hunda battaluma dubbadhu</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Saffisa dubbii</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Sagalee</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Koodii qooddachuu</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Irra deebi'ii agarsiisi</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Hima dubbadhu</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Walsimsiisni xumurameera</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Imeelii</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Walsimsiisni hin milkoofne</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Jecha icciitii</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Kooppiiwwan buusi</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Piroofaayilii kana olfe'i</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Seeni</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Ba'i</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Herrega uumi</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 ta'uun seenteetta</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Walsimsiisa duumessaa (filannoo)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Suuraa kaasi</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Maal dabaluu barbaadda?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN dogoggora</translation>
    </message>
</context>
</TS>
