<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="rw" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Koroshya imikoreshereze</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ongeraho</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ongeraho interuro</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Ikarita</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Ububiko</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Saba kwitabwaho</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Mbabarira!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Guhererekanya ibibaho (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Ibara</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Izina</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Amagambo avugwa</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Reka</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Aka kazu gasanzwe karimo buto.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Hitamo ikimenyetso</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Siba interuro</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Igisobanuro</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Ububiko</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Ingenzi</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Ikintu</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Abantu</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Aho biri</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Ikibazo</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Imibanire</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Igikorwa</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Kora</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Siba</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Siba ijambo rya nyuma</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Amabwiriza</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Ni ubuntu iteka</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>tera inkunga ubu</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Hindura buto</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Uburyo bwo guhindura</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Injiza PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Sohoka mu buryo bwo guhindura</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Umwirondoro woherejwe</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Ohereza umwirondoro</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Mu mafoto</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Erekana binini</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Ahabanza</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Hisha buto</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Buto zihishe zigumana umwanya wazo, bityo nta kintu kiva aho kiri.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Umwirondoro winjijwe</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Kwinjiza byanze</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Injiza umwirondoro</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Andika ubutumwa bwawe…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Mwandikisho</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Iki gikoresho nta jwi gifite ry'uru rurimi. Ushobora gushyiramo rimwe mu igenamiterere rya sisitemu.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Shakisha ururimi</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu zigaragara mu Cyongereza; amakarita yarahinduwe.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Umwirondoro mushya</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Ohereza ikibaho (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Ikibaho cyoherejwe</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Injiza ikibaho (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Ikibaho cyinjijwe nk'umwirondoro mushya</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Kanda ibimenyetso – biravugwa kandi bigakusanyirizwa hejuru.
2. Kanda umurongo w'interuro kugira ngo interuro yose ivugwe.
3. Uburyo bwo guhindura (ikimenyetso cy'ingufuri, PIN 6083): hindura buto, ongeraho amafoto, cunga imyirondoro.
4. Byose bikora nta murandasi – guhuza n'igicu ni ku bushake.

Zorvi AAC ni ubuntu iteka.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Tuganire!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Murakaza neza kuri Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Ntibyashobotse kubifungura.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Fungura ububiko</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Nta nteruro zirahari. Ongeraho interuro ukoresha kenshi — gukanda rimwe birazivuga.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Interuro zanjye</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Irinda uburyo bwo guhindura impinduka zitateganyijwe</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Izina ry'umwirondoro</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Imyirondoro</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Kuraho ikimenyetso</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Ongera ugerageze</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Bika</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Shakisha ibimenyetso</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Igenamiterere</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Igihe cyo gukomeza gukanda</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ibimenyetso by'ijwi</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Ibanga (ntiwige ku magambo yanjye)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Ururimi</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ubujyejuru bw'ijwi</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Umuvuduko wo gusuzuma</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Gusuzuma ukoresheje suwiche</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Imirongo igaragazwa umwe nyuma y'undi. Space = ikurikira, Enter = hitamo. Suwiche zo hanze zikora nk'izi buto.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Erekana amazina munsi y'ibimenyetso</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Vuga buri jambo ako kanya</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Umuvuduko wo kuvuga</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ijwi</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kode yo gusangiza</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Ongera werekane</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Vuga interuro</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Guhuza byarangiye</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Imeri</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Guhuza byanze</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Ijambo ry'ibanga</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Manura kopi</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Ohereza uyu mwirondoro</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Injira</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Sohoka</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Fungura konti</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Winjiye nka %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Guhuza n'igicu (ku bushake)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Fata ifoto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Urashaka kongeraho iki?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN si yo</translation>
    </message>
</context>
</TS>
