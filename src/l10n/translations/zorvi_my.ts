<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="my" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>အများသုံးစွဲနိုင်မှု</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ထည့်ရန်</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>စကားစု ထည့်ရန်</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ကတ်</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ဖိုင်တွဲ</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>အာရုံစိုက်ခိုင်းရန်</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>တစ်ဆိတ်လောက်!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ဘုတ် ဖလှယ်ခြင်း (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>အရောင်</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>စာတန်း</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ပြောမည့်စာသား</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>မလုပ်တော့</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>ဤအကွက်တွင် ခလုတ်တစ်ခု ရှိပြီးသားဖြစ်သည်။</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>သင်္ကေတ ရွေးရန်</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ဝါကျ ရှင်းရန်</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ဖော်ပြချက်</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ဖိုင်တွဲ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>အရေးကြီး</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>ပစ္စည်း</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>လူ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>နေရာ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>မေးခွန်း</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>လူမှုရေး</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>လုပ်ဆောင်ချက်</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ဖန်တီးရန်</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ဖျက်ရန်</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>နောက်ဆုံးစကားလုံး ဖျက်ရန်</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>အသုံးပြုနည်း</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>အမြဲတမ်း အခမဲ့</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ယခုပဲ ကူညီပံ့ပိုးပါ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ခလုတ် ပြင်ဆင်ရန်</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ပြင်ဆင်မုဒ်</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN ထည့်ပါ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ပြင်ဆင်မုဒ်မှ ထွက်ရန်</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ပရိုဖိုင် ထုတ်ယူပြီးပါပြီ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ပရိုဖိုင် ထုတ်ယူရန်</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ဓာတ်ပုံပြခန်းမှ</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ကြီးကြီးပြရန်</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ပင်မ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ခလုတ် ဖျောက်ရန်</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>ဖျောက်ထားသော ခလုတ်များသည် ၎င်းတို့နေရာကို ဆက်ယူထားသဖြင့် ဘာမှ မရွေ့ပါ။</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>ပရိုဖိုင် တင်သွင်းပြီးပါပြီ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>တင်သွင်း၍ မရပါ</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ပရိုဖိုင် တင်သွင်းရန်</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>သင့်စာကို ရိုက်ပါ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>ကီးဘုတ်</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ဤစက်တွင် ဤဘာသာစကားအတွက် အသံ မရှိပါ။ စနစ်ဆက်တင်များတွင် ထည့်သွင်းနိုင်ပါသည်။</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ဘာသာစကား ရှာရန်</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>မီနူးများကို အင်္ဂလိပ်လို ပြပါမည်၊ ကတ်များကို ဘာသာပြန်ထားပါသည်။</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ပရိုဖိုင်အသစ်</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ဘုတ် ထုတ်ယူရန် (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ဘုတ် ထုတ်ယူပြီးပါပြီ</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ဘုတ် တင်သွင်းရန် (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ဘုတ်ကို ပရိုဖိုင်အသစ်အဖြစ် တင်သွင်းပြီးပါပြီ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>အိုကေ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. သင်္ကေတများကို တို့ပါ – အသံထွက်ဖတ်ပေးပြီး အပေါ်ဘက်တွင် စုထားပါမည်။
2. ဝါကျတစ်ခုလုံးကို ပြောရန် ဝါကျတန်းကို တို့ပါ။
3. ပြင်ဆင်မုဒ် (သော့ပုံ၊ PIN 6083): ခလုတ်များ ပြောင်းရန်၊ ဓာတ်ပုံ ထည့်ရန်၊ ပရိုဖိုင်များ စီမံရန်။
4. အားလုံးကို အော့ဖ်လိုင်း သုံးနိုင်ပါသည် – ကလောက်ဒ် စင့်ခ်မှာ မဖြစ်မနေ မဟုတ်ပါ။

Zorvi AAC သည် အမြဲတမ်း အခမဲ့ ဖြစ်ပါသည်။</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>စကားပြောကြစို့!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC မှ ကြိုဆိုပါသည်</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>ဒါကို ဖွင့်လို့ မရပါ။</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ဖိုင်တွဲ ဖွင့်ရန်</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>စကားစု မရှိသေးပါ။ မကြာခဏ သုံးသော ဝါကျများကို ထည့်ပါ — တစ်ချက်တို့ရုံဖြင့် ပြောပေးပါမည်။</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ကျွန်ုပ်၏ စကားစုများ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>မတော်တဆ ပြောင်းလဲမှုများမှ ပြင်ဆင်မုဒ်ကို ကာကွယ်ပေးသည်</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ပရိုဖိုင်အမည်</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>ပရိုဖိုင်များ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>သင်္ကေတ ဖယ်ရှားရန်</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ထပ်စမ်းကြည့်ပါ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>သင်္ကေတ ရှာရန်</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ဆက်တင်များ</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ထိထားရမည့်အချိန်</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>အသံအချက်ပြမှု</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ရုပ်ဖျက်မုဒ် (ကျွန်ုပ်၏ စကားလုံးများမှ မလေ့လာပါနှင့်)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ဘာသာစကား</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>အသံအနိမ့်အမြင့်</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>စကင်န်ဖတ်မှု အမြန်နှုန်း</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ခလုတ်ဖြင့် စကင်န်ဖတ်ခြင်း</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>အတန်းများကို တစ်ခုပြီးတစ်ခု အရောင်တင်ပြပါမည်။ Space = နောက်တစ်ခု၊ Enter = ရွေးရန်။ ပြင်ပခလုတ်များသည် ဤကီးများအဖြစ် အလုပ်လုပ်ပါသည်။</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>သင်္ကေတအောက်တွင် စာတန်းပြရန်</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>စကားလုံးတိုင်းကို ချက်ချင်း ပြောရန်</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>ပြောနှုန်း</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>အသံ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>မျှဝေကုဒ်</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ပြန်ပြရန်</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>ဝါကျ ပြောရန်</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>စင့်ခ် ပြီးပါပြီ</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>အီးမေးလ်</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>စင့်ခ် မအောင်မြင်ပါ</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>စကားဝှက်</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>မိတ္တူများ ဒေါင်းလုဒ်လုပ်ရန်</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ဤပရိုဖိုင်ကို အပ်လုဒ်လုပ်ရန်</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>အကောင့်ဝင်ရန်</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>အကောင့်မှ ထွက်ရန်</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>အကောင့် ဖွင့်ရန်</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 ဖြင့် အကောင့်ဝင်ထားသည်</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ကလောက်ဒ် စင့်ခ် (ရွေးချယ်နိုင်သည်)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>ဓာတ်ပုံ ရိုက်ရန်</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ဘာကို ထည့်ချင်ပါသလဲ။</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN မှားနေပါသည်</translation>
    </message>
</context>
</TS>
