<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cy" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Hygyrchedd</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ychwanegu</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ychwanegu ymadrodd</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Cerdyn</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Ffolder</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Cael sylw</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Esgusodwch fi!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Cyfnewid byrddau (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Lliw</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Testun llafar</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Canslo</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Mae botwm yn y gell hon yn barod.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Dewis symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Clirio'r frawddeg</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Disgrifiad</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Ffolder</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Pwysig</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Peth</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Pobl</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Safle</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Cwestiwn</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Cymdeithasol</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Gweithred</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Creu</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Dileu</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Dileu'r gair olaf</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dogfennaeth</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Am ddim am byth</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>cefnogwch nawr</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Golygu botwm</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Modd golygu</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Rhowch y PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Gadael y modd golygu</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Proffil wedi'i allforio</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Allforio proffil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>O'r oriel</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Dangos yn fawr</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Hafan</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Cuddio botwm</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Mae botymau cudd yn cadw eu lle, felly does dim byd yn symud.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Proffil wedi'i fewnforio</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Methodd y mewnforio</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Mewnforio proffil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Teipiwch eich neges…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Bysellfwrdd</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Does gan y ddyfais hon ddim llais ar gyfer yr iaith hon. Gallwch osod un yng ngosodiadau'r system.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Chwilio am iaith</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Mae'r dewislenni yn Saesneg; mae'r cardiau wedi'u cyfieithu.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Proffil newydd</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Allforio bwrdd (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Bwrdd wedi'i allforio</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Mewnforio bwrdd (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Bwrdd wedi'i fewnforio fel proffil newydd</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Iawn</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Tapiwch symbolau – cânt eu llefaru a'u casglu ar y brig.
2. Tapiwch far y frawddeg i lefaru'r frawddeg gyfan.
3. Modd golygu (eicon clo, PIN 6083): newid botymau, ychwanegu lluniau, rheoli proffiliau.
4. Mae popeth yn gweithio all-lein – mae cysoni â'r cwmwl yn ddewisol.

Mae Zorvi AAC am ddim am byth.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Dewch i siarad!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Croeso i Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Methwyd agor hwn.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Agor ffolder</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Dim ymadroddion eto. Ychwanegwch frawddegau rydych chi'n eu defnyddio'n aml — mae un tap yn eu llefaru.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Fy ymadroddion</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Yn diogelu'r modd golygu rhag newidiadau damweiniol</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Enw'r proffil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Proffiliau</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Tynnu symbol</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Rhoi cynnig arall</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Cadw</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Chwilio symbolau</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Gosodiadau</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Amser dal cyffyrddiad</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ciwiau sain</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Modd preifat (peidio â dysgu o fy ngeiriau)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Iaith</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Traw</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Cyflymder sganio</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Sganio â switsh</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Caiff y rhesi eu hamlygu un ar ôl y llall. Bylchwr = nesaf, Enter = dewis. Mae switshis allanol yn gweithio fel yr allweddi hyn.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Dangos labeli o dan symbolau</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Llefaru pob gair ar unwaith</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Cyflymder lleferydd</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Llais</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Cod rhannu</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Dangos eto</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Llefaru'r frawddeg</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Cysoni wedi'i gwblhau</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-bost</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Methodd y cysoni</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Cyfrinair</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Llwytho cipluniau i lawr</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Llwytho'r proffil hwn i fyny</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Mewngofnodi</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Allgofnodi</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Creu cyfrif</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Wedi mewngofnodi fel %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Cysoni â'r cwmwl (dewisol)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Tynnu llun</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Beth hoffech chi ei ychwanegu?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN anghywir</translation>
    </message>
</context>
</TS>
