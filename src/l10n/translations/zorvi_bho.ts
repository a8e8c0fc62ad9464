<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bho" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>सुलभता</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>जोड़ीं</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>वाक्यांश जोड़ीं</translation>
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
        <translation>ध्यान खींचीं</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>सुनीं तनी!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>बोर्ड के अदला-बदली (Open Board Format)</translation>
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
        <translation>बोलल जाए वाला पाठ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करीं</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>एह खाना में पहिले से एगो बटन बा।</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>चिन्ह चुनीं</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>वाक्य मिटाईं</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>बरनन</translation>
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
        <translation>चीज</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>लोग</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>जगह</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>सवाल</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>सामाजिक</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>काम</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>बनाईं</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाईं</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>आखिरी शब्द हटाईं</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>मार्गदर्शिका</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>हमेसा खातिर मुफ्त</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>अबहीं सहजोग करीं</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>बटन बदलीं</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>संपादन मोड</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>पिन डालीं</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>संपादन मोड से बाहर निकलीं</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>प्रोफाइल एक्सपोर्ट हो गइल</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>प्रोफाइल एक्सपोर्ट करीं</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>गैलरी से</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>बड़ कके देखाईं</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>बटन लुकाईं</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>लुकावल बटन आपन जगह पर बनल रहेला, एह से कुछुओ ना खिसकेला।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>प्रोफाइल इंपोर्ट हो गइल</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>इंपोर्ट ना हो पाइल</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>प्रोफाइल इंपोर्ट करीं</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>आपन संदेस लिखीं…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>कीबोर्ड</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>एह डिवाइस में एह भाषा खातिर कवनो आवाज नइखे। रउआ सिस्टम सेटिंग में एगो आवाज इंस्टॉल कर सकीलें।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>भाषा खोजीं</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>मेनू अंगरेजी में देखाई देला; कार्ड के अनुवाद भइल बा।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>नया प्रोफाइल</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>बोर्ड एक्सपोर्ट करीं (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>बोर्ड एक्सपोर्ट हो गइल</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>बोर्ड इंपोर्ट करीं (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>बोर्ड नया प्रोफाइल के रूप में इंपोर्ट हो गइल</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक बा</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. चिन्ह पर टैप करीं – ऊ बोलल जाला आ ऊपर जुटत जाला।
2. पूरा वाक्य बोले खातिर वाक्य पट्टी पर टैप करीं।
3. संपादन मोड (ताला वाला आइकन, पिन 6083): बटन बदलीं, फोटो जोड़ीं, प्रोफाइल सँभारीं।
4. सब कुछ बिना इंटरनेट के चलेला – क्लाउड सिंक रउआ मरजी पर बा।

Zorvi AAC हमेसा खातिर मुफ्त बा।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>चलीं, बतिआवल जाव!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC में रउआ के स्वागत बा</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>ई खोलल ना जा सकल।</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>फोल्डर खोलीं</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>अबहीं ले कवनो वाक्यांश नइखे। जवन वाक्य रउआ अक्सर बोलीलें, ओकरा के जोड़ीं — एक टैप में बोलल जाई।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>हमार वाक्यांश</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>संपादन मोड के गलती से होखे वाला बदलाव से बचावेला</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>प्रोफाइल के नाम</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>प्रोफाइल</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>चिन्ह हटाईं</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>फेर से कोसिस करीं</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सहेजीं</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>चिन्ह खोजीं</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>छू के दबवले रखे के समय</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>आवाज वाला संकेत</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>गुप्त मोड (हमरा शब्दन से मत सीखीं)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>आवाज के पिच</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>स्कैनिंग के रफ्तार</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>स्विच स्कैनिंग</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>लाइन एक के बाद एक हाइलाइट होले। स्पेस = अगिला, एंटर = चुनीं। बाहरी स्विच इहे कुंजी नियर काम करेला।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>चिन्ह के नीचे लेबल देखाईं</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>हर शब्द तुरंते बोलीं</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>बोले के रफ्तार</translation>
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
        <translation>फेर से देखाईं</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>वाक्य बोलीं</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>सिंक पूरा भइल</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>सिंक ना हो पाइल</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>स्नैपशॉट डाउनलोड करीं</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ई प्रोफाइल अपलोड करीं</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>साइन इन करीं</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>साइन आउट करीं</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>खाता बनाईं</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 के रूप में साइन इन बा</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>क्लाउड सिंक (मरजी से)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>फोटो खींचीं</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>रउआ का जोड़े के चाहत बानी?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>गलत पिन</translation>
    </message>
</context>
</TS>
