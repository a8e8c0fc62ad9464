<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="as" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>সুগমতা</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>যোগ কৰক</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>বাক্যাংশ যোগ কৰক</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>কাৰ্ড</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ফ’ল্ডাৰ</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>মনোযোগ আকৰ্ষণ কৰক</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>শুনকচোন!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ব’ৰ্ড বিনিময় (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ৰং</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>লেবেল</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>কোৱা পাঠ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>বাতিল কৰক</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>এই ঘৰটোত ইতিমধ্যে এটা বুটাম আছে।</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>প্ৰতীক বাছক</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>বাক্য মচক</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>বৰ্ণনা</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ফ’ল্ডাৰ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>গুৰুত্বপূৰ্ণ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>বস্তু</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>মানুহ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>স্থান</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>প্ৰশ্ন</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>সামাজিক</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>কাম</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>সৃষ্টি কৰক</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>মচক</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>শেষৰ শব্দটো মচক</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>সহায়িকা</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>চিৰদিন বিনামূলীয়া</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>এতিয়াই সহায় কৰক</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>বুটাম সম্পাদনা কৰক</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>সম্পাদনা ম’ড</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>পিন দিয়ক</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>সম্পাদনা ম’ডৰ পৰা ওলাওক</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>প্ৰ’ফাইল এক্সপ’ৰ্ট কৰা হ’ল</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>প্ৰ’ফাইল এক্সপ’ৰ্ট কৰক</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>গেলেৰীৰ পৰা</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ডাঙৰকৈ দেখুৱাওক</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>মূল পৃষ্ঠা</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>বুটাম লুকুৱাওক</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>লুকুৱাই ৰখা বুটামে নিজৰ ঠাই ধৰি ৰাখে, সেয়ে একো লৰচৰ নহয়।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>প্ৰ’ফাইল ইম্পৰ্ট কৰা হ’ল</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ইম্পৰ্ট বিফল হ’ল</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>প্ৰ’ফাইল ইম্পৰ্ট কৰক</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>আপোনাৰ বাৰ্তা লিখক…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>কীব’ৰ্ড</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>এই ডিভাইচত এই ভাষাৰ বাবে কোনো কণ্ঠস্বৰ নাই। আপুনি ছিষ্টেম ছেটিংছত এটা কণ্ঠস্বৰ ইনষ্টল কৰিব পাৰে।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ভাষা বিচাৰক</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>মেনুবোৰ ইংৰাজীত দেখা যায়; কাৰ্ডবোৰ অনুবাদ কৰা হৈছে।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>নতুন প্ৰ’ফাইল</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ব’ৰ্ড এক্সপ’ৰ্ট কৰক (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ব’ৰ্ড এক্সপ’ৰ্ট কৰা হ’ল</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ব’ৰ্ড ইম্পৰ্ট কৰক (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ব’ৰ্ডখন নতুন প্ৰ’ফাইল হিচাপে ইম্পৰ্ট কৰা হ’ল</translation>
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
        <translation>1. প্ৰতীকত টিপক – সেইবোৰ কোৱা হয় আৰু ওপৰত জমা হয়।
2. গোটেই বাক্যটো ক’বলৈ বাক্যৰ দণ্ডত টিপক।
3. সম্পাদনা ম’ড (তলাৰ আইকন, পিন 6083): বুটাম সলনি কৰক, ফট’ যোগ কৰক, প্ৰ’ফাইল পৰিচালনা কৰক।
4. সকলো ইণ্টাৰনেট নোহোৱাকৈ চলে – ক্লাউড ছিংক বৈকল্পিক।

Zorvi AAC চিৰদিন বিনামূলীয়া।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>আহক, কথা পাতোঁ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC-লৈ স্বাগতম</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>এইটো খুলিব পৰা নগ'ল।</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ফ’ল্ডাৰ খোলক</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>এতিয়ালৈকে কোনো বাক্যাংশ নাই। সদায় ব্যৱহাৰ কৰা বাক্যবোৰ যোগ কৰক — এবাৰ টিপিলেই কোৱা হ’ব।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>মোৰ বাক্যাংশ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>সম্পাদনা ম’ডক ভুলতে হোৱা সালসলনিৰ পৰা সুৰক্ষা দিয়ে</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>প্ৰ’ফাইলৰ নাম</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>প্ৰ’ফাইলসমূহ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>প্ৰতীক আঁতৰাওক</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>আকৌ চেষ্টা কৰক</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ছেভ কৰক</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>প্ৰতীক বিচাৰক</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ছেটিংছ</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>স্পৰ্শ ধৰি ৰখাৰ সময়</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>শ্ৰাব্য সংকেত</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ইনক’গনিট’ (মোৰ শব্দৰ পৰা নিশিকিব)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>কণ্ঠৰ পিচ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>স্কেনিঙৰ গতি</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ছুইচ স্কেনিং</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>শাৰীবোৰ এটাৰ পিছত এটাকৈ হাইলাইট হয়। স্পেচ = পৰৱৰ্তী, এণ্টাৰ = বাছক। বাহিৰৰ ছুইচে এই কীবোৰৰ দৰেই কাম কৰে।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>প্ৰতীকৰ তলত লেবেল দেখুৱাওক</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>প্ৰতিটো শব্দ লগে লগে কওক</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>কথা কোৱাৰ গতি</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>কণ্ঠস্বৰ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>শ্বেয়াৰ ক’ড</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>পুনৰ দেখুৱাওক</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>বাক্যটো কওক</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ছিংক সম্পূৰ্ণ হ’ল</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ইমেইল</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ছিংক বিফল হ’ল</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>পাছৱৰ্ড</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>স্নেপশ্বট ডাউনল’ড কৰক</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>এই প্ৰ’ফাইলটো আপল’ড কৰক</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ছাইন ইন কৰক</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ছাইন আউট কৰক</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>একাউণ্ট সৃষ্টি কৰক</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 হিচাপে ছাইন ইন কৰা আছে</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ক্লাউড ছিংক (বৈকল্পিক)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>ফট’ তোলক</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>আপুনি কি যোগ কৰিব বিচাৰে?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>ভুল পিন</translation>
    </message>
</context>
</TS>
