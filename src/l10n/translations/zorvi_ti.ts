<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ti" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ተበጻሕነት</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ወስኽ</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ሓረግ ወስኽ</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ካርድ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ማህደር</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ኣቓልቦ ስሓብ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ይቕሬታ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ምልውዋጥ ሰሌዳ (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ሕብሪ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>መለለዪ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ዝዝረብ ጽሑፍ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ኣቋርጽ</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>እዚ ሳጹን ድሮ መጠወቒ ኣለዎ።</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>ምልክት ምረጽ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ምሉእ ሓሳብ ኣጽሪ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ገላጺ</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ማህደር</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ኣገዳሲ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>ነገር</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ሰባት</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ቦታ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ሕቶ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ማሕበራዊ</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ተግባር</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ፍጠር</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ደምስስ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ናይ መወዳእታ ቃል ደምስስ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>መምርሒ</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ንዘልኣለም ብናጻ</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ሕጂ ደግፉ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>መጠወቒ ኣርም</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ኩነት ምእራም</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>ፒን ኣእትዉ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ካብ ኩነት ምእራም ውጻእ</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>መግለጺ ናብ ደገ ተሰዲዱ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>መግለጺ ናብ ደገ ስደድ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ካብ ስእልታት</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ብዓቢ ኣርኢ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>መበገሲ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>መጠወቒ ሕባእ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>ዝተሓብኡ መጠወቕታት ቦታኦም ይሕዙ፣ ስለዚ ዋላ ሓደ ነገር ኣይንቀሳቐስን።</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>መግለጺ ኣትዩ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ምእታው ኣይተዓወተን</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>መግለጺ ኣእቱ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>መልእኽትኹም ጸሓፉ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>ሰሌዳ መጽሓፊ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>እዚ መሳርሒ ንዚ ቋንቋ ድምጺ የብሉን። ኣብ ቅጥዕታት ስርዓት ሓደ ክትጽዕኑ ትኽእሉ ኢኹም።</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ቋንቋ ድለ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>ዝርዝራት ብእንግሊዝኛ ይርኣዩ፤ ካርድታት ግን ተተርጒሞም እዮም።</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ሓድሽ መግለጺ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ሰሌዳ ናብ ደገ ስደድ (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ሰሌዳ ናብ ደገ ተሰዲዱ</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ሰሌዳ ኣእቱ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ሰሌዳ ከም ሓድሽ መግለጺ ኣትዩ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ሕራይ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. ምልክታት ጠውቑ – ይዝረቡን ኣብ ላዕሊ ይእከቡን።
2. ምሉእ ሓሳብ ንምዝራብ ነቲ መስመር ሓሳብ ጠውቑ።
3. ኩነት ምእራም (ምልክት መዝጎሪ፣ ፒን 6083)፦ መጠወቕታት ቀይሩ፣ ስእልታት ወስኹ፣ መግለጺታት ኣመሓድሩ።
4. ኩሉ ብዘይ ኢንተርነት ይሰርሕ – ምስምማዕ ደበና ኣማራጺ እዩ።

Zorvi AAC ንዘልኣለም ብናጻ እዩ።</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>ንዛረብ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>ናብ Zorvi AAC እንቋዕ ብደሓን መጻእኩም</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>እዚ ክኽፈት ኣይከኣለን።</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ማህደር ክፈት</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ገና ሓረግ የለን። ብዙሕ እትጥቀሙሎም ሓሳባት ወስኹ — ሓደ ምጥዋቕ ይዛረቦም።</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ሓረጋተይ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ኩነት ምእራም ካብ ብጌጋ ዝመጽእ ለውጢ ይከላኸል</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ስም መግለጺ</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>መግለጺታት</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>ምልክት ኣልግስ</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>እንደገና ፈትን</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ዓቅብ</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ምልክታት ድለ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ቅጥዕታት</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ግዜ ምሓዝ ምትንካፍ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ድምጻዊ ምልክታት</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ሕቡእ (ካብ ቃላተይ ኣይትምሃር)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ቋንቋ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ቅላጸ ድምጺ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>ቅልጣፈ ምድህሳስ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ምድህሳስ ብመቐየሪ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>መስመራት ሓደ ድሕሪ ሓደ ይበርሁ። Space = ዝቕጽል፣ Enter = ምረጽ። ደገኛ መቐየርታት ከም እዞም መፍትሕታት ይሰርሑ።</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>ኣብ ትሕቲ ምልክታት መለለዪ ኣርኢ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ነፍሲ ወከፍ ቃል ብቕጽበት ተዛረብ</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>ቅልጣፈ ዘረባ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ድምጺ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>ናይ ምክፋል ኮድ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>እንደገና ኣርኢ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>ምሉእ ሓሳብ ተዛረብ</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ምስምማዕ ተዛዚሙ</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ኢመይል</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ምስምማዕ ኣይተዓወተን</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>መሕለፊ ቃል</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ቅዳሓት ኣውርድ</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ነዚ መግለጺ ስቐል</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>እቶ</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ውጻእ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ሕሳብ ፍጠር</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>ከም %1 ኣቲኹም ኣለኹም</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ምስምማዕ ደበና (ኣማራጺ)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>ስእሊ ስኣል</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>እንታይ ክትውስኹ ትደልዩ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>ጌጋ ፒን</translation>
    </message>
</context>
</TS>
