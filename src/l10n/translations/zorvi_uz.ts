<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Maxsus imkoniyatlar</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Qoʻshish</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ibora qoʻshish</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Jild</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Diqqatni jalb qilish</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Kechirasiz!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Doskalar almashinuvi (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Rang</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Yorliq</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Aytiladigan matn</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Bekor qilish</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Bu katakda allaqachon tugma bor.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Belgi tanlash</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Gapni tozalash</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Tavsif</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Jild</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Muhim</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Narsa</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Odamlar</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Joylashuv</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Savol</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Muloqot</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Harakat</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Yaratish</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Oʻchirish</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Oxirgi soʻzni oʻchirish</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Qoʻllanma</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Doim bepul</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>hozir qoʻllab-quvvatlang</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Tugmani tahrirlash</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Tahrirlash rejimi</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN kodni kiriting</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Tahrirlash rejimidan chiqish</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil eksport qilindi</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profilni eksport qilish</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Galereyadan</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Katta koʻrsatish</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Bosh sahifa</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Tugmani yashirish</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Yashirilgan tugmalar oʻz joyini saqlaydi, shuning uchun hech narsa siljimaydi.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil import qilindi</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import qilib boʻlmadi</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profilni import qilish</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Xabaringizni yozing…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klaviatura</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Bu qurilmada ushbu til uchun ovoz yoʻq. Uni tizim sozlamalaridan oʻrnatishingiz mumkin.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Til qidirish</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menyular ingliz tilida koʻrinadi; kartalar tarjima qilingan.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Yangi profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Doskani eksport qilish (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Doska eksport qilindi</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Doskani import qilish (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Doska yangi profil sifatida import qilindi</translation>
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
        <translation>1. Belgilarga bosing – ular ovoz chiqarib aytiladi va tepada yigʻiladi.
2. Butun gapni aytish uchun gap paneliga bosing.
3. Tahrirlash rejimi (qulf belgisi, PIN 6083): tugmalarni oʻzgartiring, rasm qoʻshing, profillarni boshqaring.
4. Hammasi internetsiz ishlaydi – bulutli sinxronlash ixtiyoriy.

Zorvi AAC doim bepul.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Keling, gaplashamiz!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC ga xush kelibsiz</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Buni ochib boʻlmadi.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Jildni ochish</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Hali iboralar yoʻq. Tez-tez ishlatadigan gaplaringizni qoʻshing — bir bosishda aytiladi.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mening iboralarim</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Tahrirlash rejimini tasodifiy oʻzgarishlardan himoya qiladi</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profil nomi</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profillar</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Belgini olib tashlash</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Qayta urinish</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Saqlash</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Belgilarni qidirish</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Sozlamalar</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Bosib turish vaqti</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ovozli ishoralar</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (soʻzlarimdan oʻrganmasin)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Til</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ovoz toni</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skanerlash tezligi</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Kalit orqali skanerlash</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Qatorlar birin-ketin ajratib koʻrsatiladi. Probel = keyingisi, Enter = tanlash. Tashqi kalitlar shu tugmalar kabi ishlaydi.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Belgilar ostida yorliqlarni koʻrsatish</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Har bir soʻzni darhol aytish</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Nutq tezligi</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ovoz</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Ulashish kodi</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Yana koʻrsatish</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Gapni aytish</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinxronlash yakunlandi</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-pochta</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinxronlash amalga oshmadi</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Parol</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Nusxalarni yuklab olish</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Bu profilni yuklash</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Kirish</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Chiqish</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Hisob yaratish</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 sifatida kirilgan</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Bulutli sinxronlash (ixtiyoriy)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Suratga olish</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Nima qoʻshmoqchisiz?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN kod notoʻgʻri</translation>
    </message>
</context>
</TS>
