<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="am" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ተደራሽነት</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>አክል</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ሐረግ አክል</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ካርድ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>አቃፊ</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ትኩረት ሳብ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ይቅርታ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>የሰሌዳ ልውውጥ (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ቀለም</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ስያሜ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>የሚነገር ጽሑፍ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ይቅር</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>ይህ ሳጥን አስቀድሞ አዝራር አለው።</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>ምልክት ምረጥ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ዓረፍተ ነገሩን አጽዳ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ገላጭ</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>አቃፊ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>አስፈላጊ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>ነገር</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ሰዎች</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ቦታ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ጥያቄ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ማኅበራዊ</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ድርጊት</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ፍጠር</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ሰርዝ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>የመጨረሻውን ቃል ሰርዝ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>መመሪያ</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ለዘላለም ነጻ</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>አሁን ይደግፉ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>አዝራሩን አርትዕ</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>የአርትዖት ሁነታ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>ፒን ያስገቡ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ከአርትዖት ሁነታ ውጣ</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>መገለጫው ወደ ውጭ ተልኳል</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>መገለጫ ወደ ውጭ ላክ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ከማዕከለ-ስዕላት</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>በትልቁ አሳይ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>መነሻ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>አዝራሩን ደብቅ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>የተደበቁ አዝራሮች ቦታቸውን ይይዛሉ፤ ስለዚህ ምንም ነገር አይንቀሳቀስም።</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>መገለጫው ገብቷል</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ማስገባት አልተሳካም</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>መገለጫ አስገባ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>መልእክትዎን ይጻፉ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>የቁልፍ ሰሌዳ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ይህ መሣሪያ ለዚህ ቋንቋ ድምፅ የለውም። በስርዓቱ ቅንብሮች ውስጥ አንዱን መጫን ይችላሉ።</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ቋንቋ ፈልግ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>ምናሌዎቹ በእንግሊዝኛ ይታያሉ፤ ካርዶቹ ተተርጉመዋል።</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>አዲስ መገለጫ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ሰሌዳ ወደ ውጭ ላክ (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ሰሌዳው ወደ ውጭ ተልኳል</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ሰሌዳ አስገባ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ሰሌዳው እንደ አዲስ መገለጫ ገብቷል</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>እሺ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. ምልክቶችን ይንኩ – ይነገራሉ፣ ከላይም ይሰበሰባሉ።
2. ሙሉውን ዓረፍተ ነገር ለማሰማት የዓረፍተ ነገሩን አሞሌ ይንኩ።
3. የአርትዖት ሁነታ (የቁልፍ ምልክት፣ ፒን 6083)፦ አዝራሮችን ይቀይሩ፣ ፎቶዎችን ያክሉ፣ መገለጫዎችን ያስተዳድሩ።
4. ሁሉም ነገር ያለ ኢንተርኔት ይሠራል – የደመና ማመሳሰል አማራጭ ነው።

Zorvi AAC ለዘላለም ነጻ ነው።</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>እንነጋገር!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>እንኳን ወደ Zorvi AAC በደህና መጡ</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>ይህ ሊከፈት አልቻለም።</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>አቃፊ ክፈት</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>እስካሁን ምንም ሐረግ የለም። በብዛት የሚጠቀሙባቸውን ዓረፍተ ነገሮች ያክሉ — አንድ ንክኪ ይናገራቸዋል።</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>የእኔ ሐረጎች</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>የአርትዖት ሁነታን ካልታሰቡ ለውጦች ይጠብቃል</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>የመገለጫ ስም</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>መገለጫዎች</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>ምልክቱን አስወግድ</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>እንደገና ሞክር</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>አስቀምጥ</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ምልክቶችን ፈልግ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ቅንብሮች</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>የንክኪ መያዣ ጊዜ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>የድምፅ ምልክቶች</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ማንነት የማያሳውቅ (ከቃላቶቼ አትማር)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ቋንቋ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>የድምፅ ቃና</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>የቅኝት ፍጥነት</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>የመቀየሪያ ቅኝት</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>ረድፎች አንዱ ከሌላው በኋላ ይደምቃሉ። Space = ቀጣይ፣ Enter = ምረጥ። ውጫዊ መቀየሪያዎች እንደ እነዚህ ቁልፎች ይሠራሉ።</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>ከምልክቶች በታች ስያሜዎችን አሳይ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>እያንዳንዱን ቃል ወዲያውኑ ተናገር</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>የንግግር ፍጥነት</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ድምፅ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>የማጋሪያ ኮድ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>እንደገና አሳይ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>ዓረፍተ ነገሩን ተናገር</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ማመሳሰል ተጠናቋል</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ኢሜይል</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ማመሳሰል አልተሳካም</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>የይለፍ ቃል</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ቅጂዎችን አውርድ</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ይህን መገለጫ ስቀል</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ግባ</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ውጣ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>መለያ ፍጠር</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>እንደ %1 ገብተዋል</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>የደመና ማመሳሰል (አማራጭ)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>ፎቶ አንሳ</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ምን ማከል ይፈልጋሉ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>የተሳሳተ ፒን</translation>
    </message>
</context>
</TS>
