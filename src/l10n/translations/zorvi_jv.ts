<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="jv" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Aksesibilitas</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Tambah frasa</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kertu</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Njaluk kawigaten</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Nuwun sewu!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Ijol-ijolan papan (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Tèks sing diucapaké</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Kothak iki wis ana tombolé.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Pilih simbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Busak ukara</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Katrangan</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Penting</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Barang</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Wong</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Panggonan</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pitakon</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosial</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Tumindak</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Gawé</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Busak</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Busak tembung pungkasan</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Pituduh</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis salawasé</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>dhukung saiki</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Owahi tombol</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mode ngowahi</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Lebokaké PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Metu saka mode ngowahi</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil wis diekspor</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Ekspor profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Saka galeri</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Tampilaké gedhé</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Ngarep</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Umpetaké tombol</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Tombol sing diumpetaké tetep ana ing panggonané, dadi ora ana sing pindhah.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil wis diimpor</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Gagal ngimpor</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Impor profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Ketik pesen panjenengan…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Papan ketik</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Piranti iki ora duwé swara kanggo basa iki. Panjenengan bisa masang ing setélan sistem.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Golèk basa</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu katampilaké nganggo basa Inggris; kertuné wis diterjemahaké.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil anyar</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Ekspor papan (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Papan wis diekspor</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Impor papan (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Papan wis diimpor dadi profil anyar</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Tutul simbol – simbolé diucapaké lan diklumpukaké ing sisih ndhuwur.
2. Tutul baris ukara kanggo ngucapaké ukara sakabèhé.
3. Mode ngowahi (lambang gembok, PIN 6083): owahi tombol, tambahaké foto, atur profil.
4. Kabèh bisa mlaku tanpa internet – sinkronisasi awan iku pilihan.

Zorvi AAC gratis salawasé.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ayo omong-omongan!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Sugeng rawuh ing Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Iki ora bisa dibukak.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Bukak folder</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Durung ana frasa. Tambahaké ukara sing kerep panjenengan anggo — sepisan tutul langsung diucapaké.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Frasaku</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Ngreksa mode ngowahi saka owah-owahan sing ora disengaja</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Jeneng profil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profil</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Copot simbol</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Coba maneh</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Simpen</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Golèk simbol</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Setélan</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Suwéné nutul</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Tandha swara</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (aja sinau saka tembungku)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Basa</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Dhuwuré swara</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Kacepetan pindai</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Pindai saklar</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Baris disorot siji mbaka siji. Spasi = sabanjuré, Enter = pilih. Saklar njaba tumindak kaya tombol-tombol iki.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Tampilaké label ing ngisor simbol</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Ucapaké saben tembung langsung</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kacepetan omong</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Swara</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kodhe bagi</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Tampilaké manèh</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Ucapaké ukara</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinkronisasi rampung</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinkronisasi gagal</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Tembung sandhi</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Undhuh cadhangan</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Unggah profil iki</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Mlebu</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Metu</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Gawé akun</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Mlebu minangka %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sinkronisasi awan (pilihan)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Njupuk foto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Panjenengan arep nambah apa?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN salah</translation>
    </message>
</context>
</TS>
