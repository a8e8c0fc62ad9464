<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ഉപയോഗസഹായി</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ചേർക്കുക</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>വാചകം ചേർക്കുക</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>കാർഡ്</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ഫോൾഡർ</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ശ്രദ്ധ ക്ഷണിക്കുക</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ക്ഷമിക്കണം!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ബോർഡ് കൈമാറ്റം (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>നിറം</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ലേബൽ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>പറയേണ്ട വാക്കുകൾ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>ഈ കളത്തിൽ ഇതിനകം ഒരു ബട്ടൺ ഉണ്ട്.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>ചിഹ്നം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>വാക്യം മായ്ക്കുക</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>വിവരണം</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ഫോൾഡർ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>പ്രധാനം</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>വസ്തു</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ആളുകൾ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>സ്ഥാനം</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ചോദ്യം</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>സാമൂഹികം</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>പ്രവൃത്തി</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>സൃഷ്ടിക്കുക</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ഇല്ലാതാക്കുക</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>അവസാന വാക്ക് ഇല്ലാതാക്കുക</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>മാർഗ്ഗനിർദ്ദേശങ്ങൾ</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>എന്നും സൗജന്യം</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ഇപ്പോൾ പിന്തുണയ്ക്കൂ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ബട്ടൺ എഡിറ്റ് ചെയ്യുക</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>എഡിറ്റ് മോഡ്</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN നൽകുക</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>എഡിറ്റ് മോഡിൽ നിന്ന് പുറത്തുകടക്കുക</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>പ്രൊഫൈൽ എക്സ്പോർട്ട് ചെയ്തു</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>പ്രൊഫൈൽ എക്സ്പോർട്ട് ചെയ്യുക</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ഗാലറിയിൽ നിന്ന്</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>വലുതായി കാണിക്കുക</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ഹോം</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ബട്ടൺ മറയ്ക്കുക</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>മറച്ച ബട്ടണുകൾ അവയുടെ സ്ഥാനം നിലനിർത്തുന്നതിനാൽ ഒന്നും സ്ഥാനം മാറില്ല.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>പ്രൊഫൈൽ ഇമ്പോർട്ട് ചെയ്തു</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ഇമ്പോർട്ട് പരാജയപ്പെട്ടു</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>പ്രൊഫൈൽ ഇമ്പോർട്ട് ചെയ്യുക</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>നിങ്ങളുടെ സന്ദേശം ടൈപ്പ് ചെയ്യൂ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>കീബോർഡ്</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ഈ ഉപകരണത്തിൽ ഈ ഭാഷയ്ക്കുള്ള ശബ്ദമില്ല. സിസ്റ്റം ക്രമീകരണങ്ങളിൽ നിന്ന് ഒന്ന് ഇൻസ്റ്റാൾ ചെയ്യാം.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ഭാഷ തിരയുക</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>മെനുകൾ ഇംഗ്ലീഷിൽ കാണിക്കും; കാർഡുകൾ വിവർത്തനം ചെയ്തിട്ടുണ്ട്.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>പുതിയ പ്രൊഫൈൽ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ബോർഡ് എക്സ്പോർട്ട് ചെയ്യുക (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ബോർഡ് എക്സ്പോർട്ട് ചെയ്തു</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ബോർഡ് ഇമ്പോർട്ട് ചെയ്യുക (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ബോർഡ് പുതിയ പ്രൊഫൈലായി ഇമ്പോർട്ട് ചെയ്തു</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. ചിഹ്നങ്ങളിൽ ടാപ്പ് ചെയ്യുക – അവ ഉച്ചരിക്കുകയും മുകളിൽ ശേഖരിക്കുകയും ചെയ്യും.
2. മുഴുവൻ വാക്യവും പറയാൻ വാക്യ ബാറിൽ ടാപ്പ് ചെയ്യുക.
3. എഡിറ്റ് മോഡ് (പൂട്ടിന്റെ ഐക്കൺ, PIN 6083): ബട്ടണുകൾ മാറ്റുക, ഫോട്ടോകൾ ചേർക്കുക, പ്രൊഫൈലുകൾ നിയന്ത്രിക്കുക.
4. എല്ലാം ഓഫ്‌ലൈനിൽ പ്രവർത്തിക്കും – ക്ലൗഡ് സമന്വയം ഐച്ഛികമാണ്.

Zorvi AAC എന്നും സൗജന്യമാണ്.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>നമുക്ക് സംസാരിക്കാം!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC-ലേക്ക് സ്വാഗതം</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>ഇത് തുറക്കാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ഫോൾഡർ തുറക്കുക</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ഇതുവരെ വാചകങ്ങളൊന്നുമില്ല. നിങ്ങൾ പതിവായി ഉപയോഗിക്കുന്ന വാക്യങ്ങൾ ചേർക്കൂ — ഒരു ടാപ്പിൽ അവ പറയും.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>എന്റെ വാചകങ്ങൾ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>അബദ്ധത്തിലുള്ള മാറ്റങ്ങളിൽ നിന്ന് എഡിറ്റ് മോഡിനെ സംരക്ഷിക്കുന്നു</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>പ്രൊഫൈലിന്റെ പേര്</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>പ്രൊഫൈലുകൾ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>ചിഹ്നം നീക്കം ചെയ്യുക</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>വീണ്ടും ശ്രമിക്കുക</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>സംരക്ഷിക്കുക</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ചിഹ്നങ്ങൾ തിരയുക</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ക്രമീകരണങ്ങൾ</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>സ്പർശിച്ച് പിടിക്കേണ്ട സമയം</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ശബ്ദ സൂചനകൾ</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ആൾമാറാട്ടം (എന്റെ വാക്കുകളിൽ നിന്ന് പഠിക്കരുത്)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ഭാഷ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ശബ്ദത്തിന്റെ സ്ഥായി</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>സ്കാനിംഗ് വേഗത</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>സ്വിച്ച് സ്കാനിംഗ്</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>വരികൾ ഒന്നിനുപുറകെ ഒന്നായി ഹൈലൈറ്റ് ചെയ്യും. Space = അടുത്തത്, Enter = തിരഞ്ഞെടുക്കുക. പുറമേയുള്ള സ്വിച്ചുകൾ ഈ കീകളായി പ്രവർത്തിക്കും.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>ചിഹ്നങ്ങൾക്ക് താഴെ ലേബലുകൾ കാണിക്കുക</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ഓരോ വാക്കും ഉടൻ പറയുക</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>സംസാര വേഗത</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ശബ്ദം</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>പങ്കിടൽ കോഡ്</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>വീണ്ടും കാണിക്കുക</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>വാക്യം പറയുക</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>സമന്വയം പൂർത്തിയായി</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ഇമെയിൽ</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>സമന്വയം പരാജയപ്പെട്ടു</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>പാസ്‌വേഡ്</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>സ്നാപ്പ്ഷോട്ടുകൾ ഡൗൺലോഡ് ചെയ്യുക</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ഈ പ്രൊഫൈൽ അപ്‌ലോഡ് ചെയ്യുക</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>സൈൻ ഇൻ ചെയ്യുക</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>സൈൻ ഔട്ട് ചെയ്യുക</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>അക്കൗണ്ട് സൃഷ്ടിക്കുക</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 ആയി സൈൻ ഇൻ ചെയ്തു</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ക്ലൗഡ് സമന്വയം (ഐച്ഛികം)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>ഫോട്ടോ എടുക്കുക</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>എന്താണ് ചേർക്കേണ്ടത്?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>തെറ്റായ PIN</translation>
    </message>
</context>
</TS>
