<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="si" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ප්‍රවේශ්‍යතාව</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>එක් කරන්න</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>වාක්‍ය ඛණ්ඩයක් එක් කරන්න</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>කාඩ්පත</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ෆෝල්ඩරය</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>අවධානය ඉල්ලන්න</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>සමාවෙන්න!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>පුවරු හුවමාරුව (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>වර්ණය</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ලේබලය</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>කියවන පෙළ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>මෙම කොටුවේ දැනටමත් බොත්තමක් ඇත.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>සංකේතය තෝරන්න</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>වාක්‍යය හිස් කරන්න</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>විස්තරය</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ෆෝල්ඩරය</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>වැදගත්</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>දේවල්</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>පුද්ගලයන්</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ස්ථානය</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ප්‍රශ්නය</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>සමාජීය</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ක්‍රියාව</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>සාදන්න</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>මකන්න</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>අවසාන වචනය මකන්න</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>භාවිත උපදෙස්</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>සදහටම නොමිලේ</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>දැන්ම සහාය දෙන්න</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>බොත්තම සංස්කරණය කරන්න</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>සංස්කරණ ප්‍රකාරය</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN ඇතුළත් කරන්න</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>සංස්කරණ ප්‍රකාරයෙන් ඉවත් වන්න</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>පැතිකඩ අපනයනය කරන ලදී</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>පැතිකඩ අපනයනය කරන්න</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ගැලරියෙන්</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ලොකුවට පෙන්වන්න</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>මුල් පිටුව</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>බොත්තම සඟවන්න</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>සැඟවූ බොත්තම් ඒවායේ ස්ථානය රඳවා ගන්නා නිසා කිසිවක් චලනය නොවේ.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>පැතිකඩ ආයාත කරන ලදී</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ආයාත කිරීම අසාර්ථකයි</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>පැතිකඩ ආයාත කරන්න</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>ඔබේ පණිවිඩය ටයිප් කරන්න…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>යතුරුපුවරුව</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>මෙම උපාංගයේ මෙම භාෂාව සඳහා හඬක් නැත. ඔබට පද්ධති සැකසීම්වලින් එකක් ස්ථාපනය කළ හැක.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>භාෂාව සොයන්න</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>මෙනු ඉංග්‍රීසියෙන් පෙන්වයි; කාඩ්පත් පරිවර්තනය කර ඇත.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>නව පැතිකඩ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>පුවරුව අපනයනය කරන්න (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>පුවරුව අපනයනය කරන ලදී</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>පුවරුව ආයාත කරන්න (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>පුවරුව නව පැතිකඩක් ලෙස ආයාත කරන ලදී</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>හරි</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. සංකේත තට්ටු කරන්න – ඒවා කියවා ඉහළින් එකතු කෙරේ.
2. සම්පූර්ණ වාක්‍යය කියවීමට වාක්‍ය තීරුව තට්ටු කරන්න.
3. සංස්කරණ ප්‍රකාරය (අගුලු නිරූපකය, PIN 6083): බොත්තම් වෙනස් කරන්න, ඡායාරූප එක් කරන්න, පැතිකඩ කළමනාකරණය කරන්න.
4. සියල්ල නොබැඳිව ක්‍රියා කරයි – වලාකුළු සමමුහුර්තකරණය විකල්පයකි.

Zorvi AAC සදහටම නොමිලේ.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>අපි කතා කරමු!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC වෙත සාදරයෙන් පිළිගනිමු</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>මෙය විවෘත කළ නොහැකි විය.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ෆෝල්ඩරය විවෘත කරන්න</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>තවම වාක්‍ය ඛණ්ඩ නැත. ඔබ නිතර භාවිත කරන වාක්‍ය එක් කරන්න — එක් තට්ටුවකින් ඒවා කියවේ.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>මගේ වාක්‍ය ඛණ්ඩ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>අහම්බෙන් සිදුවන වෙනස්කම්වලින් සංස්කරණ ප්‍රකාරය ආරක්ෂා කරයි</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>පැතිකඩ නම</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>පැතිකඩ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>සංකේතය ඉවත් කරන්න</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>නැවත උත්සාහ කරන්න</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>සුරකින්න</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>සංකේත සොයන්න</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>සැකසීම්</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ස්පර්ශය රඳවා තබන කාලය</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ශ්‍රව්‍ය ඉඟි</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>අප්‍රකට (මගේ වචනවලින් ඉගෙන නොගන්න)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>භාෂාව</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>තාරතාව</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>පරිලෝකන වේගය</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ස්විච පරිලෝකනය</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>පේළි එකින් එක උද්දීපනය වේ. Space = ඊළඟ, Enter = තෝරන්න. බාහිර ස්විච මෙම යතුරු ලෙස ක්‍රියා කරයි.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>සංකේත යටින් ලේබල පෙන්වන්න</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>සෑම වචනයක්ම වහාම කියවන්න</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>කථන වේගය</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>හඬ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>බෙදාගැනීමේ කේතය</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>නැවත පෙන්වන්න</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>වාක්‍යය කියවන්න</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>සමමුහුර්තකරණය සම්පූර්ණයි</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ඊමේල්</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>සමමුහුර්තකරණය අසාර්ථකයි</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>මුරපදය</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ස්නැප්ෂොට් බාගන්න</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>මෙම පැතිකඩ උඩුගත කරන්න</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>පුරනය වන්න</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>වරන්න</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ගිණුමක් සාදන්න</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 ලෙස පුරනය වී ඇත</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>වලාකුළු සමමුහුර්තකරණය (විකල්ප)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>ඡායාරූපයක් ගන්න</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ඔබට එක් කිරීමට අවශ්‍ය කුමක්ද?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>වැරදි PIN</translation>
    </message>
</context>
</TS>
