<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Kebolehcapaian</translation>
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
        <translation>Kad</translation>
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
        <translation>Minta perhatian</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Maaf, tumpang tanya!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Pertukaran papan (Open Board Format)</translation>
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
        <translation>Teks yang disebut</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Sel ini sudah mempunyai butang.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Pilih simbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Kosongkan ayat</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Huraian</translation>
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
        <translation>Benda</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Orang</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Kedudukan</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Soalan</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosial</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Perbuatan</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Cipta</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Padam perkataan terakhir</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Panduan</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Percuma selama-lamanya</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>sokong sekarang</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Edit butang</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mod edit</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Masukkan PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Keluar mod edit</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil dieksport</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Eksport profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Dari galeri</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Papar besar</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Laman utama</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Sembunyikan butang</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Butang yang disembunyikan kekal di tempatnya, jadi tiada apa-apa yang beralih.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil diimport</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import gagal</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Import profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Taip mesej anda…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Papan kekunci</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Peranti ini tiada suara untuk bahasa ini. Anda boleh memasangnya dalam tetapan sistem.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Cari bahasa</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu dipaparkan dalam bahasa Inggeris; kad telah diterjemahkan.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil baharu</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Eksport papan (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Papan dieksport</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Import papan (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Papan diimport sebagai profil baharu</translation>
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
        <translation>1. Ketik simbol – simbol akan disebut dan dikumpulkan di bahagian atas.
2. Ketik bar ayat untuk menyebut seluruh ayat.
3. Mod edit (ikon mangga, PIN 6083): tukar butang, tambah foto, urus profil.
4. Semuanya berfungsi di luar talian – penyegerakan awan adalah pilihan.

Zorvi AAC percuma selama-lamanya.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Jom bercakap!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Selamat datang ke Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Ini tidak dapat dibuka.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Buka folder</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Belum ada frasa. Tambah ayat yang selalu anda gunakan — sekali ketik terus disebut.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Frasa saya</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Melindungi mod edit daripada perubahan tidak sengaja</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nama profil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profil</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Buang simbol</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Cuba lagi</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Cari simbol</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Masa tahan sentuhan</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Isyarat bunyi</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (jangan belajar daripada perkataan saya)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Nada</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Kelajuan imbasan</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Imbasan suis</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Baris diserlahkan satu demi satu. Kekunci ruang = seterusnya, Enter = pilih. Suis luaran bertindak sebagai kekunci ini.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Tunjukkan label di bawah simbol</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Sebut setiap perkataan serta-merta</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kelajuan pertuturan</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Suara</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kod kongsi</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Tunjukkan semula</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Sebut ayat</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Penyegerakan selesai</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mel</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Penyegerakan gagal</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Kata laluan</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Muat turun salinan</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Muat naik profil ini</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Log masuk</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Log keluar</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Cipta akaun</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Log masuk sebagai %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Penyegerakan awan (pilihan)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Ambil foto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Apakah yang anda mahu tambah?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN salah</translation>
    </message>
</context>
</TS>
