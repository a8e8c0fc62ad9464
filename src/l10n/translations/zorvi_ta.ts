<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>அணுகல்தன்மை</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>சேர்</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>சொற்றொடரைச் சேர்</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>அட்டை</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>கோப்புறை</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>கவனத்தை ஈர்</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>மன்னிக்கவும்!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>பலகைப் பரிமாற்றம் (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>நிறம்</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>லேபிள்</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>பேசப்படும் உரை</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>இந்தக் கட்டத்தில் ஏற்கனவே ஒரு பொத்தான் உள்ளது.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>சின்னத்தைத் தேர்ந்தெடு</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>வாக்கியத்தை அழி</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>விவரிப்பு</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>கோப்புறை</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>முக்கியம்</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>பொருள்</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>நபர்கள்</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>இடம்</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>கேள்வி</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>சமூகம்</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>செயல்</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>உருவாக்கு</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>கடைசிச் சொல்லை நீக்கு</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>வழிகாட்டி</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>என்றும் இலவசம்</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>இப்போதே ஆதரியுங்கள்</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>பொத்தானைத் திருத்து</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>திருத்தும் பயன்முறை</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN-ஐ உள்ளிடவும்</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>திருத்தும் பயன்முறையிலிருந்து வெளியேறு</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>சுயவிவரம் ஏற்றுமதி செய்யப்பட்டது</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>சுயவிவரத்தை ஏற்றுமதி செய்</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>கேலரியிலிருந்து</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>பெரிதாகக் காட்டு</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>முகப்பு</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>பொத்தானை மறை</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>மறைக்கப்பட்ட பொத்தான்கள் தங்கள் இடத்திலேயே இருக்கும், அதனால் எதுவும் நகராது.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>சுயவிவரம் இறக்குமதி செய்யப்பட்டது</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>இறக்குமதி தோல்வியடைந்தது</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>சுயவிவரத்தை இறக்குமதி செய்</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>உங்கள் செய்தியைத் தட்டச்சு செய்யுங்கள்…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>விசைப்பலகை</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>இந்தச் சாதனத்தில் இந்த மொழிக்கான குரல் இல்லை. சிஸ்டம் அமைப்புகளில் ஒன்றை நிறுவலாம்.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>மொழியைத் தேடு</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>மெனுக்கள் ஆங்கிலத்தில் தோன்றும்; அட்டைகள் மொழிபெயர்க்கப்பட்டுள்ளன.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>புதிய சுயவிவரம்</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>பலகையை ஏற்றுமதி செய் (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>பலகை ஏற்றுமதி செய்யப்பட்டது</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>பலகையை இறக்குமதி செய் (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>பலகை புதிய சுயவிவரமாக இறக்குமதி செய்யப்பட்டது</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. சின்னங்களைத் தொடுங்கள் – அவை பேசப்பட்டு மேலே சேகரிக்கப்படும்.
2. முழு வாக்கியத்தையும் பேச வாக்கியப் பட்டையைத் தொடுங்கள்.
3. திருத்தும் பயன்முறை (பூட்டு ஐகான், PIN 6083): பொத்தான்களை மாற்றலாம், படங்களைச் சேர்க்கலாம், சுயவிவரங்களை நிர்வகிக்கலாம்.
4. எல்லாமே ஆஃப்லைனில் வேலை செய்யும் – கிளவுட் ஒத்திசைவு விருப்பத்தேர்வு மட்டுமே.

Zorvi AAC என்றும் இலவசம்.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>பேசுவோம்!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC-க்கு வரவேற்கிறோம்</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>இதைத் திறக்க முடியவில்லை.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>கோப்புறையைத் திற</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>இன்னும் சொற்றொடர்கள் இல்லை. நீங்கள் அடிக்கடி பயன்படுத்தும் வாக்கியங்களைச் சேருங்கள் — ஒரே தொடுதலில் பேசப்படும்.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>என் சொற்றொடர்கள்</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>தற்செயலான மாற்றங்களிலிருந்து திருத்தும் பயன்முறையைப் பாதுகாக்கிறது</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>சுயவிவரப் பெயர்</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>சுயவிவரங்கள்</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>சின்னத்தை அகற்று</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>மீண்டும் முயலவும்</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>சேமி</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>சின்னங்களைத் தேடு</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>அமைப்புகள்</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>தொட்டுப் பிடிக்கும் நேரம்</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ஒலிக் குறிப்புகள்</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>மறைநிலை (என் சொற்களிலிருந்து கற்க வேண்டாம்)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>மொழி</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>சுருதி</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>ஸ்கேன் வேகம்</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>சுவிட்ச் ஸ்கேனிங்</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>வரிசைகள் ஒன்றன்பின் ஒன்றாக முன்னிலைப்படுத்தப்படும். Space = அடுத்தது, Enter = தேர்ந்தெடு. வெளிப்புற சுவிட்சுகள் இந்த விசைகளாகச் செயல்படும்.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>சின்னங்களுக்குக் கீழே லேபிள்களைக் காட்டு</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ஒவ்வொரு சொல்லையும் உடனே பேசு</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>பேச்சு வேகம்</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>குரல்</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>பகிர்வுக் குறியீடு</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>மீண்டும் காட்டு</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>வாக்கியத்தைப் பேசு</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ஒத்திசைவு முடிந்தது</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>மின்னஞ்சல்</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ஒத்திசைவு தோல்வியடைந்தது</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>கடவுச்சொல்</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ஸ்னாப்ஷாட்களைப் பதிவிறக்கு</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>இந்தச் சுயவிவரத்தைப் பதிவேற்று</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>உள்நுழை</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>வெளியேறு</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>கணக்கை உருவாக்கு</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 ஆக உள்நுழைந்துள்ளீர்கள்</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>கிளவுட் ஒத்திசைவு (விருப்பத்தேர்வு)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>படம் எடு</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>எதைச் சேர்க்க விரும்புகிறீர்கள்?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>தவறான PIN</translation>
    </message>
</context>
</TS>
