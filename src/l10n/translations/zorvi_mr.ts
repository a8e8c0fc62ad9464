<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>सुलभता</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>जोडा</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>वाक्यांश जोडा</translation>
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
        <translation>लक्ष वेधा</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>अहो, ऐका!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>बोर्डची देवाणघेवाण (Open Board Format)</translation>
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
        <translation>बोलला जाणारा मजकूर</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>या चौकटीत आधीच एक बटण आहे.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>चिन्ह निवडा</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>वाक्य पुसा</translation>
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
        <translation>महत्त्वाचे</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>वस्तू</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>व्यक्ती</translation>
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
        <translation>तयार करा</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटवा</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>शेवटचा शब्द हटवा</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>मार्गदर्शिका</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>कायम मोफत</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>आता पाठिंबा द्या</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>बटण संपादित करा</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>संपादन मोड</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>पिन टाका</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>संपादन मोडमधून बाहेर पडा</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>प्रोफाइल एक्सपोर्ट झाले</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>प्रोफाइल एक्सपोर्ट करा</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>गॅलरीमधून</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>मोठे दाखवा</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>बटण लपवा</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>लपवलेली बटणे आपली जागा राखतात, त्यामुळे काहीही हलत नाही.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>प्रोफाइल इम्पोर्ट झाले</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>इम्पोर्ट अयशस्वी झाले</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>प्रोफाइल इम्पोर्ट करा</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>तुमचा संदेश लिहा…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>कीबोर्ड</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>या डिव्हाइसवर या भाषेसाठी आवाज नाही. तुम्ही सिस्टम सेटिंग्जमध्ये आवाज इंस्टॉल करू शकता.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>भाषा शोधा</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>मेनू इंग्रजीत दिसतात; कार्डांचे भाषांतर केलेले आहे.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>नवीन प्रोफाइल</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>बोर्ड एक्सपोर्ट करा (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>बोर्ड एक्सपोर्ट झाला</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>बोर्ड इम्पोर्ट करा (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>बोर्ड नवीन प्रोफाइल म्हणून इम्पोर्ट झाला</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. चिन्हांवर टॅप करा – ती बोलली जातात आणि वर जमा होतात.
2. संपूर्ण वाक्य बोलण्यासाठी वाक्य पट्टीवर टॅप करा.
3. संपादन मोड (कुलपाचा आयकॉन, पिन 6083): बटणे बदला, फोटो जोडा, प्रोफाइल व्यवस्थापित करा.
4. सर्व काही इंटरनेटशिवाय चालते – क्लाउड सिंक ऐच्छिक आहे.

Zorvi AAC कायम मोफत आहे.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>चला, बोलूया!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC मध्ये तुमचे स्वागत आहे</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>हे उघडता आले नाही.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>फोल्डर उघडा</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>अजून एकही वाक्यांश नाही. तुम्ही नेहमी वापरता ती वाक्ये जोडा — एका टॅपवर ती बोलली जातील.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>माझे वाक्यांश</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>संपादन मोडचे चुकून होणाऱ्या बदलांपासून संरक्षण करते</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>प्रोफाइलचे नाव</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>प्रोफाइल</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>चिन्ह काढा</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>पुन्हा प्रयत्न करा</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>जतन करा</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>चिन्हे शोधा</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग्ज</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>स्पर्श धरून ठेवण्याचा वेळ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ध्वनी संकेत</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>गुप्त मोड (माझ्या शब्दांतून शिकू नका)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>आवाजाची पट्टी</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>स्कॅनिंगचा वेग</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>स्विच स्कॅनिंग</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>ओळी एकामागून एक हायलाइट होतात. स्पेस = पुढे, एंटर = निवडा. बाहेरील स्विच याच कीजप्रमाणे काम करतात.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>चिन्हांखाली लेबल दाखवा</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>प्रत्येक शब्द लगेच बोला</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>बोलण्याचा वेग</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>आवाज</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>शेअर कोड</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>पुन्हा दाखवा</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>वाक्य बोला</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>सिंक पूर्ण झाले</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>सिंक अयशस्वी झाले</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>स्नॅपशॉट डाउनलोड करा</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>हे प्रोफाइल अपलोड करा</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>साइन इन करा</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>साइन आउट करा</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>खाते तयार करा</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 म्हणून साइन इन केले आहे</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>क्लाउड सिंक (ऐच्छिक)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>फोटो काढा</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>तुम्हाला काय जोडायचे आहे?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>चुकीचा पिन</translation>
    </message>
</context>
</TS>
