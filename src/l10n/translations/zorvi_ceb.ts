<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ceb" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accessibility</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Idugang</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Idugang og hugpong</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kard</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Pagtawag og pagtagad</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Palihog sa!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Bayloay sa board (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Tekstong isulti</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Kanselahon</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Kini nga cell aduna nay button.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Pilia ang simbolo</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Papasa ang tudling-pulong</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Paghulagway</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Butang</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Tawo</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Posisyon</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pangutana</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Pakighimamat</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Lihok</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Paghimo</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Papasa</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Papasa ang kataposang pulong</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Giya</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Libre hangtod sa hangtod</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>suportahi karon</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Usba ang button</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Edit mode</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Isulod ang PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Gawas sa edit mode</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Na-export ang profile</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>I-export ang profile</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Gikan sa gallery</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Ipakita nga dako</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Itago ang button</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Ang mga gitagong button magpabilin sa ilang dapit aron walay mobalhin.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Na-import ang profile</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Wala ma-import</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>I-import ang profile</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>I-type ang imong mensahe…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Walay tingog kini nga device para niini nga pinulongan. Makainstalar ka og usa sa system settings.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Pangitaa ang pinulongan</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Ang mga menu anaa sa English; ang mga kard nahubad na.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Bag-ong profile</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>I-export ang board (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Na-export ang board</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>I-import ang board (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Na-import ang board isip bag-ong profile</translation>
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
        <translation>1. I-tap ang mga simbolo – isulti kini ug tigomon sa ibabaw.
2. I-tap ang sentence bar aron isulti ang tibuok tudling-pulong.
3. Edit mode (icon sa kandado, PIN 6083): usba ang mga button, idugang ang mga litrato, dumalaha ang mga profile.
4. Ang tanan mogana bisan offline – opsyonal ang cloud sync.

Libre hangtod sa hangtod ang Zorvi AAC.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Mag-istorya ta!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Maayong pag-abot sa Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Dili kini maablihan.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ablihi ang folder</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Wala pay mga hugpong. Idugang ang mga tudling-pulong nga kanunay nimong gamiton — usa ka tap lang, isulti na.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Akong mga hugpong</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Panalipdan ang edit mode gikan sa wala tuyoa nga kausaban</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Ngalan sa profile</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Mga profile</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Tangtanga ang simbolo</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Sulayi pag-usab</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Pangitaa ang mga simbolo</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Mga setting</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Gidugayon sa pagpugong</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Mga timailhan nga tingog</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (ayaw pagkat-on gikan sa akong mga pulong)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Pinulongan</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tono</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Kapaspas sa pag-scan</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Switch scanning</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Usa-usa nga ma-highlight ang mga laray. Space = sunod, Enter = pilia. Ang mga external switch molihok isip kini nga mga key.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Ipakita ang label ubos sa simbolo</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Isulti dayon ang matag pulong</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kapaspas sa pagsulti</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Tingog</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Share code</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Ipakita pag-usab</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Isulti ang tudling-pulong</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Human na ang sync</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Napakyas ang sync</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>I-download ang mga snapshot</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>I-upload kini nga profile</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Mag-sign in</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Mag-sign out</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Paghimo og account</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Naka-sign in isip %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Cloud sync (opsyonal)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Pagkuha og litrato</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Unsa ang gusto nimong idugang?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Sayop nga PIN</translation>
    </message>
</context>
</TS>
