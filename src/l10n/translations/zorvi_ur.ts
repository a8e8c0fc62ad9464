<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>رسائی</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>شامل کریں</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>فقرہ شامل کریں</translation>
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
        <translation>توجہ دلائیں</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ذرا سنیے!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>بورڈ کا تبادلہ (Open Board Format)</translation>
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
        <translation>بولا جانے والا متن</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>اس خانے میں پہلے سے ایک بٹن موجود ہے۔</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>علامت منتخب کریں</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>جملہ صاف کریں</translation>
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
        <translation>اہم</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>چیز</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>لوگ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>جگہ</translation>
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
        <translation>عمل</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>بنائیں</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>آخری لفظ حذف کریں</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>رہنمائی</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ہمیشہ مفت</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ابھی مدد کریں</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>بٹن میں ترمیم کریں</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ترمیم موڈ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>پن درج کریں</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ترمیم موڈ سے باہر نکلیں</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>پروفائل ایکسپورٹ ہو گئی</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>پروفائل ایکسپورٹ کریں</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>گیلری سے</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>بڑا دکھائیں</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ہوم</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>بٹن چھپائیں</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>چھپے ہوئے بٹن اپنی جگہ پر رہتے ہیں، اس لیے کچھ نہیں ہلتا۔</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>پروفائل امپورٹ ہو گئی</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>امپورٹ ناکام رہا</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>پروفائل امپورٹ کریں</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>اپنا پیغام لکھیں…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>کی بورڈ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>اس ڈیوائس پر اس زبان کی کوئی آواز نہیں ہے۔ آپ سسٹم کی ترتیبات میں ایک آواز انسٹال کر سکتے ہیں۔</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>زبان تلاش کریں</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>مینو انگریزی میں نظر آتے ہیں؛ کارڈز کا ترجمہ ہو چکا ہے۔</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>نئی پروفائل</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>بورڈ ایکسپورٹ کریں (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>بورڈ ایکسپورٹ ہو گیا</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>بورڈ امپورٹ کریں (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>بورڈ نئی پروفائل کے طور پر امپورٹ ہو گیا</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. علامتوں کو چھوئیں – وہ بولی جاتی ہیں اور اوپر جمع ہوتی ہیں۔
2. پورا جملہ بولنے کے لیے جملے کی پٹی کو چھوئیں۔
3. ترمیم موڈ (تالے کا آئیکن، پن 6083): بٹن بدلیں، تصویریں شامل کریں، پروفائلز سنبھالیں۔
4. سب کچھ انٹرنیٹ کے بغیر چلتا ہے – کلاؤڈ سنک اختیاری ہے۔

Zorvi AAC ہمیشہ کے لیے مفت ہے۔</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>چلیں، بات کریں!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC میں خوش آمدید</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>اسے کھولا نہیں جا سکا۔</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>فولڈر کھولیں</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ابھی کوئی فقرہ نہیں۔ اکثر استعمال ہونے والے جملے شامل کریں — ایک بار چھونے سے وہ بولے جائیں گے۔</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>میرے فقرے</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ترمیم موڈ کو غلطی سے ہونے والی تبدیلیوں سے بچاتا ہے</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>پروفائل کا نام</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>پروفائلز</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>علامت ہٹائیں</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>علامتیں تلاش کریں</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>دبائے رکھنے کا وقت</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>آواز کے اشارے</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>پوشیدہ موڈ (میرے الفاظ سے نہ سیکھیں)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>آواز کا سُر</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>اسکیننگ کی رفتار</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>سوئچ اسکیننگ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>قطاریں ایک کے بعد ایک نمایاں ہوتی ہیں۔ اسپیس = اگلا، اینٹر = منتخب کریں۔ بیرونی سوئچ انہی کلیدوں کی طرح کام کرتے ہیں۔</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>علامتوں کے نیچے لیبل دکھائیں</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ہر لفظ فوراً بولیں</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>بولنے کی رفتار</translation>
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
        <translation>دوبارہ دکھائیں</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>جملہ بولیں</translation>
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
        <translation>سنک ناکام رہا</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>پاس ورڈ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>اسنیپ شاٹس ڈاؤن لوڈ کریں</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>یہ پروفائل اپ لوڈ کریں</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>سائن ان کریں</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>سائن آؤٹ کریں</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>اکاؤنٹ بنائیں</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 کے طور پر سائن ان ہیں</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>کلاؤڈ سنک (اختیاری)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>تصویر لیں</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>آپ کیا شامل کرنا چاہتے ہیں؟</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>غلط پن</translation>
    </message>
</context>
</TS>
