<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xh" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Ufikeleleko</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Yongeza</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Yongeza ibinzana</translation>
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
        <translation>Tsala ingqalelo</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Uxolo!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Ukutshintshiselana ngeebhodi (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Umbala</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Ileyibhile</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Umbhalo othethwayo</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Rhoxisa</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Esi sikhewu sele sinalo iqhosha.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Khetha uphawu</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Cima isivakalisi</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Inkcazelo</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Ifolda</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Okubalulekileyo</translation>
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
        <translation>Ezentlalo</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Isenzo</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Yenza</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Cima</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Cima igama lokugqibela</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Uxwebhu loncedo</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Simahla ngonaphakade</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>xhasa ngoku</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Hlela iqhosha</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Imowudi yokuhlela</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Faka i-PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Phuma kwimowudi yokuhlela</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Iprofayile ithunyelwe ngaphandle</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Thumela iprofayile ngaphandle</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Kwigalari</translation>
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
        <translation>Fihla iqhosha</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Amaqhosha afihliweyo agcina indawo yawo ukuze kungabikho nto ishukumayo.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Iprofayile ingenisiwe</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Ukungenisa akuphumelelanga</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Ngenisa iprofayile</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Bhala umyalezo wakho…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Ikhibhodi</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Esi sixhobo asinalo ilizwi lolu lwimi. Ungafaka elinye kwiisetingi zesistim.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Khangela ulwimi</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Iimenyu zivela ngesiNgesi; amakhadi aguqulelwe.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Iprofayile entsha</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Thumela ibhodi ngaphandle (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Ibhodi ithunyelwe ngaphandle</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Ngenisa ibhodi (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Ibhodi ingeniswe njengeprofayile entsha</translation>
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
        <translation>1. Cofa iimpawu – ziyathethwa kwaye ziqokelelwe phezulu.
2. Cofa ibha yesivakalisi ukuze kuthethwe isivakalisi sonke.
3. Imowudi yokuhlela (uphawu lwesitshixo, PIN 6083): tshintsha amaqhosha, yongeza iifoto, lawula iiprofayile.
4. Yonke into isebenza ngaphandle kwe-intanethi – ukungqamanisa nelifu kukukhetha kwakho.

I-Zorvi AAC isimahla ngonaphakade.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Masithethe!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Wamkelekile kwi-Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Oku akukwazanga kuvulwa.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Vula ifolda</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Akukabikho mabinzana. Yongeza izivakalisi ozisebenzisa rhoqo — ukucofa kanye kuyazithetha.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Amabinzana am</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Ikhusela imowudi yokuhlela kwiinguqu ezingalindelekanga</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Igama leprofayile</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Iiprofayile</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Susa uphawu</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Zama kwakhona</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Gcina</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Khangela iimpawu</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Iisetingi</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Ixesha lokubamba ukuchukumisa</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Imiqondiso yesandi</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Ngasese (ungafundi kumagama am)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Ulwimi</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ukuphakama kwelizwi</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Isantya sokuskena</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Ukuskena ngeswitshi</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Imiqolo iqaqambiswa omnye emva komnye. Space = okulandelayo, Enter = khetha. Iiswitshi zangaphandle zisebenza njengala maqhosha.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Bonisa iileyibhile phantsi kweempawu</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Thetha igama ngalinye ngoko nangoko</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Isantya sokuthetha</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ilizwi</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Ikhowudi yokwabelana</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Bonisa kwakhona</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Thetha isivakalisi</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Ukungqamanisa kugqityiwe</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>I-imeyile</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Ukungqamanisa akuphumelelanga</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Igama lokugqitha</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Khuphela iikopi</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Layisha le profayile</translation>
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
        <translation>Yenza iakhawunti</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Ungene njenge-%1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Ukungqamanisa nelifu (ukhetho)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Thatha ifoto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ufuna ukongeza ntoni?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>I-PIN engalunganga</translation>
    </message>
</context>
</TS>
