<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>অ্যাক্সেসিবিলিটি</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>বাক্যাংশ যোগ করুন</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>কার্ড</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ফোল্ডার</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>মনোযোগ আকর্ষণ করুন</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>শুনছেন!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>বোর্ড আদান-প্রদান (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>রং</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>লেবেল</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>যে লেখা বলা হবে</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>এই ঘরে আগে থেকেই একটি বোতাম আছে।</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>প্রতীক বেছে নিন</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>বাক্য মুছুন</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>বর্ণনা</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ফোল্ডার</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>জরুরি</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>জিনিস</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>মানুষ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>অবস্থান</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>প্রশ্ন</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>সামাজিক</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>কাজ</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>তৈরি করুন</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>শেষ শব্দটি মুছুন</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>সহায়িকা</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>চিরকাল বিনামূল্যে</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>এখনই সহায়তা করুন</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>বোতাম সম্পাদনা করুন</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>সম্পাদনা মোড</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>পিন লিখুন</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>সম্পাদনা মোড থেকে বেরোন</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>প্রোফাইল এক্সপোর্ট হয়েছে</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>প্রোফাইল এক্সপোর্ট করুন</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>গ্যালারি থেকে</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>বড় করে দেখান</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>হোম</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>বোতাম লুকান</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>লুকানো বোতাম নিজের জায়গা ধরে রাখে, তাই কিছুই সরে না।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>প্রোফাইল ইমপোর্ট হয়েছে</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ইমপোর্ট ব্যর্থ হয়েছে</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>প্রোফাইল ইমপোর্ট করুন</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>আপনার বার্তা লিখুন…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>কীবোর্ড</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>এই ডিভাইসে এই ভাষার কোনো কণ্ঠস্বর নেই। সিস্টেম সেটিংসে গিয়ে একটি কণ্ঠস্বর ইনস্টল করতে পারেন।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ভাষা খুঁজুন</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>মেনু ইংরেজিতে দেখাবে; কার্ডগুলো অনূদিত।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>নতুন প্রোফাইল</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>বোর্ড এক্সপোর্ট করুন (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>বোর্ড এক্সপোর্ট হয়েছে</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>বোর্ড ইমপোর্ট করুন (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>বোর্ডটি নতুন প্রোফাইল হিসেবে ইমপোর্ট হয়েছে</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. প্রতীকে ট্যাপ করুন – সেগুলো বলা হয় এবং ওপরে জমা হয়।
2. পুরো বাক্য বলতে বাক্যের বারে ট্যাপ করুন।
3. সম্পাদনা মোড (তালার আইকন, পিন 6083): বোতাম বদলান, ছবি যোগ করুন, প্রোফাইল পরিচালনা করুন।
4. সবকিছু ইন্টারনেট ছাড়াই চলে – ক্লাউড সিঙ্ক ঐচ্ছিক।

Zorvi AAC চিরকাল বিনামূল্যে।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>চলুন, কথা বলি!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC-এ স্বাগতম</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>এটি খোলা যায়নি।</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ফোল্ডার খুলুন</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>এখনও কোনো বাক্যাংশ নেই। যে বাক্যগুলো প্রায়ই বলেন, সেগুলো যোগ করুন — একবার ট্যাপ করলেই বলা হবে।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>আমার বাক্যাংশ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>সম্পাদনা মোডকে ভুলবশত পরিবর্তন থেকে রক্ষা করে</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>প্রোফাইলের নাম</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>প্রোফাইল</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>প্রতীক সরান</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>প্রতীক খুঁজুন</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ছুঁয়ে ধরে রাখার সময়</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>শব্দ-সংকেত</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ছদ্মবেশী মোড (আমার শব্দ থেকে শিখবে না)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>কণ্ঠের পিচ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>স্ক্যানিংয়ের গতি</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>সুইচ স্ক্যানিং</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>সারিগুলো একটির পর একটি হাইলাইট হয়। স্পেস = পরেরটি, এন্টার = বেছে নিন। বাইরের সুইচ এই কীগুলোর মতোই কাজ করে।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>প্রতীকের নিচে লেবেল দেখান</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>প্রতিটি শব্দ সঙ্গে সঙ্গে বলুন</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>কথা বলার গতি</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>কণ্ঠস্বর</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>শেয়ার কোড</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>আবার দেখান</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>বাক্যটি বলুন</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>সিঙ্ক সম্পূর্ণ হয়েছে</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ইমেল</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>সিঙ্ক ব্যর্থ হয়েছে</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>স্ন্যাপশট ডাউনলোড করুন</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>এই প্রোফাইল আপলোড করুন</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>সাইন ইন করুন</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>সাইন আউট করুন</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>অ্যাকাউন্ট তৈরি করুন</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 হিসেবে সাইন ইন করা আছে</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ক্লাউড সিঙ্ক (ঐচ্ছিক)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>ছবি তুলুন</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>আপনি কী যোগ করতে চান?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>ভুল পিন</translation>
    </message>
</context>
</TS>
