<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>सुलभता</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>वाक्यांश जोड़ें</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>कार्ड</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ध्यान खींचें</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>सुनिए!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>बोर्ड का आदान-प्रदान (Open Board Format)</translation>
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
        <translation>बोला जाने वाला टेक्स्ट</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>इस खाने में पहले से एक बटन है।</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>चिह्न चुनें</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>वाक्य मिटाएं</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>वर्णन</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ज़रूरी</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>चीज़</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>लोग</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>स्थान</translation>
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
        <translation>क्रिया</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>बनाएं</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाएं</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>आखिरी शब्द हटाएं</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>मार्गदर्शिका</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>हमेशा के लिए मुफ़्त</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>अभी सहयोग करें</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>बटन संपादित करें</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>संपादन मोड</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>पिन डालें</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>संपादन मोड से बाहर निकलें</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>प्रोफ़ाइल एक्सपोर्ट हो गई</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>प्रोफ़ाइल एक्सपोर्ट करें</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>गैलरी से</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>बड़ा दिखाएं</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>बटन छिपाएं</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>छिपे हुए बटन अपनी जगह पर बने रहते हैं, इसलिए कुछ नहीं खिसकता।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>प्रोफ़ाइल इंपोर्ट हो गई</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>इंपोर्ट नहीं हो सका</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>प्रोफ़ाइल इंपोर्ट करें</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>अपना संदेश लिखें…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>कीबोर्ड</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>इस डिवाइस में इस भाषा के लिए कोई आवाज़ नहीं है। आप सिस्टम सेटिंग में एक आवाज़ इंस्टॉल कर सकते हैं।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>भाषा खोजें</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>मेन्यू अंग्रेज़ी में दिखते हैं; कार्ड अनुवादित हैं।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>नई प्रोफ़ाइल</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>बोर्ड एक्सपोर्ट करें (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>बोर्ड एक्सपोर्ट हो गया</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>बोर्ड इंपोर्ट करें (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>बोर्ड नई प्रोफ़ाइल के रूप में इंपोर्ट हो गया</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. चिह्नों पर टैप करें – वे बोले जाते हैं और ऊपर जुड़ते जाते हैं।
2. पूरा वाक्य बोलने के लिए वाक्य पट्टी पर टैप करें।
3. संपादन मोड (ताले का आइकन, पिन 6083): बटन बदलें, फ़ोटो जोड़ें, प्रोफ़ाइलें संभालें।
4. सब कुछ बिना इंटरनेट के चलता है – क्लाउड सिंक वैकल्पिक है।

Zorvi AAC हमेशा के लिए मुफ़्त है।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>चलिए, बात करें!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC में आपका स्वागत है</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>इसे खोला नहीं जा सका।</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>फ़ोल्डर खोलें</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>अभी कोई वाक्यांश नहीं है। अक्सर इस्तेमाल होने वाले वाक्य जोड़ें — एक टैप से वे बोले जाएंगे।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>मेरे वाक्यांश</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>संपादन मोड को गलती से होने वाले बदलावों से बचाता है</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>प्रोफ़ाइल का नाम</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>प्रोफ़ाइलें</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>चिह्न हटाएं</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>चिह्न खोजें</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>दबाए रखने का समय</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>आवाज़ वाले संकेत</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>गुप्त मोड (मेरे शब्दों से न सीखें)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>आवाज़ की पिच</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>स्कैनिंग की गति</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>स्विच स्कैनिंग</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>पंक्तियां एक के बाद एक हाइलाइट होती हैं। स्पेस = अगला, एंटर = चुनें। बाहरी स्विच इन्हीं कुंजियों की तरह काम करते हैं।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>चिह्नों के नीचे लेबल दिखाएं</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>हर शब्द तुरंत बोलें</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>बोलने की गति</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>आवाज़</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>शेयर कोड</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>फिर से दिखाएं</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>वाक्य बोलें</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>सिंक पूरा हुआ</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>सिंक नहीं हो सका</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>स्नैपशॉट डाउनलोड करें</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>यह प्रोफ़ाइल अपलोड करें</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>साइन इन करें</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>साइन आउट करें</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>खाता बनाएं</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 के रूप में साइन इन है</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>क्लाउड सिंक (वैकल्पिक)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>फ़ोटो लें</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>आप क्या जोड़ना चाहते हैं?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>गलत पिन</translation>
    </message>
</context>
</TS>
