<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="yo" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Ìrọ̀rùn lílò</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ṣàfikún</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ṣàfikún gbólóhùn</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Káàdì</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Fódà</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Pe àkíyèsí</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Ẹ jọ̀ọ́!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Pàṣípààrọ̀ pátákó (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Àwọ̀</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Àkọlé</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Ọ̀rọ̀ tí a ó sọ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Àyè yìí ti ní bọ́tìnnì kan tẹ́lẹ̀.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Yan àmì</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Pa gbólóhùn rẹ́</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Àpèjúwe</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Fódà</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Pàtàkì</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Nǹkan</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Ènìyàn</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Ipò</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Ìbéèrè</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Àjọṣepọ̀</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Ìṣe</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Ṣẹ̀dá</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Paarẹ́</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Pa ọ̀rọ̀ tó kẹ́yìn rẹ́</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Ìwé ìtọ́sọ́nà</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Ọ̀fẹ́ títí láé</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ṣe àtìlẹ́yìn báyìí</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Ṣàtúnṣe bọ́tìnnì</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Ipò àtúnṣe</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Tẹ PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Jáde kúrò ní ipò àtúnṣe</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>A ti gbé àkọsílẹ̀ jáde</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Gbé àkọsílẹ̀ jáde</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Láti inú àwòrán</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Fihàn ní títóbi</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Ilé</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Fi bọ́tìnnì pamọ́</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Àwọn bọ́tìnnì tí a fi pamọ́ máa ń dúró sí àyè wọn, kí ohunkóhun má bàa yí ipò padà.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>A ti gbé àkọsílẹ̀ wọlé</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Gbígbé wọlé kùnà</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Gbé àkọsílẹ̀ wọlé</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Tẹ ọ̀rọ̀ rẹ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Pátákó ìtẹ̀wé</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Ẹ̀rọ yìí kò ní ohùn fún èdè yìí. O lè fi ọ̀kan sí i nínú ètò ẹ̀rọ.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Wá èdè</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Àwọn àtòjọ máa hàn ní èdè Gẹ̀ẹ́sì; a ti túmọ̀ àwọn káàdì.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Àkọsílẹ̀ tuntun</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Gbé pátákó jáde (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>A ti gbé pátákó jáde</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Gbé pátákó wọlé (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>A ti gbé pátákó wọlé bí àkọsílẹ̀ tuntun</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Tẹ àwọn àmì – a máa sọ wọ́n jáde, a sì máa kó wọn jọ sí òkè.
2. Tẹ ìlà gbólóhùn láti sọ gbogbo gbólóhùn náà.
3. Ipò àtúnṣe (àmì àgádágodo, PIN 6083): yí àwọn bọ́tìnnì padà, ṣàfikún fọ́tò, ṣàkóso àwọn àkọsílẹ̀.
4. Gbogbo nǹkan ń ṣiṣẹ́ láìsí íntánẹ́ẹ̀tì – ìmúṣọ̀kan pẹ̀lú àwọsánmà jẹ́ àṣàyàn.

Zorvi AAC jẹ́ ọ̀fẹ́ títí láé.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Jẹ́ ká sọ̀rọ̀!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Ẹ káàbọ̀ sí Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>A kò lè ṣí èyí.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ṣí fódà</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Kò sí gbólóhùn kankan síbẹ̀. Ṣàfikún àwọn gbólóhùn tí o máa ń lò — ìfọwọ́kàn kan ṣoṣo yóò sọ wọ́n.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Àwọn gbólóhùn mi</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Ó ń dáàbò bo ipò àtúnṣe lọ́wọ́ àyípadà àìròtẹ́lẹ̀</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Orúkọ àkọsílẹ̀</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Àwọn àkọsílẹ̀</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Yọ àmì kúrò</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Gbìyànjú lẹ́ẹ̀kan sí i</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Fi pamọ́</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Wá àwọn àmì</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ètò</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Àkókò dídi ìfọwọ́kàn mú</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Àmì ohùn</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Ìbòjú (má ṣe kẹ́kọ̀ọ́ láti inú ọ̀rọ̀ mi)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Èdè</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ìpele ohùn</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Iyára ìṣàyẹ̀wò</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Ìṣàyẹ̀wò pẹ̀lú swíìṣì</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>A máa ń tan ìmọ́lẹ̀ sí àwọn ìlà lọ́kọ̀ọ̀kan. Space = èyí tó kàn, Enter = yàn. Àwọn swíìṣì ìta máa ń ṣiṣẹ́ bí àwọn kọ́kọ́rọ́ wọ̀nyí.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Fi àkọlé hàn lábẹ́ àwọn àmì</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Sọ ọ̀rọ̀ kọ̀ọ̀kan lẹ́sẹ̀kẹsẹ̀</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Iyára ọ̀rọ̀ sísọ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ohùn</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kóòdù pínpín</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Tún fihàn</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Sọ gbólóhùn</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Ìmúṣọ̀kan ti parí</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Í-meèlì</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Ìmúṣọ̀kan kùnà</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Ọ̀rọ̀ aṣínà</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Gba àwọn ẹ̀dà sílẹ̀</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Gbé àkọsílẹ̀ yìí sókè</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Wọlé</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Jáde</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Ṣẹ̀dá àkáǹtì</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>O ti wọlé gẹ́gẹ́ bí %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Ìmúṣọ̀kan àwọsánmà (àṣàyàn)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Ya fọ́tò</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Kí ni o fẹ́ ṣàfikún?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN kò tọ̀nà</translation>
    </message>
</context>
</TS>
