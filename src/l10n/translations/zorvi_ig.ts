<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ig" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Nnweta ohere</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Tinye</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Tinye nkebiokwu</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kaadị</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Folda</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Dọta uche</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Biko!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Mgbanwe bọọdụ (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Agba</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Aha</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Ederede a ga-ekwu</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Ọnụ ụlọ a enweelarị bọtịnụ.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Họrọ akara</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Hichapụ ahịrịokwu</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Nkọwa</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Folda</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Dị mkpa</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Ihe</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Ndị mmadụ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Ọnọdụ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Ajụjụ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Mmekọrịta</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Omume</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Mepụta</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Hichapụ okwu ikpeazụ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Ntuziaka</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>N'efu ruo mgbe ebighị ebi</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>kwado ugbu a</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Dezie bọtịnụ</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Ọnọdụ ndezi</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Tinye PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Pụọ n'ọnọdụ ndezi</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Ebupụla profaịlụ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Bupụ profaịlụ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Site na foto</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Gosi ya nnukwu</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Ụlọ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Zoo bọtịnụ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Bọtịnụ ezoro ezo na-ejide ọnọdụ ha, ka ihe ọ bụla ghara ịkwagharị.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Ebubatala profaịlụ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Mbubata adaala</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Bubata profaịlụ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Dee ozi gị…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Ahụigodo</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Ngwaọrụ a enweghị olu maka asụsụ a. Ị nwere ike itinye otu na ntọala sistemụ.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Chọọ asụsụ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu na-apụta n'asụsụ Bekee; a sụgharịala kaadị ndị ahụ.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profaịlụ ọhụrụ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Bupụ bọọdụ (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Ebupụla bọọdụ</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Bubata bọọdụ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Ebubatala bọọdụ dịka profaịlụ ọhụrụ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Ọ dị mma</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Pịa akara – a na-ekwu ha ma chịkọta ha n'elu.
2. Pịa ogwe ahịrịokwu ka e kwuo ahịrịokwu ahụ dum.
3. Ọnọdụ ndezi (akara mkpọchi, PIN 6083): gbanwee bọtịnụ, tinye foto, jikwaa profaịlụ.
4. Ihe niile na-arụ ọrụ na-enweghị ịntanetị – ndakọrịta igwe ojii bụ nhọrọ.

Zorvi AAC bụ n'efu ruo mgbe ebighị ebi.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ka anyị kparịta ụka!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Nnọọ na Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Enweghị ike imeghe nke a.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Mepee folda</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Enweghị nkebiokwu ọ bụla ugbu a. Tinye ahịrịokwu ị na-ejikarị — otu mpịa na-ekwu ha.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Nkebiokwu m</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Na-echebe ọnọdụ ndezi pụọ na mgbanwe na-amaghị ama</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Aha profaịlụ</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profaịlụ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Wepụ akara</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Nwaa ọzọ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Chekwaa</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Chọọ akara</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ntọala</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Oge ijide mmetụ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Akara ụda</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Nzuzo (amụtala site n'okwu m)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Asụsụ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ọkwa olu</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Ọsọ nyocha</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Nyocha swich</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>A na-egosipụta ahịrị n'otu n'otu. Space = nke ọzọ, Enter = họrọ. Swich ndị dị n'èzí na-arụ ọrụ dịka igodo ndị a.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Gosi aha n'okpuru akara</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Kwuo okwu ọ bụla ozugbo</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Ọsọ okwu</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Olu</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Koodu nkesa</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Gosi ọzọ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Kwuo ahịrịokwu</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Ndakọrịta agwụla</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Ozi-e</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Ndakọrịta adaala</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Okwuntughe</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Budata nseta</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Bulite profaịlụ a</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Banye</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Pụọ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Mepụta akaụntụ</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Ịbanyela dịka %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Ndakọrịta igwe ojii (nhọrọ)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>See foto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Gịnị ka ị chọrọ itinye?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN ezighị ezi</translation>
    </message>
</context>
</TS>
