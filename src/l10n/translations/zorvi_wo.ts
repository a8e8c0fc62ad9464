<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="wo" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Yombalug jëfandikoo</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Yokk</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Yokk ab kàddu</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kaart</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Dosye</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Woo ñu déglu</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Baal ma!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Weccante tablo (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Melo</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Tur</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Mbind mu ñuy wax</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Neenal</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Bérab bii am na butoŋ ba pare.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Tànn ab màndarga</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Far kàddu gi</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Melokaan</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Dosye</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Am solo</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Lëf</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Nit ñi</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Fu mu nekk</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Laaj</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Dëkkandoo</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Jëf</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Sàkk</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Far</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Far baat bu mujj bi</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Gindikaay</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Cig neen ba fàww</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>jàppale leegi</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Soppi butoŋ bi</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Anamu soppi</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Dugal PIN bi</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Génn anamu soppi</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil bi génn na</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Génne profil bi</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Ci nataal yi</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Wone ko mu mag</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Kër</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Nëbb butoŋ bi</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Butoŋ yi ñu nëbb dañuy denc seen barab, kon dara du randu.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil bi dugg na</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Dugal gi antuwul</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Dugal ab profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Bindal sa bataaxal…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klawiye</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Masin bii amul baat ngir làkk wii. Mën nga ci dugal benn ci parametar yu sistem bi.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Seet ab làkk</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu yi ci angale lañu; kaart yi tekki nañu leen.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil bu bees</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Génne tablo bi (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tablo bi génn na</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Dugal ab tablo (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tablo bi dugg na ni profil bu bees</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Waaw</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Bësal màndarga yi – dañuy wax leen te dajale leen ci kaw.
2. Bësal banddu kàddu gi ngir wax kàddu gi yépp.
3. Anamu soppi (màndargay caabi, PIN 6083): soppi butoŋ yi, yokk nataal, toppatoo profil yi.
4. Lépp mën na dox te amul internet – méngale ak niir gi warul.

Zorvi AAC cig neen la ba fàww.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Nañu waxtaan!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Dalal ak jàmm ci Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Mënuñu koo ubbi.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ubbi dosye bi</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Amagul benn kàddu. Yokkal kàddu yi ngay faral di jëfandikoo — benn bës rekk dina leen wax.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Samay kàddu</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Dafay aar anamu soppi ci coppite yu ñu bëggul</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Turu profil bi</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profil yi</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Far màndarga bi</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Jéemaat ko</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Denc</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Seet màndarga yi</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Parametar</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Diiru bës bi</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Màndargay baat</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Nëbbu (bul jàng ci samay baat)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Làkk</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Kawteefu baat</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Gaawaayu seetlu</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Seetlu ak switch</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rëdd yi dañuy leer benn ci ginnaaw benn. Space = bi ci topp, Enter = tànn. Switch yu biti yi dañuy jëf ni butoŋ yii.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Wone tur yi ci suufu màndarga yi</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Wax baat bu nekk ci saa si</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Gaawaayu wax</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Baat</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kodu séddoo</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Wone ko ati</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Wax kàddu gi</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Méngale gi jeex na</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Imeel</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Méngale gi antuwul</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Baatu jàll</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Wàcce kopi yi</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Yéege profil bii</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Dugg</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Génn</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Sàkk ab kont</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Dugg nga ni %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Méngale ak niir gi (warul)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Jël nataal</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Lan nga bëgg yokk?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN bi jubul</translation>
    </message>
</context>
</TS>
