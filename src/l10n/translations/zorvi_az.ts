<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="az" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Əlçatımlılıq</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Əlavə et</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>İfadə əlavə et</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kart</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Qovluq</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Diqqəti cəlb et</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Bağışlayın!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Lövhə mübadiləsi (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Rəng</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Səsləndiriləcək mətn</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ləğv et</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Bu xanada artıq düymə var.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Simvol seçin</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Cümləni təmizlə</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Təsvir</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Qovluq</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Vacib</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Əşya</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>İnsanlar</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Mövqe</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Sual</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Ünsiyyət</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Hərəkət</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Yarat</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Son sözü sil</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Sənədlər</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Həmişə pulsuz</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>indi dəstək olun</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Düyməni redaktə et</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Redaktə rejimi</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN kodu daxil edin</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Redaktə rejimindən çıx</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil ixrac edildi</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profili ixrac et</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Qalereyadan</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Böyük göstər</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Ana səhifə</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Düyməni gizlət</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Gizlədilən düymələr yerini saxlayır, buna görə heç nə yerindən tərpənmir.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil idxal edildi</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>İdxal alınmadı</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profili idxal et</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Mesajınızı yazın…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klaviatura</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Bu cihazda bu dil üçün səs yoxdur. Onu sistem ayarlarında quraşdıra bilərsiniz.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Dil axtar</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menyular ingilis dilində görünür; kartlar tərcümə olunub.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Yeni profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Lövhəni ixrac et (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Lövhə ixrac edildi</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Lövhəni idxal et (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Lövhə yeni profil kimi idxal edildi</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Oldu</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Simvollara toxunun – onlar səsləndirilir və yuxarıda toplanır.
2. Bütün cümləni səsləndirmək üçün cümlə zolağına toxunun.
3. Redaktə rejimi (kilid nişanı, PIN 6083): düymələri dəyişin, foto əlavə edin, profilləri idarə edin.
4. Hər şey internetsiz işləyir – bulud sinxronizasiyası könüllüdür.

Zorvi AAC həmişə pulsuzdur.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Gəlin danışaq!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC-yə xoş gəlmisiniz</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Bunu açmaq mümkün olmadı.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Qovluğu aç</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Hələ ifadə yoxdur. Tez-tez istifadə etdiyiniz cümlələri əlavə edin — bir toxunuşla səsləndirilir.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>İfadələrim</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Redaktə rejimini təsadüfi dəyişikliklərdən qoruyur</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profil adı</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profillər</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Simvolu sil</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Yenidən cəhd et</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Yadda saxla</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Simvol axtar</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Toxunuşu saxlama müddəti</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Səsli işarələr</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Gizli rejim (sözlərimdən öyrənmə)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Səs tonu</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skan sürəti</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Açarla skan etmə</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Sətirlər bir-birinin ardınca işıqlandırılır. Boşluq = növbəti, Enter = seç. Xarici açarlar bu düymələr kimi işləyir.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Simvolların altında etiketləri göstər</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Hər sözü dərhal səsləndir</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Nitq sürəti</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Səs</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Paylaşma kodu</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Yenidən göstər</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Cümləni səsləndir</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinxronizasiya tamamlandı</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-poçt</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinxronizasiya alınmadı</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Parol</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Nüsxələri endir</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Bu profili yüklə</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Daxil ol</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Çıxış</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Hesab yarat</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 kimi daxil olunub</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Bulud sinxronizasiyası (könüllü)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Foto çək</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Nə əlavə etmək istəyirsiniz?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Yanlış PIN</translation>
    </message>
</context>
</TS>
