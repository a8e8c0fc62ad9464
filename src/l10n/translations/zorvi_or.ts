<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="or" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ସୁଗମତା</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ବାକ୍ୟାଂଶ ଯୋଡ଼ନ୍ତୁ</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>କାର୍ଡ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ଫୋଲ୍ଡର</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ଧ୍ୟାନ ଆକର୍ଷଣ କରନ୍ତୁ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ଶୁଣନ୍ତୁ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ବୋର୍ଡ ଆଦାନପ୍ରଦାନ (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ରଙ୍ଗ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ଲେବଲ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>କୁହାଯିବା ପାଠ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ବାତିଲ କରନ୍ତୁ</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>ଏହି ଘରେ ପୂର୍ବରୁ ଏକ ବଟନ ଅଛି।</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>ପ୍ରତୀକ ବାଛନ୍ତୁ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ବାକ୍ୟ ଲିଭାନ୍ତୁ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ବର୍ଣ୍ଣନା</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ଫୋଲ୍ଡର</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ଜରୁରୀ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>ଜିନିଷ</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ଲୋକ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ସ୍ଥାନ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ପ୍ରଶ୍ନ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ସାମାଜିକ</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>କ୍ରିୟା</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ସୃଷ୍ଟି କରନ୍ତୁ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ଡିଲିଟ କରନ୍ତୁ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ଶେଷ ଶବ୍ଦ ଲିଭାନ୍ତୁ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>ସହାୟିକା</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ସବୁଦିନ ପାଇଁ ମାଗଣା</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ଏବେ ହିଁ ସହଯୋଗ କରନ୍ତୁ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ବଟନ ସମ୍ପାଦନ କରନ୍ତୁ</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ସମ୍ପାଦନ ମୋଡ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>ପିନ୍ ଦିଅନ୍ତୁ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ସମ୍ପାଦନ ମୋଡରୁ ବାହାରନ୍ତୁ</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ପ୍ରୋଫାଇଲ ଏକ୍ସପୋର୍ଟ ହେଲା</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ପ୍ରୋଫାଇଲ ଏକ୍ସପୋର୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ଗ୍ୟାଲେରୀରୁ</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ବଡ଼ କରି ଦେଖାନ୍ତୁ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ହୋମ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ବଟନ ଲୁଚାନ୍ତୁ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>ଲୁଚାଯାଇଥିବା ବଟନ ନିଜ ସ୍ଥାନ ରଖନ୍ତି, ତେଣୁ କିଛି ଘୁଞ୍ଚେ ନାହିଁ।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>ପ୍ରୋଫାଇଲ ଇମ୍ପୋର୍ଟ ହେଲା</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ଇମ୍ପୋର୍ଟ ବିଫଳ ହେଲା</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ପ୍ରୋଫାଇଲ ଇମ୍ପୋର୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>ଆପଣଙ୍କ ବାର୍ତ୍ତା ଲେଖନ୍ତୁ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>କୀବୋର୍ଡ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ଏହି ଡିଭାଇସରେ ଏହି ଭାଷା ପାଇଁ କୌଣସି ସ୍ୱର ନାହିଁ। ଆପଣ ସିଷ୍ଟମ ସେଟିଂସରେ ଗୋଟିଏ ସ୍ୱର ଇନଷ୍ଟଲ କରିପାରିବେ।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ଭାଷା ଖୋଜନ୍ତୁ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>ମେନୁ ଇଂରାଜୀରେ ଦେଖାଯାଏ; କାର୍ଡଗୁଡ଼ିକ ଅନୁବାଦିତ।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ନୂଆ ପ୍ରୋଫାଇଲ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ବୋର୍ଡ ଏକ୍ସପୋର୍ଟ କରନ୍ତୁ (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ବୋର୍ଡ ଏକ୍ସପୋର୍ଟ ହେଲା</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ବୋର୍ଡ ଇମ୍ପୋର୍ଟ କରନ୍ତୁ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ବୋର୍ଡ ନୂଆ ପ୍ରୋଫାଇଲ ଭାବେ ଇମ୍ପୋର୍ଟ ହେଲା</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ଠିକ ଅଛି</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. ପ୍ରତୀକରେ ଟାପ କରନ୍ତୁ – ସେଗୁଡ଼ିକ କୁହାଯାଏ ଏବଂ ଉପରେ ଜମା ହୁଏ।
2. ପୂରା ବାକ୍ୟ କହିବା ପାଇଁ ବାକ୍ୟ ପଟିରେ ଟାପ କରନ୍ତୁ।
3. ସମ୍ପାଦନ ମୋଡ (ତାଲା ଆଇକନ, ପିନ୍ 6083): ବଟନ ବଦଳାନ୍ତୁ, ଫଟୋ ଯୋଡ଼ନ୍ତୁ, ପ୍ରୋଫାଇଲ ପରିଚାଳନା କରନ୍ତୁ।
4. ସବୁକିଛି ଇଣ୍ଟରନେଟ ବିନା ଚାଲେ – କ୍ଲାଉଡ ସିଙ୍କ ଇଚ୍ଛାଧୀନ।

Zorvi AAC ସବୁଦିନ ପାଇଁ ମାଗଣା।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>ଆସନ୍ତୁ, କଥା ହେବା!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC କୁ ସ୍ୱାଗତ</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>ଏହାକୁ ଖୋଲିହେଲା ନାହିଁ।</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ଫୋଲ୍ଡର ଖୋଲନ୍ତୁ</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ଏପର୍ଯ୍ୟନ୍ତ କୌଣସି ବାକ୍ୟାଂଶ ନାହିଁ। ଆପଣ ବାରମ୍ବାର କହୁଥିବା ବାକ୍ୟ ଯୋଡ଼ନ୍ତୁ — ଥରେ ଟାପ କଲେ ସେଗୁଡ଼ିକ କୁହାଯିବ।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ମୋ ବାକ୍ୟାଂଶ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ସମ୍ପାଦନ ମୋଡକୁ ଭୁଲରେ ହେଉଥିବା ପରିବର୍ତ୍ତନରୁ ସୁରକ୍ଷା ଦିଏ</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ପ୍ରୋଫାଇଲ ନାମ</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>ପ୍ରୋଫାଇଲଗୁଡ଼ିକ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>ପ୍ରତୀକ ହଟାନ୍ତୁ</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ସେଭ କରନ୍ତୁ</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ପ୍ରତୀକ ଖୋଜନ୍ତୁ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ସେଟିଂସ</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ସ୍ପର୍ଶ ଧରି ରଖିବା ସମୟ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ଧ୍ୱନି ସଙ୍କେତ</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ଗୁପ୍ତ ମୋଡ (ମୋ ଶବ୍ଦରୁ ଶିଖିବ ନାହିଁ)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ଭାଷା</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ସ୍ୱରର ପିଚ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>ସ୍କାନିଂ ବେଗ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ସୁଇଚ ସ୍କାନିଂ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>ଧାଡ଼ିଗୁଡ଼ିକ ଗୋଟିଏ ପରେ ଗୋଟିଏ ହାଇଲାଇଟ ହୁଏ। ସ୍ପେସ = ପରବର୍ତ୍ତୀ, ଏଣ୍ଟର = ବାଛନ୍ତୁ। ବାହାର ସୁଇଚ ଏହି କୀ ପରି କାମ କରେ।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>ପ୍ରତୀକ ତଳେ ଲେବଲ ଦେଖାନ୍ତୁ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ପ୍ରତ୍ୟେକ ଶବ୍ଦ ତୁରନ୍ତ କୁହନ୍ତୁ</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>କଥା କହିବା ବେଗ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ସ୍ୱର</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>ସେୟାର କୋଡ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ପୁଣି ଦେଖାନ୍ତୁ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>ବାକ୍ୟ କୁହନ୍ତୁ</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ସିଙ୍କ ସମ୍ପୂର୍ଣ୍ଣ ହେଲା</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ଇମେଲ</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ସିଙ୍କ ବିଫଳ ହେଲା</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>ପାସୱାର୍ଡ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ସ୍ନାପସଟ ଡାଉନଲୋଡ କରନ୍ତୁ</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ଏହି ପ୍ରୋଫାଇଲ ଅପଲୋଡ କରନ୍ତୁ</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ସାଇନ ଇନ କରନ୍ତୁ</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ସାଇନ ଆଉଟ କରନ୍ତୁ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ଆକାଉଣ୍ଟ ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 ଭାବେ ସାଇନ ଇନ କରାଯାଇଛି</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>କ୍ଲାଉଡ ସିଙ୍କ (ଇଚ୍ଛାଧୀନ)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>ଫଟୋ ଉଠାନ୍ତୁ</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ଆପଣ କ'ଣ ଯୋଡ଼ିବାକୁ ଚାହୁଁଛନ୍ତି?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>ଭୁଲ ପିନ୍</translation>
    </message>
</context>
</TS>
