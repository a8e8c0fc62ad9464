<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ne" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>पहुँचयोग्यता</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>थप्नुहोस्</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>वाक्यांश थप्नुहोस्</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>कार्ड</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>फोल्डर</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ध्यान खिच्नुहोस्</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>सुन्नुहोस् त!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>बोर्ड आदानप्रदान (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>रङ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>लेबल</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>बोलिने पाठ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द गर्नुहोस्</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>यो कोठामा पहिले नै एउटा बटन छ।</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>प्रतीक छान्नुहोस्</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>वाक्य मेटाउनुहोस्</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>वर्णन</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>फोल्डर</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>महत्त्वपूर्ण</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>वस्तु</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>मानिस</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>स्थान</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>प्रश्न</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>सामाजिक</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>क्रिया</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>सिर्जना गर्नुहोस्</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>मेटाउनुहोस्</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>अन्तिम शब्द मेटाउनुहोस्</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>निर्देशिका</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>सधैँ निःशुल्क</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>अहिले नै सहयोग गर्नुहोस्</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>बटन सम्पादन गर्नुहोस्</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>सम्पादन मोड</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>पिन हाल्नुहोस्</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>सम्पादन मोडबाट बाहिर निस्कनुहोस्</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>प्रोफाइल निर्यात गरियो</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>प्रोफाइल निर्यात गर्नुहोस्</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ग्यालरीबाट</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ठूलो देखाउनुहोस्</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>गृहपृष्ठ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>बटन लुकाउनुहोस्</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>लुकाइएका बटनहरूले आफ्नो ठाउँ राख्छन्, त्यसैले केही पनि सर्दैन।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>प्रोफाइल आयात गरियो</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>आयात असफल भयो</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>प्रोफाइल आयात गर्नुहोस्</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>आफ्नो सन्देश लेख्नुहोस्…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>किबोर्ड</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>यो उपकरणमा यस भाषाको कुनै आवाज छैन। तपाईं प्रणाली सेटिङमा एउटा आवाज इन्स्टल गर्न सक्नुहुन्छ।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>भाषा खोज्नुहोस्</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>मेनुहरू अङ्ग्रेजीमा देखिन्छन्; कार्डहरू अनुवाद गरिएका छन्।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>नयाँ प्रोफाइल</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>बोर्ड निर्यात गर्नुहोस् (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>बोर्ड निर्यात गरियो</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>बोर्ड आयात गर्नुहोस् (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>बोर्ड नयाँ प्रोफाइलको रूपमा आयात गरियो</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठिक छ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. प्रतीकहरूमा ट्याप गर्नुहोस् – ती बोलिन्छन् र माथि जम्मा हुन्छन्।
2. पूरै वाक्य बोल्न वाक्य पट्टीमा ट्याप गर्नुहोस्।
3. सम्पादन मोड (तालाको आइकन, पिन 6083): बटन बदल्नुहोस्, फोटो थप्नुहोस्, प्रोफाइलहरू व्यवस्थापन गर्नुहोस्।
4. सबै कुरा इन्टरनेटबिना चल्छ – क्लाउड सिंक ऐच्छिक हो।

Zorvi AAC सधैँ निःशुल्क छ।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>आउनुहोस्, कुरा गरौँ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC मा स्वागत छ</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>यो खोल्न सकिएन।</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>फोल्डर खोल्नुहोस्</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>अहिलेसम्म कुनै वाक्यांश छैन। तपाईंले प्रायः प्रयोग गर्ने वाक्यहरू थप्नुहोस् — एक ट्यापमै ती बोलिन्छन्।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>मेरा वाक्यांशहरू</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>सम्पादन मोडलाई गल्तीले हुने परिवर्तनबाट जोगाउँछ</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>प्रोफाइलको नाम</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>प्रोफाइलहरू</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>प्रतीक हटाउनुहोस्</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>फेरि प्रयास गर्नुहोस्</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सेभ गर्नुहोस्</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>प्रतीक खोज्नुहोस्</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिङहरू</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>छोएर थिचिराख्ने समय</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>श्रव्य सङ्केत</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>गोप्य मोड (मेरा शब्दबाट नसिक्ने)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>स्वरको पिच</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>स्क्यानिङको गति</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>स्विच स्क्यानिङ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>पङ्क्तिहरू एकपछि अर्को गर्दै हाइलाइट हुन्छन्। स्पेस = अर्को, इन्टर = छान्नुहोस्। बाहिरी स्विचहरूले यिनै कीजस्तै काम गर्छन्।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>प्रतीकमुनि लेबल देखाउनुहोस्</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>हरेक शब्द तुरुन्तै बोल्नुहोस्</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>बोलीको गति</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>आवाज</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>सेयर कोड</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>फेरि देखाउनुहोस्</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>वाक्य बोल्नुहोस्</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>सिंक पूरा भयो</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>इमेल</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>सिंक असफल भयो</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>स्न्यापसट डाउनलोड गर्नुहोस्</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>यो प्रोफाइल अपलोड गर्नुहोस्</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>साइन इन गर्नुहोस्</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>साइन आउट गर्नुहोस्</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>खाता बनाउनुहोस्</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 को रूपमा साइन इन गरिएको छ</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>क्लाउड सिंक (ऐच्छिक)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>फोटो खिच्नुहोस्</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>तपाईं के थप्न चाहनुहुन्छ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>गलत पिन</translation>
    </message>
</context>
</TS>
