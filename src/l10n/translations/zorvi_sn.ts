<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sn" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Kusvikika</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Wedzera</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Wedzera chirevo</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kadhi</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Foruda</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Kwezva ngwariro</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Pamusoroi!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Kuchinjana mabhodhi (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Ruvara</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Zita</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Mashoko anotaurwa</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Kanzura</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Bhokisi iri rine bhatani kare.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Sarudza chiratidzo</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Dzima mutsara</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Tsananguro</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Foruda</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Zvakakosha</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Chinhu</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Vanhu</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Nzvimbo</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Mubvunzo</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Zvemagariro</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Chiito</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Gadzira</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Dzima</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Dzima shoko rekupedzisira</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Gwaro rerubatsiro</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Mahara nokusingaperi</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>tsigira izvozvi</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Gadzirisa bhatani</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Maitiro ekugadzirisa</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Isa PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Buda mumaitiro ekugadzirisa</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Purofaira yaendeswa kunze</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Endesa purofaira kunze</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Kubva mumifananidzo</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Ratidza zvakakura</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Kumba</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Viga bhatani</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Mabhatani akavigwa anochengeta nzvimbo yawo, saka hapana chinofamba.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Purofaira yaunzwa</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Kuunza kwakundikana</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Unza purofaira</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Nyora meseji yako…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Kibhodhi</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Mudziyo uyu hauna izwi remutauro uyu. Unogona kuisa rimwe muzvirongwa zvesisitimu.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Tsvaga mutauro</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Mamenyu anoonekwa muChirungu; makadhi akashandurwa.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Purofaira itsva</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Endesa bhodhi kunze (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Bhodhi raendeswa kunze</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Unza bhodhi (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Bhodhi raunzwa sepurofaira itsva</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Zvakanaka</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Dzvanya zviratidzo – zvinotaurwa uye zvounganidzwa kumusoro.
2. Dzvanya bhaa remutsara kuti mutsara wose utaurwe.
3. Maitiro ekugadzirisa (chiratidzo chekiyi, PIN 6083): chinja mabhatani, wedzera mapikicha, tonga mapurofaira.
4. Zvose zvinoshanda pasina indaneti – kuenzanisa negore ndekwekusarudza.

Zorvi AAC ndeyemahara nokusingaperi.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ngatitaurei!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Mauya kuZorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Izvi hazvina kukwanisa kuvhurwa.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Vhura foruda</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Hapasati pane zvirevo. Wedzera mitsara yaunoshandisa kazhinji — kudzvanya kamwe chete kunoitaura.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Zvirevo zvangu</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Inodzivirira maitiro ekugadzirisa pakuchinja kusingaitwi nemaune</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Zita repurofaira</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Mapurofaira</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Bvisa chiratidzo</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Edza zvakare</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Chengetedza</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Tsvaga zviratidzo</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Zvirongwa</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Nguva yekubata kudzvanya</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Zviratidzo zveruzha</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Pachivande (usadzidza kubva pamashoko angu)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Mutauro</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Kukwirira kwezwi</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Kumhanya kwekuongorora</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Kuongorora nesvichi</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Mitsetse inojekeswa umwe mushure mweumwe. Space = inotevera, Enter = sarudza. Masvichi ekunze anoshanda sezvakiyi izvi.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Ratidza mazita pasi pezviratidzo</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Taura shoko rimwe nerimwe pakarepo</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kumhanya kwekutaura</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Izwi</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kodhi yekugovana</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Ratidza zvakare</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Taura mutsara</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Kuenzanisa kwapera</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Imeri</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Kuenzanisa kwakundikana</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Pasiwedhi</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Dhaunirodha makopi</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Tumira purofaira iyi</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Pinda</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Buda</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Gadzira akaundi</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Wapinda uri %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Kuenzanisa negore (kusarudza)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Tora mufananidzo</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Unoda kuwedzera chii?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN isiriyo</translation>
    </message>
</context>
</TS>
