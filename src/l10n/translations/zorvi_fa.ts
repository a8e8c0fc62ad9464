<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>دسترس‌پذیری</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>افزودن عبارت</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>کارت</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>پوشه</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>جلب توجه</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ببخشید!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>تبادل تابلو (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>رنگ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>برچسب</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>متن گفتاری</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>این خانه از قبل یک دکمه دارد.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>انتخاب نماد</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>پاک کردن جمله</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>توصیف</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>پوشه</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>مهم</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>چیز</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>افراد</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>مکان</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>پرسش</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>اجتماعی</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>فعل</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ایجاد</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>حذف آخرین کلمه</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>راهنما</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>همیشه رایگان</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>همین حالا حمایت کنید</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ویرایش دکمه</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>حالت ویرایش</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>رمز را وارد کنید</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>خروج از حالت ویرایش</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>نمایه برون‌بری شد</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>برون‌بری نمایه</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>از گالری</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>نمایش بزرگ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>خانه</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>پنهان کردن دکمه</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>دکمه‌های پنهان جای خود را نگه می‌دارند تا چیزی جابه‌جا نشود.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>نمایه درون‌بری شد</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>درون‌بری ناموفق بود</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>درون‌بری نمایه</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>پیام خود را بنویسید…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>صفحه‌کلید</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>این دستگاه صدایی برای این زبان ندارد. می‌توانید از تنظیمات سیستم یک صدا نصب کنید.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>جستجوی زبان</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>منوها به انگلیسی نمایش داده می‌شوند؛ کارت‌ها ترجمه شده‌اند.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>نمایه جدید</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>برون‌بری تابلو (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>تابلو برون‌بری شد</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>درون‌بری تابلو (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>تابلو به‌عنوان نمایه جدید درون‌بری شد</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. روی نمادها بزنید – گفته می‌شوند و در بالا جمع می‌شوند.
2. برای گفتن کل جمله روی نوار جمله بزنید.
3. حالت ویرایش (آیکون قفل، رمز 6083): دکمه‌ها را تغییر دهید، عکس اضافه کنید، نمایه‌ها را مدیریت کنید.
4. همه چیز بدون اینترنت کار می‌کند – همگام‌سازی ابری اختیاری است.

Zorvi AAC برای همیشه رایگان است.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>بیایید حرف بزنیم!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>به Zorvi AAC خوش آمدید</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>باز کردن این ممکن نشد.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>باز کردن پوشه</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>هنوز عبارتی نیست. جمله‌هایی را که زیاد به کار می‌برید اضافه کنید — با یک لمس گفته می‌شوند.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>عبارت‌های من</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>حالت ویرایش را از تغییرات ناخواسته محافظت می‌کند</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>نام نمایه</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>نمایه‌ها</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>حذف نماد</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>تلاش دوباره</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>جستجوی نمادها</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>مدت نگه داشتن لمس</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>نشانه‌های صوتی</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>حالت ناشناس (از کلمه‌های من یاد نگیر)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>زیر و بمی صدا</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>سرعت پویش</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>پویش با کلید</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>ردیف‌ها یکی پس از دیگری برجسته می‌شوند. فاصله = بعدی، اینتر = انتخاب. کلیدهای خارجی مثل همین دکمه‌ها عمل می‌کنند.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>نمایش برچسب زیر نمادها</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>گفتن فوری هر کلمه</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>سرعت گفتار</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>صدا</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>کد اشتراک‌گذاری</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>نمایش دوباره</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>گفتن جمله</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>همگام‌سازی انجام شد</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ایمیل</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>همگام‌سازی ناموفق بود</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>دریافت نسخه‌های ذخیره‌شده</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>بارگذاری این نمایه</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ورود</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>خروج</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ایجاد حساب</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>وارد شده با %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>همگام‌سازی ابری (اختیاری)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>گرفتن عکس</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>چه چیزی می‌خواهید اضافه کنید؟</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>رمز اشتباه است</translation>
    </message>
</context>
</TS>
