<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sd" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>رسائي</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>شامل ڪريو</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>فقرو شامل ڪريو</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ڪارڊ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>فولڊر</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ڌيان ڇڪايو</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ٻڌو ته!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>بورڊ جي مٽا سٽا (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>رنگ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ليبل</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ڳالهايو ويندڙ متن</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>منسوخ ڪريو</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>هن خاني ۾ اڳ ۾ ئي هڪ بٽڻ آهي.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>نشان چونڊيو</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>جملو صاف ڪريو</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>وضاحت</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>فولڊر</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>اهم</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>شيءِ</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ماڻهو</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>جڳهه</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>سوال</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>سماجي</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>عمل</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ٺاهيو</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ميٽيو</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>آخري لفظ ميٽيو</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>رهنمائي</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>هميشه لاءِ مفت</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>هاڻي مدد ڪريو</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>بٽڻ ۾ ترميم ڪريو</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ترميم موڊ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>پن داخل ڪريو</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ترميم موڊ مان ٻاهر نڪرو</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>پروفائل ايڪسپورٽ ٿي وئي</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>پروفائل ايڪسپورٽ ڪريو</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>گيلري مان</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>وڏو ڏيکاريو</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>هوم</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>بٽڻ لڪايو</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>لڪايل بٽڻ پنهنجي جاءِ تي رهن ٿا، تنهنڪري ڪجهه به نٿو هلي.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>پروفائل امپورٽ ٿي وئي</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>امپورٽ ناڪام ٿي</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>پروفائل امپورٽ ڪريو</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>پنهنجو پيغام لکو…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>ڪي بورڊ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>هن ڊوائيس تي هن ٻوليءَ لاءِ ڪو آواز ناهي. توهان سسٽم سيٽنگن ۾ هڪ آواز انسٽال ڪري سگهو ٿا.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ٻولي ڳوليو</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>مينيو انگريزيءَ ۾ نظر اچن ٿا؛ ڪارڊن جو ترجمو ٿيل آهي.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>نئين پروفائل</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>بورڊ ايڪسپورٽ ڪريو (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>بورڊ ايڪسپورٽ ٿي ويو</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>بورڊ امپورٽ ڪريو (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>بورڊ نئين پروفائل طور امپورٽ ٿي ويو</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ٺيڪ آهي</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. نشانن کي ڇهو – اهي ڳالهايا وڃن ٿا ۽ مٿي گڏ ٿين ٿا.
2. سڄو جملو ڳالهائڻ لاءِ جملي واري پٽي کي ڇهو.
3. ترميم موڊ (تالي جو آئڪن، پن 6083): بٽڻ بدلايو، تصويرون شامل ڪريو، پروفائل سنڀاليو.
4. سڀ ڪجهه انٽرنيٽ کان سواءِ هلي ٿو – ڪلائوڊ سنڪ اختياري آهي.

Zorvi AAC هميشه لاءِ مفت آهي.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>اچو ته ڳالهايون!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC ۾ ڀلي ڪري آيا</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>هي کولي نه سگهيو.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>فولڊر کوليو</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>اڃا ڪو فقرو ناهي. اهي جملا شامل ڪريو جيڪي توهان اڪثر استعمال ڪريو ٿا — هڪ ڀيرو ڇهڻ سان ڳالهايا ويندا.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>منهنجا فقرا</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ترميم موڊ کي غلطيءَ سان ٿيندڙ تبديلين کان بچائي ٿو</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>پروفائل جو نالو</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>پروفائلون</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>نشان هٽايو</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ٻيهر ڪوشش ڪريو</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>محفوظ ڪريو</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>نشان ڳوليو</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>سيٽنگون</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ڇهي دٻائي رکڻ جو وقت</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>آوازي اشارا</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ڳجهو موڊ (منهنجن لفظن مان نه سکو)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ٻولي</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>آواز جي پچ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>اسڪيننگ جي رفتار</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>سوئچ اسڪيننگ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>قطارون هڪ ٻئي پٺيان نمايان ٿين ٿيون. اسپيس = اڳيون، اينٽر = چونڊيو. ٻاهريان سوئچ انهن ئي ڪنجين وانگر ڪم ڪن ٿا.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>نشانن هيٺان ليبل ڏيکاريو</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>هر لفظ فوري طور ڳالهايو</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>ڳالهائڻ جي رفتار</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>آواز</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>شيئر ڪوڊ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ٻيهر ڏيکاريو</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>جملو ڳالهايو</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>سنڪ مڪمل ٿي ويو</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>اي ميل</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>سنڪ ناڪام ٿيو</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>پاس ورڊ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>اسنيپ شاٽ ڊائونلوڊ ڪريو</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>هي پروفائل اپلوڊ ڪريو</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>سائن ان ڪريو</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>سائن آئوٽ ڪريو</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>اڪائونٽ ٺاهيو</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 طور سائن ان ٿيل</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ڪلائوڊ سنڪ (اختياري)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>تصوير ڪڍو</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>توهان ڇا شامل ڪرڻ چاهيو ٿا؟</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>غلط پن</translation>
    </message>
</context>
</TS>
