<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="so" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Helitaanka</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ku dar</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ku dar weedh</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kaar</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Gal</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Soo jiido dareenka</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Iga raalli ahow!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Is-weydaarsiga looxa (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Midab</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Summad</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Qoraalka la dhawaaqayo</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Jooji</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Godkan horey ayuu badhan ugu jiraa.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Dooro astaan</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Tirtir jumlada</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Sifo</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Gal</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Muhiim</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Shay</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Dad</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Meel</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Su'aal</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Bulsho</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Fal</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Samee</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Tirtir</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Tirtir erayga ugu dambeeya</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Hagaha</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Bilaash weligeed</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>taageer hadda</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Wax ka beddel badhanka</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Habka wax-ka-beddelka</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Geli PIN-ka</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Ka bax habka wax-ka-beddelka</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profile-ka waa la dhoofiyay</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Dhoofi profile-ka</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Ka soo qaado sawirrada</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Si weyn u muuji</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Bogga hore</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Qari badhanka</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Badhamada la qariyay meeshooda way sii hayaan, sidaas darteed waxba ma dhaqaaqaan.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profile-ka waa la soo dhoofiyay</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Soo dhoofintu way fashilantay</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Soo dhoofi profile</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Qor fariintaada…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Kiiboodh</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Qalabkan ma laha cod luqaddan ah. Mid waxaad ku rakibi kartaa dejinta nidaamka.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Raadi luqad</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Liisaska waxay ku soo baxaan Ingiriisi; kaararka waa la turjumay.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profile cusub</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Dhoofi looxa (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Looxa waa la dhoofiyay</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Soo dhoofi loox (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Looxa waxaa loo soo dhoofiyay profile cusub</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Hagaag</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Taabo astaamaha – waa la dhawaaqaa oo xagga sare ayaa lagu ururiyaa.
2. Taabo xariiqda jumlada si jumlada oo dhan loogu dhawaaqo.
3. Habka wax-ka-beddelka (astaanta quflka, PIN 6083): beddel badhamada, ku dar sawirro, maamul profile-yada.
4. Wax walba waxay ku shaqeeyaan internet la'aan – isku-waafajinta daruurtu waa ikhtiyaari.

Zorvi AAC waa bilaash weligeed.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Aan wada hadalno!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Ku soo dhawoow Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Tan lama furi karin.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Fur galka</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Weli weedho ma jiraan. Ku dar jumlado aad inta badan isticmaasho — hal taabasho ayaa ku dhawaaqda.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Weedhahayga</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Wuxuu habka wax-ka-beddelka ka ilaaliyaa isbeddello kama' ah</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Magaca profile-ka</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profile-yada</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Ka saar astaanta</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Isku day mar kale</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Kaydi</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Raadi astaamo</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Dejinta</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Muddada haynta taabashada</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Calaamado cod ah</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Qarsoodi (ha ka baran erayadayda)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Luqadda</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Heerka codka</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Xawaaraha baaritaanka</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Baaritaanka suwijka</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Safafka ayaa mid mid loo iftiimiyaa. Space = ka xiga, Enter = dooro. Suwijyada dibadda waxay u shaqeeyaan sida furayaashan.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Muuji magacyada astaamaha hoostooda</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Eray kasta isla markiiba ku dhawaaq</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Xawaaraha hadalka</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Codka</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Koodhka wadaagga</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Mar kale muuji</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Ku dhawaaq jumlada</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Isku-waafajintu way dhammaatay</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Iimayl</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Isku-waafajintu way fashilantay</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Furaha sirta ah</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Soo deji nuqullada</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Kor u rar profile-kan</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Gal</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Ka bax</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Samee akoon</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Waxaad ku gashay sida %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Isku-waafajinta daruurta (ikhtiyaari)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Sawir qaad</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Maxaad rabtaa inaad ku darto?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN khaldan</translation>
    </message>
</context>
</TS>
