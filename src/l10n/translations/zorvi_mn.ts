<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mn" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Хүртээмж</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Нэмэх</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Хэллэг нэмэх</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Карт</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Хавтас</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Анхаарал татах</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Уучлаарай!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Самбар солилцох (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Өнгө</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Шошго</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Хэлэх текст</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Цуцлах</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Энэ нүдэнд аль хэдийн товч байна.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Тэмдэг сонгох</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Өгүүлбэр цэвэрлэх</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Тодорхойлолт</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Хавтас</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Чухал</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Юм</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Хүмүүс</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Байрлал</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Асуулт</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Харилцаа</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Үйлдэл</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Үүсгэх</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Устгах</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Сүүлийн үгийг устгах</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Гарын авлага</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Үүрд үнэгүй</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>одоо дэмжээрэй</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Товч засах</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Засах горим</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN код оруулна уу</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Засах горимоос гарах</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профайл экспортлогдлоо</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Профайл экспортлох</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Галерейгаас</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Томоор харуулах</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Нүүр</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Товч нуух</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Нуусан товчнууд байраа хадгалдаг тул юу ч хөдлөхгүй.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профайл импортлогдлоо</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Импорт амжилтгүй боллоо</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Профайл импортлох</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Зурвасаа бичнэ үү…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Гар</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Энэ төхөөрөмжид энэ хэлний дуу хоолой алга. Та үүнийг системийн тохиргооноос суулгаж болно.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Хэл хайх</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Цэс англиар харагдана; картууд орчуулагдсан.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Шинэ профайл</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Самбар экспортлох (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Самбар экспортлогдлоо</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Самбар импортлох (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Самбарыг шинэ профайл болгон импортлолоо</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>За</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Тэмдгүүд дээр дарна уу – тэдгээрийг дуудаж, дээд хэсэгт цуглуулна.
2. Өгүүлбэрийг бүхэлд нь хэлүүлэхийн тулд өгүүлбэрийн мөрөн дээр дарна уу.
3. Засах горим (цоожны дүрс, PIN 6083): товч өөрчлөх, зураг нэмэх, профайл удирдах.
4. Бүх зүйл интернетгүй ажиллана – үүлэн синхрончлол заавал биш.

Zorvi AAC үүрд үнэгүй.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ярилцъя!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC-д тавтай морил</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Үүнийг нээж чадсангүй.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Хавтас нээх</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Хэллэг алга байна. Байнга хэрэглэдэг өгүүлбэрүүдээ нэмээрэй — нэг дарахад хэлнэ.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Миний хэллэгүүд</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Засах горимыг санамсаргүй өөрчлөлтөөс хамгаална</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Профайлын нэр</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профайлууд</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Тэмдэг хасах</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Дахин оролдох</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Хадгалах</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Тэмдэг хайх</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Тохиргоо</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Дарж байх хугацаа</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Дуут сануулга</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Нууц горим (миний үгнээс бүү суралц)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Хэл</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Дууны өндөр</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Скан хийх хурд</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Шилжүүлэгчээр скан хийх</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Мөрүүд ээлж дараалан тодорно. Зай = дараах, Enter = сонгох. Гадны шилжүүлэгчүүд эдгээр товчлууртай адил ажиллана.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Тэмдгийн доор шошго харуулах</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Үг бүрийг шууд хэлэх</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Ярианы хурд</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Дуу хоолой</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Хуваалцах код</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Дахин харуулах</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Өгүүлбэр хэлэх</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Синхрончлол дууслаа</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>И-мэйл</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Синхрончлол амжилтгүй боллоо</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Нууц үг</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Хуулбарууд татах</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Энэ профайлыг байршуулах</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Нэвтрэх</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Гарах</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Бүртгэл үүсгэх</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 хаягаар нэвтэрсэн</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Үүлэн синхрончлол (сонголтоор)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Зураг авах</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Юу нэмэх вэ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN код буруу</translation>
    </message>
</context>
</TS>
