<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Арнайы мүмкіндіктер</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Қосу</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Фраза қосу</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Карточка</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Қалта</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Назар аудару</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Кешіріңіз!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Тақта алмасу (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Түс</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Атау</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Айтылатын мәтін</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Бас тарту</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Бұл ұяшықта түйме бар.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Символ таңдау</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Сөйлемді тазалау</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Сипаттама</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Қалта</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Маңызды</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Зат</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Адамдар</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Орын</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Сұрақ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Қарым-қатынас</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Әрекет</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Жасау</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Жою</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Соңғы сөзді жою</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Құжаттама</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Әрқашан тегін</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>қазір қолдаңыз</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Түймені өңдеу</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Өңдеу режимі</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN кодты енгізіңіз</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Өңдеу режимінен шығу</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профиль экспортталды</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Профильді экспорттау</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Галереядан</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Үлкен көрсету</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Басты бет</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Түймені жасыру</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Жасырын түймелер өз орнын сақтайды, сондықтан ештеңе жылжымайды.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профиль импортталды</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Импорттау сәтсіз аяқталды</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Профильді импорттау</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Хабарыңызды жазыңыз…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Пернетақта</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Бұл құрылғыда осы тілге арналған дауыс жоқ. Оны жүйе параметрлерінде орнатуға болады.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Тілді іздеу</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Мәзірлер ағылшын тілінде көрсетіледі; карточкалар аударылған.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Жаңа профиль</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Тақтаны экспорттау (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Тақта экспортталды</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Тақтаны импорттау (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Тақта жаңа профиль ретінде импортталды</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Жарайды</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Символдарды түртіңіз – олар дауыстап айтылады және жоғарыда жиналады.
2. Бүкіл сөйлемді айту үшін сөйлем жолағын түртіңіз.
3. Өңдеу режимі (құлып белгішесі, PIN 6083): түймелерді өзгертіңіз, фото қосыңыз, профильдерді басқарыңыз.
4. Бәрі интернетсіз жұмыс істейді – бұлтпен синхрондау міндетті емес.

Zorvi AAC әрқашан тегін.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Сөйлесейік!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC қолданбасына қош келдіңіз</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Мұны ашу мүмкін болмады.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Қалтаны ашу</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Әзірге фразалар жоқ. Жиі қолданатын сөйлемдеріңізді қосыңыз — бір түрткенде олар айтылады.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Менің фразаларым</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Өңдеу режимін кездейсоқ өзгерістерден қорғайды</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Профиль атауы</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профильдер</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Символды алып тастау</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Қайталап көру</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сақтау</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Символдарды іздеу</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Параметрлер</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Басып ұстау уақыты</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Дыбыстық белгілер</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Инкогнито (сөздерімнен үйренбеу)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Тіл</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Дауыс биіктігі</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Сканерлеу жылдамдығы</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Қосқышпен сканерлеу</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Жолдар бірінен соң бірі ерекшеленеді. Бос орын = келесі, Enter = таңдау. Сыртқы қосқыштар осы пернелер сияқты жұмыс істейді.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Символдардың астында атауларды көрсету</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Әр сөзді бірден айту</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Сөйлеу жылдамдығы</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Дауыс</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Бөлісу коды</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Қайта көрсету</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Сөйлемді айту</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Синхрондау аяқталды</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Электрондық пошта</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Синхрондау сәтсіз аяқталды</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Құпиясөз</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Көшірмелерді жүктеп алу</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Осы профильді жүктеп салу</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Кіру</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Шығу</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Тіркелгі жасау</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 ретінде кірдіңіз</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Бұлтпен синхрондау (міндетті емес)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Суретке түсіру</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Не қосқыңыз келеді?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN код қате</translation>
    </message>
</context>
</TS>
