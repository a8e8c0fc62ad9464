<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>إمكانية الوصول</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>إضافة عبارة</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>بطاقة</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>لفت الانتباه</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>لو سمحت!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>تبادل اللوحات (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>النص المنطوق</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>تحتوي هذه الخانة على زر بالفعل.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>اختيار رمز</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>مسح الجملة</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>وصف</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>مهم</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>شيء</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>أشخاص</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>مكان</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>اجتماعي</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>فعل</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>حذف الكلمة الأخيرة</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>دليل الاستخدام</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>مجاني إلى الأبد</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ادعمنا الآن</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>تعديل الزر</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>وضع التعديل</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>أدخل الرقم السري</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>الخروج من وضع التعديل</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>تم تصدير الملف الشخصي</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>تصدير الملف الشخصي</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>من المعرض</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>عرض بخط كبير</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>إخفاء الزر</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>تحتفظ الأزرار المخفية بمكانها، فلا يتحرك شيء.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>تم استيراد الملف الشخصي</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>فشل الاستيراد</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>استيراد ملف شخصي</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>اكتب رسالتك…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>لا يوجد على هذا الجهاز صوت لهذه اللغة. يمكنك تثبيت صوت من إعدادات النظام.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>البحث عن لغة</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>تظهر القوائم بالإنجليزية، أما البطاقات فمترجمة.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ملف شخصي جديد</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>تصدير اللوحة (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>تم تصدير اللوحة</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>استيراد لوحة (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>تم استيراد اللوحة كملف شخصي جديد</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. اضغط على الرموز – تُنطق وتُجمع في الأعلى.
2. اضغط على شريط الجملة لنطق الجملة كاملة.
3. وضع التعديل (أيقونة القفل، الرقم السري 6083): غيّر الأزرار، وأضف صورًا، وأدِر الملفات الشخصية.
4. كل شيء يعمل دون إنترنت – المزامنة السحابية اختيارية.

Zorvi AAC مجاني إلى الأبد.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>هيا نتحدث!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>مرحبًا بك في Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>تعذّر فتح هذا.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>لا توجد عبارات بعد. أضف الجمل التي تستخدمها كثيرًا — ضغطة واحدة تنطقها.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>عباراتي</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>يحمي وضع التعديل من التغييرات غير المقصودة</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>اسم الملف الشخصي</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>الملفات الشخصية</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>إزالة الرمز</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>البحث في الرموز</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>مدة الضغط</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>إشارات صوتية</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>وضع التخفي (لا تتعلّم من كلماتي)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>طبقة الصوت</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>سرعة المسح</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>المسح بالمفتاح</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>تُبرَز الصفوف واحدًا تلو الآخر. المسافة = التالي، الإدخال = اختيار. تعمل المفاتيح الخارجية عمل هذين الزرّين.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>إظهار التسميات تحت الرموز</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>نطق كل كلمة فورًا</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>سرعة الكلام</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>الصوت</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>رمز المشاركة</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>إظهار مجددًا</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>نطق الجملة</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>اكتملت المزامنة</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>فشلت المزامنة</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>تنزيل النسخ المحفوظة</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>رفع هذا الملف الشخصي</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>مسجَّل الدخول باسم %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>المزامنة السحابية (اختيارية)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>التقاط صورة</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ماذا تريد أن تضيف؟</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>الرقم السري غير صحيح</translation>
    </message>
</context>
</TS>
