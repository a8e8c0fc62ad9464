<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>İfade ekle</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kart</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Dikkat çek</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Bakar mısınız!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Pano değişimi (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Söylenecek metin</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Bu hücrede zaten bir düğme var.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Sembol seç</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Cümleyi temizle</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Niteleme</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Önemli</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Nesne</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Kişiler</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosyal</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Son kelimeyi sil</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Belgeler</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Her zaman ücretsiz</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>şimdi destek olun</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Düğmeyi düzenle</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Düzenleme modu</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN'i girin</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Düzenleme modundan çık</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil dışa aktarıldı</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profili dışa aktar</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Galeriden</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Büyük göster</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Ana sayfa</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Düğmeyi gizle</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Gizli düğmeler yerlerini korur, böylece hiçbir şey kaymaz.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil içe aktarıldı</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>İçe aktarma başarısız oldu</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profili içe aktar</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Mesajınızı yazın…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Bu cihazda bu dil için bir ses yok. Sistem ayarlarından bir ses yükleyebilirsiniz.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Dil ara</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menüler İngilizce görünür; kartlar çevrilmiştir.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Yeni profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Panoyu dışa aktar (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Pano dışa aktarıldı</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Panoyu içe aktar (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Pano yeni profil olarak içe aktarıldı</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Sembollere dokunun – seslendirilir ve üstte toplanır.
2. Tüm cümleyi seslendirmek için cümle çubuğuna dokunun.
3. Düzenleme modu (kilit simgesi, PIN 6083): düğmeleri değiştirin, fotoğraf ekleyin, profilleri yönetin.
4. Her şey çevrimdışı çalışır – bulut eşitleme isteğe bağlıdır.

Zorvi AAC her zaman ücretsiz kalacak.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Hadi konuşalım!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC'ye hoş geldiniz</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Bu açılamadı.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Henüz ifade yok. Sık kullandığınız cümleleri ekleyin — tek dokunuşla seslendirilir.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>İfadelerim</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Düzenleme modunu yanlışlıkla yapılan değişikliklere karşı korur</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profil adı</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiller</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Sembolü kaldır</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Sembol ara</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Dokunup tutma süresi</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Sesli ipuçları</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Gizli mod (kelimelerimden öğrenme)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ses perdesi</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Tarama hızı</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Anahtarla tarama</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Satırlar sırayla vurgulanır. Boşluk = sonraki, Enter = seç. Harici anahtarlar bu tuşlar gibi çalışır.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Sembollerin altında etiketleri göster</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Her kelimeyi hemen seslendir</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Konuşma hızı</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ses</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Paylaşım kodu</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Yeniden göster</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Cümleyi seslendir</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Eşitleme tamamlandı</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Eşitleme başarısız oldu</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Anlık görüntüleri indir</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Bu profili yükle</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Oturum aç</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Hesap oluştur</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 olarak oturum açıldı</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Bulut eşitleme (isteğe bağlı)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Fotoğraf çek</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ne eklemek istiyorsunuz?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Yanlış PIN</translation>
    </message>
</context>
</TS>
