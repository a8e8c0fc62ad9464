<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zu" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Ukufinyeleleka</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Engeza</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Engeza umusho</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Ikhadi</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Ifolda</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Donsa ukunaka</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Uxolo!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Ukushintshana kwamabhodi (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Umbala</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Ilebula</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Umbhalo okhulunywayo</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Khansela</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Lesi sikhala sesivele sinenkinobho.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Khetha uphawu</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Sula umusho</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Incazelo</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Ifolda</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Okubalulekile</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Into</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Abantu</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Indawo</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Umbuzo</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Ezenhlalo</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Isenzo</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Dala</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Susa</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Susa igama lokugcina</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Imibhalo yosizo</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Mahhala unomphela</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>xhasa manje</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Hlela inkinobho</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Imodi yokuhlela</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Faka i-PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Phuma kumodi yokuhlela</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Iphrofayela ikhishiwe</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Khipha iphrofayela</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Kusuka kugalari</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Bonisa kukhulu</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Ekhaya</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Fihla inkinobho</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Izinkinobho ezifihliwe zigcina indawo yazo ukuze kungabi khona okunyakazayo.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Iphrofayela ingenisiwe</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Ukungenisa kwehlulekile</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Ngenisa iphrofayela</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Bhala umlayezo wakho…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Ikhibhodi</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Le divayisi ayinalo izwi lalolu limi. Ungafaka elilodwa kuzilungiselelo zesistimu.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Sesha ulimi</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Amamenyu avela ngesiNgisi; amakhadi ahunyushiwe.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Iphrofayela entsha</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Khipha ibhodi (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Ibhodi ikhishiwe</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Ngenisa ibhodi (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Ibhodi ingeniswe njengephrofayela entsha</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Kulungile</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Thepha izimpawu – ziyashiwo futhi ziqoqwe phezulu.
2. Thepha ibha yomusho ukuze kushiwo umusho wonke.
3. Imodi yokuhlela (isithonjana sokukhiya, PIN 6083): shintsha izinkinobho, engeza izithombe, phatha amaphrofayela.
4. Konke kusebenza ngaphandle kwe-inthanethi – ukuvumelanisa nefu kungokuzikhethela.

I-Zorvi AAC imahhala unomphela.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Asikhulume!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Siyakwamukela ku-Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Lokhu akukwazanga ukuvulwa.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Vula ifolda</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ayikabi khona imisho. Engeza imisho oyisebenzisa kaningi — ukuthepha kanye kuyayisho.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Imisho yami</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Ivikela imodi yokuhlela ezinguqukweni ezingahlosiwe</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Igama lephrofayela</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Amaphrofayela</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Susa uphawu</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Zama futhi</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Londoloza</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Sesha izimpawu</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Izilungiselelo</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Isikhathi sokubamba ukuthinta</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Izimpawu zomsindo</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Ngasese (ungafundi emagameni ami)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Ulimi</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ukuphakama kwezwi</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Ijubane lokuskena</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Ukuskena ngeswishi</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Imigqa igqanyiswa omunye emva komunye. Space = okulandelayo, Enter = khetha. Amaswishi angaphandle asebenza njengalezi zinkinobho.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Bonisa amalebula ngaphansi kwezimpawu</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Sho igama ngalinye ngokushesha</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Ijubane lokukhuluma</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Izwi</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Ikhodi yokwabelana</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Bonisa futhi</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Sho umusho</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Ukuvumelanisa kuqediwe</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>I-imeyili</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Ukuvumelanisa kwehlulekile</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Iphasiwedi</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Landa amakhophi</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Layisha le phrofayela</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Ngena</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Phuma</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Dala i-akhawunti</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Ungene njengo-%1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Ukuvumelanisa nefu (ngokuzikhethela)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Thatha isithombe</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ufuna ukwengezani?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>I-PIN engalungile</translation>
    </message>
</context>
</TS>
