<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>యాక్సెసిబిలిటీ</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>జోడించు</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>పదబంధాన్ని జోడించు</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>కార్డ్</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ఫోల్డర్</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>దృష్టిని ఆకర్షించు</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>క్షమించండి!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>బోర్డ్ మార్పిడి (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>రంగు</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>లేబుల్</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>పలికే వచనం</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>రద్దు చేయి</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>ఈ గడిలో ఇప్పటికే ఒక బటన్ ఉంది.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>చిహ్నాన్ని ఎంచుకోండి</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>వాక్యాన్ని తుడిచివేయి</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>వివరణ</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ఫోల్డర్</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ముఖ్యం</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>వస్తువు</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>వ్యక్తులు</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>స్థానం</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ప్రశ్న</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>సామాజికం</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>చర్య</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>సృష్టించు</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>చివరి పదాన్ని తొలగించు</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>మార్గదర్శి</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ఎప్పటికీ ఉచితం</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ఇప్పుడే మద్దతు ఇవ్వండి</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>బటన్‌ను సవరించు</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>సవరణ మోడ్</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN నమోదు చేయండి</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>సవరణ మోడ్ నుండి నిష్క్రమించు</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ప్రొఫైల్ ఎగుమతి చేయబడింది</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ప్రొఫైల్‌ను ఎగుమతి చేయి</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>గ్యాలరీ నుండి</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>పెద్దగా చూపించు</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>హోమ్</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>బటన్‌ను దాచు</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>దాచిన బటన్లు తమ స్థానాన్ని అలాగే ఉంచుకుంటాయి, కాబట్టి ఏదీ కదలదు.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>ప్రొఫైల్ దిగుమతి చేయబడింది</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>దిగుమతి విఫలమైంది</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ప్రొఫైల్‌ను దిగుమతి చేయి</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>మీ సందేశాన్ని టైప్ చేయండి…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>కీబోర్డ్</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ఈ పరికరంలో ఈ భాషకు స్వరం లేదు. మీరు సిస్టమ్ సెట్టింగ్‌లలో ఒకదాన్ని ఇన్‌స్టాల్ చేయవచ్చు.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>భాషను వెతకండి</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>మెనూలు ఇంగ్లీష్‌లో కనిపిస్తాయి; కార్డులు అనువదించబడ్డాయి.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>కొత్త ప్రొఫైల్</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>బోర్డ్‌ను ఎగుమతి చేయి (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>బోర్డ్ ఎగుమతి చేయబడింది</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>బోర్డ్‌ను దిగుమతి చేయి (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>బోర్డ్ కొత్త ప్రొఫైల్‌గా దిగుమతి చేయబడింది</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>సరే</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. చిహ్నాలను నొక్కండి – అవి పలకబడి పైభాగంలో చేరుతాయి.
2. మొత్తం వాక్యాన్ని పలకడానికి వాక్య పట్టీని నొక్కండి.
3. సవరణ మోడ్ (తాళం చిహ్నం, PIN 6083): బటన్లను మార్చండి, ఫోటోలను జోడించండి, ప్రొఫైల్‌లను నిర్వహించండి.
4. అన్నీ ఆఫ్‌లైన్‌లో పనిచేస్తాయి – క్లౌడ్ సింక్ ఐచ్ఛికం.

Zorvi AAC ఎప్పటికీ ఉచితం.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>మాట్లాడదాం!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC కి స్వాగతం</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>దీన్ని తెరవలేకపోయాము.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ఫోల్డర్‌ను తెరువు</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ఇంకా పదబంధాలు లేవు. మీరు తరచుగా ఉపయోగించే వాక్యాలను జోడించండి — ఒక్క నొక్కుతో అవి పలకబడతాయి.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>నా పదబంధాలు</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>పొరపాటు మార్పుల నుండి సవరణ మోడ్‌ను రక్షిస్తుంది</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ప్రొఫైల్ పేరు</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>ప్రొఫైల్‌లు</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>చిహ్నాన్ని తీసివేయి</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>మళ్లీ ప్రయత్నించండి</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>సేవ్ చేయి</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>చిహ్నాలను వెతకండి</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>సెట్టింగ్‌లు</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>తాకి పట్టుకునే సమయం</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>శ్రవణ సంకేతాలు</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>అజ్ఞాత మోడ్ (నా పదాల నుండి నేర్చుకోవద్దు)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>భాష</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>స్వర స్థాయి</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>స్కానింగ్ వేగం</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>స్విచ్ స్కానింగ్</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>వరుసలు ఒకదాని తర్వాత ఒకటి హైలైట్ అవుతాయి. Space = తర్వాతిది, Enter = ఎంచుకో. బాహ్య స్విచ్‌లు ఈ కీలలాగా పనిచేస్తాయి.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>చిహ్నాల కింద లేబుల్‌లను చూపించు</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ప్రతి పదాన్ని వెంటనే పలుకు</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>మాట్లాడే వేగం</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>స్వరం</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>షేర్ కోడ్</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>మళ్లీ చూపించు</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>వాక్యాన్ని పలుకు</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>సింక్ పూర్తయింది</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ఈమెయిల్</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>సింక్ విఫలమైంది</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>పాస్‌వర్డ్</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>స్నాప్‌షాట్‌లను డౌన్‌లోడ్ చేయి</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ఈ ప్రొఫైల్‌ను అప్‌లోడ్ చేయి</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>సైన్ ఇన్ చేయి</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>సైన్ అవుట్ చేయి</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ఖాతాను సృష్టించు</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 గా సైన్ ఇన్ అయ్యారు</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>క్లౌడ్ సింక్ (ఐచ్ఛికం)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>ఫోటో తీయి</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>మీరు ఏమి జోడించాలనుకుంటున్నారు?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>తప్పు PIN</translation>
    </message>
</context>
</TS>
