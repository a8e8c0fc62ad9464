<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accessibility</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Magdagdag</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Magdagdag ng parirala</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Card</translation>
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
        <translation>Tumawag ng pansin</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Mawalang-galang po!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Palitan ng board (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Kulay</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Sasabihing teksto</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>May button na sa cell na ito.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Pumili ng simbolo</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Burahin ang pangungusap</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Paglalarawan</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Mahalaga</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Bagay</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Tao</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Posisyon</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Tanong</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Pakikisalamuha</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Kilos</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Gumawa</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Burahin ang huling salita</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Gabay</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Libre magpakailanman</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>sumuporta ngayon</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>I-edit ang button</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Edit mode</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Ilagay ang PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Lumabas sa edit mode</translation>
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
        <translation>Mula sa gallery</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Ipakita nang malaki</translation>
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
        <translation>Nananatili sa puwesto ang mga nakatagong button kaya walang gumagalaw.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Na-import ang profile</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Hindi na-import</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Mag-import ng profile</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>I-type ang mensahe mo…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Walang boses ang device na ito para sa wikang ito. Puwede kang mag-install nito sa system settings.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Maghanap ng wika</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Nasa Ingles ang mga menu; nakasalin ang mga card.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Bagong profile</translation>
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
        <translation>Mag-import ng board (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Na-import ang board bilang bagong profile</translation>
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
        <translation>1. I-tap ang mga simbolo – binibigkas ang mga ito at iniipon sa itaas.
2. I-tap ang sentence bar para bigkasin ang buong pangungusap.
3. Edit mode (icon ng kandado, PIN 6083): baguhin ang mga button, magdagdag ng larawan, pamahalaan ang mga profile.
4. Gumagana ang lahat kahit offline – opsyonal ang cloud sync.

Libre magpakailanman ang Zorvi AAC.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Mag-usap tayo!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Maligayang pagdating sa Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Hindi ito mabuksan.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Buksan ang folder</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Wala pang parirala. Idagdag ang mga pangungusap na madalas mong gamitin — isang tap lang, sasabihin na.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mga parirala ko</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Pinoprotektahan ang edit mode laban sa aksidenteng pagbabago</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Pangalan ng profile</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Mga profile</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Alisin ang simbolo</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Subukang muli</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Maghanap ng simbolo</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Mga setting</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Tagal ng pagpindot</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Mga tunog na gabay</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (huwag matuto mula sa mga salita ko)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Wika</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tono</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Bilis ng pag-scan</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Switch scanning</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Isa-isang nai-highlight ang mga hilera. Space = susunod, Enter = piliin. Gumagana ang mga external switch bilang mga key na ito.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Ipakita ang label sa ilalim ng simbolo</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Bigkasin agad ang bawat salita</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Bilis ng pagsasalita</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Boses</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Share code</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Ipakita ulit</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Bigkasin ang pangungusap</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Tapos na ang sync</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Hindi natapos ang sync</translation>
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
        <translation>I-upload ang profile na ito</translation>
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
        <translation>Gumawa ng account</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Naka-sign in bilang %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Cloud sync (opsyonal)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Kumuha ng larawan</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ano ang gusto mong idagdag?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Maling PIN</translation>
    </message>
</context>
</TS>
