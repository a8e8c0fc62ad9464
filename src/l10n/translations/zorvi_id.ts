<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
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
        <translation>Minta perhatian</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Permisi!</translation>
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
        <translation>Teks yang diucapkan</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Sel ini sudah berisi tombol.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Pilih simbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Hapus kalimat</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Keterangan</translation>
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
        <translation>Posisi</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pertanyaan</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosial</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Tindakan</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Buat</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Hapus kata terakhir</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Panduan</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis selamanya</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>dukung sekarang</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Ubah tombol</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mode edit</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Masukkan PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Keluar dari mode edit</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil diekspor</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Ekspor profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Dari galeri</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Tampilkan besar</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Beranda</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Sembunyikan tombol</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Tombol yang disembunyikan tetap menempati tempatnya, jadi tidak ada yang bergeser.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil diimpor</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Impor gagal</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Impor profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Ketik pesan Anda…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Perangkat ini tidak punya suara untuk bahasa ini. Anda dapat memasangnya di pengaturan sistem.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Cari bahasa</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu tampil dalam bahasa Inggris; kartu sudah diterjemahkan.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil baru</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Ekspor papan (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Papan diekspor</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Impor papan (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Papan diimpor sebagai profil baru</translation>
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
        <translation>1. Ketuk simbol – simbol diucapkan dan dikumpulkan di bagian atas.
2. Ketuk bilah kalimat untuk mengucapkan seluruh kalimat.
3. Mode edit (ikon gembok, PIN 6083): ubah tombol, tambah foto, kelola profil.
4. Semua berfungsi tanpa internet – sinkronisasi cloud bersifat opsional.

Zorvi AAC gratis selamanya.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ayo bicara!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Selamat datang di Zorvi AAC</translation>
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
        <translation>Belum ada frasa. Tambahkan kalimat yang sering Anda pakai — sekali ketuk langsung diucapkan.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Frasa saya</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Melindungi mode edit dari perubahan yang tidak disengaja</translation>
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
        <translation>Hapus simbol</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Coba lagi</translation>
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
        <translation>Pengaturan</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Lama sentuhan</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Petunjuk suara</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Penyamaran (jangan belajar dari kata-kata saya)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Nada suara</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Kecepatan pemindaian</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Pemindaian sakelar</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Baris disorot satu per satu. Spasi = berikutnya, Enter = pilih. Sakelar eksternal berfungsi sebagai tombol-tombol ini.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Tampilkan label di bawah simbol</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Ucapkan setiap kata langsung</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kecepatan bicara</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Suara</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kode berbagi</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Tampilkan lagi</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Ucapkan kalimat</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinkronisasi selesai</translation>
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
        <translation>Kata sandi</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Unduh cadangan</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Unggah profil ini</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Masuk</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Keluar</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Buat akun</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Masuk sebagai %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sinkronisasi cloud (opsional)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Ambil foto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Apa yang ingin Anda tambahkan?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN salah</translation>
    </message>
</context>
</TS>
