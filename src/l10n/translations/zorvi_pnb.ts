<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pnb" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>رسائی</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>شامل کرو</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>فقرہ شامل کرو</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>کارڈ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>فولڈر</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>دھیان کھچو</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>سݨو جی!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>بورڈ دا وٹاندرا (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>رنگ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>لیبل</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>بولی جاݨ والی لکھت</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>منسوخ کرو</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>ایس خانے وچ پہلاں ای اک بٹن اے۔</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>نشان چݨو</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>جملہ مٹاؤ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>وضاحت</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>فولڈر</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ضروری</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>شے</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>لوک</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>تھاں</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>سوال</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>سماجی</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>کم</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>بݨاؤ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>مٹاؤ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>آخری لفظ مٹاؤ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>رہنمائی</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ہمیشہ لئی مفت</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ہݨے مدد کرو</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>بٹن بدلو</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ترمیم موڈ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>پن پاؤ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ترمیم موڈ توں باہر نکلو</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>پروفائل ایکسپورٹ ہو گئی</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>پروفائل ایکسپورٹ کرو</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>گیلری توں</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>وڈا وکھاؤ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ہوم</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>بٹن لکاؤ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>لکائے ہوئے بٹن اپݨی تھاں تے رہندے نیں، ایس لئی کجھ وی نئیں ہلدا۔</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>پروفائل امپورٹ ہو گئی</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>امپورٹ نئیں ہو سکیا</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>پروفائل امپورٹ کرو</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>اپݨا سنیہا لکھو…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>کی بورڈ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ایس ڈیوائس وچ ایس بولی لئی کوئی آواز نئیں۔ تسیں سسٹم سیٹنگز وچ اک آواز انسٹال کر سکدے او۔</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>بولی لبھو</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>مینو انگریزی وچ دسدے نیں؛ کارڈاں دا ترجمہ ہو چکیا اے۔</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>نویں پروفائل</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>بورڈ ایکسپورٹ کرو (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>بورڈ ایکسپورٹ ہو گیا</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>بورڈ امپورٹ کرو (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>بورڈ نویں پروفائل دے طور تے امپورٹ ہو گیا</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ٹھیک اے</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. نشاناں نوں چھوہو – اوہ بولے جاندے نیں تے اتے جمع ہوندے نیں۔
2. پورا جملہ بولݨ لئی جملے دی پٹی نوں چھوہو۔
3. ترمیم موڈ (جندرے دا آئیکن، پن 6083): بٹن بدلو، تصویراں پاؤ، پروفائلاں سانبھو۔
4. سبھ کجھ انٹرنیٹ توں بغیر چلدا اے – کلاؤڈ سنک تہاڈی مرضی اے۔

Zorvi AAC ہمیشہ لئی مفت اے۔</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>آؤ، گلاں کریے!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC وچ جی آیاں نوں</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>ایہنوں کھولیا نہیں جا سکیا۔</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>فولڈر کھولو</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ہجے کوئی فقرہ نئیں۔ اوہ جملے شامل کرو جیہڑے تسیں اکثر ورتدے او — اک واری چھوہݨ نال بولے جاݨگے۔</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>میرے فقرے</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ترمیم موڈ نوں غلطی نال ہوݨ والیاں تبدیلیاں توں بچاندا اے</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>پروفائل دا ناں</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>پروفائلاں</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>نشان ہٹاؤ</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>فیر کوشش کرو</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>محفوظ کرو</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>نشان لبھو</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>سیٹنگز</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>دبا کے رکھݨ دا ویلا</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>آواز والے اشارے</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>لکواں موڈ (میرے لفظاں توں نہ سکھو)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>بولی</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>آواز دا سُر</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>اسکیننگ دی رفتار</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>سوئچ اسکیننگ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>قطاراں اک دے بعد اک اگھڑدیاں نیں۔ اسپیس = اگلا، اینٹر = چݨو۔ باہرلے سوئچ انہاں ای کنجیاں وانگ کم کردے نیں۔</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>نشاناں دے تھلے لیبل وکھاؤ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ہر لفظ فوراً بولو</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>بولݨ دی رفتار</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>آواز</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>شیئر کوڈ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>فیر وکھاؤ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>جملہ بولو</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>سنک مکمل ہو گیا</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ای میل</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>سنک نئیں ہو سکیا</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>پاس ورڈ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>اسنیپ شاٹ ڈاؤن لوڈ کرو</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ایہہ پروفائل اپ لوڈ کرو</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>سائن ان کرو</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>سائن آؤٹ کرو</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>کھاتہ بݨاؤ</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 دے طور تے سائن ان او</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>کلاؤڈ سنک (مرضی نال)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>تصویر کھچو</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>تسیں کی شامل کرنا چاہندے او؟</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>غلط پن</translation>
    </message>
</context>
</TS>
