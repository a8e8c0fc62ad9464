<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ps" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>لاسرسی</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ورزیات کړئ</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>عبارت ورزیات کړئ</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>کارت</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>فولډر</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>پام راواړوئ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>وبښئ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>د تختو تبادله (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>رنګ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>لیبل</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ویل کېدونکی متن</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>لغوه کړئ</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>په دې خانه کې دمخه یوه تڼۍ شته.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>نښه وټاکئ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>جمله پاکه کړئ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>تشریح</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>فولډر</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>مهم</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>شی</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>خلک</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ځای</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>پوښتنه</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ټولنیز</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>کړنه</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>جوړ کړئ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ړنګ کړئ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>وروستۍ کلمه ړنګه کړئ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>لارښود</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>تل وړیا</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>همدا اوس ملاتړ وکړئ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>تڼۍ سمه کړئ</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>د سمون حالت</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>پن ولیکئ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>د سمون له حالته ووځئ</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>پروفایل صادر شو</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>پروفایل صادر کړئ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>له ګالرۍ</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>لوی یې وښایاست</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>کور</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>تڼۍ پټه کړئ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>پټې تڼۍ خپل ځای ساتي، نو هېڅ شی نه ښوري.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>پروفایل وارد شو</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>واردول ناکام شول</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>پروفایل وارد کړئ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>خپل پیغام ولیکئ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>کیبورډ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>په دې وسیله کې د دې ژبې لپاره غږ نشته. تاسو کولی شئ د سیستم په تنظیماتو کې یو غږ نصب کړئ.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ژبه ولټوئ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>مینو په انګلیسي ښکاري؛ کارتونه ژباړل شوي دي.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>نوی پروفایل</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>تخته صادر کړئ (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>تخته صادر شوه</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>تخته وارد کړئ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>تخته د نوي پروفایل په توګه وارده شوه</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>سمه ده</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. په نښو ټک ووهئ – هغوی ویل کېږي او پورته راټولېږي.
2. د ټولې جملې ویلو لپاره د جملې پټې ته ټک ووهئ.
3. د سمون حالت (د قلف آیکن، پن 6083): تڼۍ بدلې کړئ، انځورونه ورزیات کړئ، پروفایلونه اداره کړئ.
4. هر څه له انټرنېټ پرته کار کوي – د کلاوډ همغږي اختیاري ده.

Zorvi AAC تل وړیا دی.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>راځئ، خبرې وکړو!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC ته ښه راغلاست</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>دا خلاصول ممکن نه شول.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>فولډر پرانیزئ</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>تر اوسه هېڅ عبارت نشته. هغه جملې ورزیاتې کړئ چې ډېرې یې کاروئ — په یوه ټک ویل کېږي.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>زما عبارتونه</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>د سمون حالت له ناڅاپي بدلونونو ساتي</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>د پروفایل نوم</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>پروفایلونه</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>نښه لرې کړئ</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>بیا هڅه وکړئ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>خوندي کړئ</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>نښې ولټوئ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>د لمس ساتلو وخت</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>غږیزې اشارې</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>پټ حالت (زما له کلمو زده کړه مه کوه)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ژبه</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>د غږ زیروبم</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>د سکن سرعت</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>د سویچ سکن</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>قطارونه یو په بل پسې روښانه کېږي. سپیس = بل، انټر = ټاکل. بهرني سویچونه د همدې کیلیو په څېر کار کوي.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>د نښو لاندې لیبلونه وښایاست</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>هره کلمه سمدستي ووایاست</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>د خبرو سرعت</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>غږ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>د شریکولو کوډ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>بیا یې وښایاست</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>جمله ووایاست</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>همغږي بشپړه شوه</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>برېښنالیک</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>همغږي ناکامه شوه</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>پټنوم</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>خوندي شوې نسخې ښکته کړئ</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>دا پروفایل پورته کړئ</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ننوتل</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>وتل</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>حساب جوړ کړئ</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>د %1 په توګه ننوتي یاست</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>د کلاوډ همغږي (اختیاري)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>انځور واخلئ</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>څه غواړئ ورزیات کړئ؟</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>پن غلط دی</translation>
    </message>
</context>
</TS>
