<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tk" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Elýeterlilik</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Goş</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Jümle goş</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kartoçka</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Bukja</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Ünsi çek</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Bagyşlaň!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Tagta alyş-çalşygy (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Reňk</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Ýazgy</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Aýdyljak tekst</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ýatyr</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Bu öýjükde eýýäm düwme bar.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Nyşan saýla</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Sözlemi arassala</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Häsiýet</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Bukja</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Möhüm</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Zat</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Adamlar</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Ýerleşiş</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Sorag</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Gatnaşyk</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Hereket</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Döret</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Poz</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Soňky sözi poz</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Gollanma</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Hemişe mugt</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>häzir goldaň</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Düwmäni üýtget</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Üýtgetme tertibi</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN kody giriziň</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Üýtgetme tertibinden çyk</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil eksport edildi</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profili eksport et</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Galereýadan</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Uly görkez</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Baş sahypa</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Düwmäni gizle</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Gizlenen düwmeler öz ýerini saklaýar, şonuň üçin hiç zat süýşmeýär.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil import edildi</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import şowsuz boldy</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profili import et</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Habaryňyzy ýazyň…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Bu enjamda bu dil üçin ses ýok. Ony ulgam sazlamalarynda gurnap bilersiňiz.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Dil gözle</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menýular iňlis dilinde görkezilýär; kartoçkalar terjime edildi.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Täze profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Tagtany eksport et (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tagta eksport edildi</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Tagtany import et (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tagta täze profil hökmünde import edildi</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Bolýar</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Nyşanlara basyň – olar aýdylýar we ýokarda ýygnanýar.
2. Tutuş sözlemi aýtmak üçin sözlem setirine basyň.
3. Üýtgetme tertibi (gulp nyşany, PIN 6083): düwmeleri üýtgediň, surat goşuň, profilleri dolandyryň.
4. Hemme zat internetsiz işleýär – bulut sinhronlaşdyrmasy hökmany däl.

Zorvi AAC hemişe mugt.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Geliň, gürleşeliň!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC-a hoş geldiňiz</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Muny açyp bolmady.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Bukjany aç</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Heniz jümle ýok. Köp ulanýan sözlemleriňizi goşuň — bir basyşda aýdylýar.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Meniň jümlelerim</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Üýtgetme tertibini tötänleýin üýtgeşmelerden goraýar</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profiliň ady</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiller</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Nyşany aýyr</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Täzeden synanyş</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Ýatda sakla</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Nyşan gözle</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Sazlamalar</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Basyp saklamak wagty</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ses yşaratlary</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Gizlin tertip (sözlerimden öwrenme)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ses äheňi</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skanirleme tizligi</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Açar bilen skanirleme</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Setirler yzly-yzyna bellenýär. Boşluk = indiki, Enter = saýla. Daşky açarlar şu düwmeler ýaly işleýär.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Nyşanlaryň aşagynda ýazgylary görkez</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Her sözi derrew aýt</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Gürleýiş tizligi</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ses</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Paýlaşmak kody</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Täzeden görkez</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Sözlemi aýt</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinhronlaşdyrma tamamlandy</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-poçta</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinhronlaşdyrma şowsuz boldy</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Açar sözi</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Nusgalary ýükläp al</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Bu profili iber</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Gir</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Çyk</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Hasap döret</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 hökmünde girildi</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Bulut sinhronlaşdyrmasy (hökmany däl)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Surat al</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Näme goşmak isleýärsiňiz?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Nädogry PIN</translation>
    </message>
</context>
</TS>
