<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mai" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>सुलभता</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>जोड़ू</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>वाक्यांश जोड़ू</translation>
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
        <translation>ध्यान आकर्षित करू</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>कनी सुनू!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>बोर्डक आदान-प्रदान (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>लेबल</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>बाजल जाएवला पाठ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करू</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>एहि खाना मे पहिने सँ एकटा बटन अछि।</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>चिह्न चुनू</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>वाक्य मेटाउ</translation>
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
        <translation>जरूरी</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>वस्तु</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>लोक</translation>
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
        <translation>बनाउ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाउ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>अंतिम शब्द हटाउ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>मार्गदर्शिका</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>सदिखन निःशुल्क</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>एखने सहयोग करू</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>बटन संपादित करू</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>संपादन मोड</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>पिन दिअ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>संपादन मोडसँ बाहर निकलू</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>प्रोफाइल एक्सपोर्ट भ' गेल</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>प्रोफाइल एक्सपोर्ट करू</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>गैलरीसँ</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>पैघ क' देखाउ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>बटन नुकाउ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>नुकाएल बटन अपन स्थान रखैत अछि, तेँ किछु नहि घसकैत अछि।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>प्रोफाइल इंपोर्ट भ' गेल</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>इंपोर्ट नहि भ' सकल</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>प्रोफाइल इंपोर्ट करू</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>अपन संदेश लिखू…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>कीबोर्ड</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>एहि डिवाइसमे एहि भाषाक कोनो आवाज नहि अछि। अहाँ सिस्टम सेटिंगमे एकटा आवाज इंस्टॉल क' सकैत छी।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>भाषा खोजू</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>मेनू अंग्रेजीमे देखाइत अछि; कार्डक अनुवाद कएल गेल अछि।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>नव प्रोफाइल</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>बोर्ड एक्सपोर्ट करू (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>बोर्ड एक्सपोर्ट भ' गेल</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>बोर्ड इंपोर्ट करू (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>बोर्ड नव प्रोफाइलक रूपमे इंपोर्ट भ' गेल</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक अछि</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. चिह्न सभ पर टैप करू – ओ बाजल जाइत अछि आ ऊपर जमा होइत अछि।
2. पूरा वाक्य बाजबाक लेल वाक्य पट्टी पर टैप करू।
3. संपादन मोड (तालाक आइकन, पिन 6083): बटन बदलू, फोटो जोड़ू, प्रोफाइल सम्हारू।
4. सभ किछु बिना इंटरनेटक चलैत अछि – क्लाउड सिंक ऐच्छिक अछि।

Zorvi AAC सदिखन निःशुल्क अछि।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>चलू, गप करी!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC मे अहाँक स्वागत अछि</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>ई खोलल नहि जा सकल।</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>फोल्डर खोलू</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>एखन धरि कोनो वाक्यांश नहि अछि। जे वाक्य अहाँ बेसी बजैत छी से जोड़ू — एक टैपमे बाजल जाएत।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>हमर वाक्यांश</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>संपादन मोडकेँ गलतीसँ होमएवला बदलावसँ बचबैत अछि</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>प्रोफाइलक नाम</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>प्रोफाइल</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>चिह्न हटाउ</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>फेर सँ प्रयास करू</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सहेजू</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>चिह्न खोजू</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>छूबि क' दबौने रखबाक समय</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ध्वनि संकेत</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>गुप्त मोड (हमर शब्दसँ नहि सिखू)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>आवाजक पिच</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>स्कैनिंगक गति</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>स्विच स्कैनिंग</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>पाँती एकक बाद एक हाइलाइट होइत अछि। स्पेस = अगिला, एंटर = चुनू। बाहरी स्विच एहि कुंजी जकाँ काज करैत अछि।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>चिह्नक नीचाँ लेबल देखाउ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>प्रत्येक शब्द तुरंत बाजू</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>बाजबाक गति</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>आवाज</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>शेयर कोड</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>फेरसँ देखाउ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>वाक्य बाजू</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>सिंक पूरा भेल</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>सिंक नहि भ' सकल</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>स्नैपशॉट डाउनलोड करू</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ई प्रोफाइल अपलोड करू</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>साइन इन करू</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>साइन आउट करू</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>खाता बनाउ</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 क रूपमे साइन इन अछि</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>क्लाउड सिंक (ऐच्छिक)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>फोटो खींचू</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>अहाँ की जोड़' चाहैत छी?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>गलत पिन</translation>
    </message>
</context>
</TS>
