<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ug" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>توسالغۇسىز ئىشلىتىش</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>قوشۇش</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ئىبارە قوشۇش</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>كارتا</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>قىسقۇچ</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>دىققەت تارتىش</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>كەچۈرۈڭ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>تاختا ئالماشتۇرۇش (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>رەڭ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>خەتكۈچ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ئوقۇلىدىغان تېكىست</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>بىكار قىلىش</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>بۇ كاتەكچىدە ئاللىبۇرۇن كۇنۇپكا بار.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>بەلگە تاللاش</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>جۈملىنى تازىلاش</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>تەسۋىر</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>قىسقۇچ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>مۇھىم</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>نەرسە</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>كىشىلەر</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ئورۇن</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>سوئال</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ئىجتىمائىي</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ھەرىكەت</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>قۇرۇش</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ئۆچۈرۈش</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ئاخىرقى سۆزنى ئۆچۈرۈش</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>قوللانما</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>مەڭگۈ ھەقسىز</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ھازىرلا قوللاڭ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>كۇنۇپكىنى تەھرىرلەش</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>تەھرىرلەش ھالىتى</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>مەخپىي نومۇرنى كىرگۈزۈڭ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>تەھرىرلەش ھالىتىدىن چېكىنىش</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ئارخىپ چىقىرىلدى</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ئارخىپنى چىقىرىش</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>سۈرەت ئامبىرىدىن</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>چوڭ كۆرسىتىش</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>باش بەت</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>كۇنۇپكىنى يوشۇرۇش</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>يوشۇرۇلغان كۇنۇپكىلار ئورنىنى ساقلايدۇ، شۇڭا ھېچنەرسە يۆتكەلمەيدۇ.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>ئارخىپ ئەكىرىلدى</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ئەكىرىش مەغلۇپ بولدى</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ئارخىپ ئەكىرىش</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>ئۇچۇرىڭىزنى يېزىڭ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>كۇنۇپكا تاختىسى</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>بۇ ئۈسكۈنىدە بۇ تىلنىڭ ئاۋازى يوق. سىستېما تەڭشىكىدىن بىر ئاۋاز ئورنىتالايسىز.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>تىل ئىزدەش</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>تىزىملىكلەر ئىنگلىزچە كۆرۈنىدۇ؛ كارتىلار تەرجىمە قىلىنغان.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>يېڭى ئارخىپ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>تاختىنى چىقىرىش (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>تاختا چىقىرىلدى</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>تاختا ئەكىرىش (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>تاختا يېڭى ئارخىپ سۈپىتىدە ئەكىرىلدى</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ماقۇل</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. بەلگىلەرنى چېكىڭ – ئۇلار ئوقۇلىدۇ ۋە ئۈستىدە توپلىنىدۇ.
2. پۈتۈن جۈملىنى ئوقۇتۇش ئۈچۈن جۈملە بالدىقىنى چېكىڭ.
3. تەھرىرلەش ھالىتى (قۇلۇپ سىنبەلگىسى، مەخپىي نومۇر 6083): كۇنۇپكىلارنى ئۆزگەرتىڭ، سۈرەت قوشۇڭ، ئارخىپلارنى باشقۇرۇڭ.
4. ھەممە ئىش تورسىز ئىشلەيدۇ – بۇلۇت ماسقەدەملەش ئىختىيارىي.

Zorvi AAC مەڭگۈ ھەقسىز.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>كېلىڭ، سۆزلىشەيلى!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC غا خۇش كەلدىڭىز</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>بۇنى ئاچقىلى بولمىدى.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>قىسقۇچنى ئېچىش</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>تېخى ئىبارە يوق. دائىم ئىشلىتىدىغان جۈملىلەرنى قوشۇڭ — بىر چەكسىڭىزلا ئوقۇلىدۇ.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ئىبارىلىرىم</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>تەھرىرلەش ھالىتىنى تاسادىپىي ئۆزگىرىشتىن قوغدايدۇ</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ئارخىپ نامى</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>ئارخىپلار</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>بەلگىنى چىقىرىۋېتىش</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>قايتا سىناش</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ساقلاش</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>بەلگە ئىزدەش</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>تەڭشەكلەر</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>تەگكەندە تۇتۇپ تۇرۇش ۋاقتى</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ئاۋازلىق ئەسكەرتىش</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>يوشۇرۇن ھالەت (سۆزلىرىمدىن ئۆگەنمىسۇن)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>تىل</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ئاۋاز ئېگىزلىكى</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>سىكانىرلاش سۈرئىتى</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ئالماشتۇرغۇچ بىلەن سىكانىرلاش</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>قۇرلار بىرىنىڭ كەينىدىن بىرى گەۋدىلەندۈرۈلىدۇ. بوشلۇق = كېيىنكى، كىرگۈزۈش = تاللاش. سىرتقى ئالماشتۇرغۇچلار مۇشۇ كۇنۇپكىلاردەك ئىشلەيدۇ.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>بەلگىلەرنىڭ ئاستىدا خەتكۈچ كۆرسىتىش</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ھەر بىر سۆزنى دەرھال ئوقۇش</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>سۆزلەش سۈرئىتى</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ئاۋاز</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>ھەمبەھىر كودى</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>قايتا كۆرسىتىش</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>جۈملىنى ئوقۇش</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ماسقەدەملەش تاماملاندى</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ئېلخەت</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ماسقەدەملەش مەغلۇپ بولدى</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>ئىم</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>زاپاسلارنى چۈشۈرۈش</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>بۇ ئارخىپنى يوللاش</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>كىرىش</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>چېكىنىش</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ھېسابات قۇرۇش</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 سۈپىتىدە كىردىڭىز</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>بۇلۇت ماسقەدەملەش (ئىختىيارىي)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>سۈرەت تارتىش</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>نېمە قوشماقچىسىز؟</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>مەخپىي نومۇر خاتا</translation>
    </message>
</context>
</TS>
