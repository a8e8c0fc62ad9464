<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="su" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Aksésibilitas</translation>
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
        <translation>Kartu</translation>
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
        <translation>Ménta perhatosan</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Punten!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Tukeuran papan (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Labél</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Téks nu diucapkeun</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Bolay</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Kotak ieu geus aya tombolna.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Pilih simbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Hapus kalimah</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Katerangan</translation>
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
        <translation>Jalma</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Tempat</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Patarosan</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosial</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Lampah</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Jieun</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Hapus kecap pamungkas</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Pituduh</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis salilana</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>rojong ayeuna</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Édit tombol</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Modeu édit</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Lebetkeun PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Kaluar tina modeu édit</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil parantos diékspor</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Ékspor profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Tina galeri</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Témbongkeun ageung</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Tepas</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Sumputkeun tombol</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Tombol nu disumputkeun tetep dina tempatna, janten teu aya nu pindah.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil parantos diimpor</translation>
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
        <translation>Ketik pesen anjeun…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Papan ketik</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Ieu alat teu gaduh sora kanggo basa ieu. Anjeun tiasa masang dina setélan sistem.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Milarian basa</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Ménu dipintonkeun dina basa Inggris; kartuna parantos ditarjamahkeun.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil anyar</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Ékspor papan (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Papan parantos diékspor</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Impor papan (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Papan parantos diimpor janten profil anyar</translation>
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
        <translation>1. Toél simbol – simbolna diucapkeun sarta dikumpulkeun di luhur.
2. Toél bar kalimah pikeun ngucapkeun sakabéh kalimah.
3. Modeu édit (ikon gembok, PIN 6083): robah tombol, tambahkeun poto, atur profil.
4. Sadayana tiasa dianggo tanpa internét – sinkronisasi awan mah pilihan.

Zorvi AAC gratis salilana.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Hayu urang ngobrol!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Wilujeng sumping di Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Ieu teu tiasa dibuka.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Buka folder</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Teu acan aya frasa. Tambahkeun kalimah nu sering dianggo — sakali toél langsung diucapkeun.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Frasa abdi</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Ngajagi modeu édit tina parobahan nu teu dihaja</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nami profil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profil</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Piceun simbol</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Cobian deui</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Simpen</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Milarian simbol</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Setélan</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Lilana toél</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Tanda sora</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (ulah diajar tina kecap abdi)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Basa</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Nada sora</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Laju pamindaian</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Pamindaian saklar</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Baris disorot hiji-hiji. Spasi = salajengna, Enter = pilih. Saklar luar dianggo salaku tombol-tombol ieu.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Témbongkeun labél di handapeun simbol</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Ucapkeun unggal kecap langsung</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Laju nyarios</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Sora</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kode bagikeun</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Témbongkeun deui</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Ucapkeun kalimah</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinkronisasi réngsé</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Surélék</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinkronisasi gagal</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Kecap sandi</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Unduh cadangan</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Unggah ieu profil</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Lebet</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Kaluar</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Jieun akun</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Lebet salaku %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sinkronisasi awan (pilihan)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Candak poto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Badé nambihan naon?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN lepat</translation>
    </message>
</context>
</TS>
