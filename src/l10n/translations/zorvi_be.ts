<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="be" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Спецыяльныя магчымасці</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Дадаць</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Дадаць фразу</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Картка</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Прыцягнуць увагу</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Прабачце!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Абмен дошкамі (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Колер</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Подпіс</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Тэкст для вымаўлення</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасаваць</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>У гэтай ячэйцы ўжо ёсць кнопка.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Выбраць сімвал</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Ачысціць сказ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Апісанне</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Катэгорыя</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Важнае</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Прадмет</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Людзі</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Месца</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Пытанне</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Зносіны</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Дзеянне</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Стварыць</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Выдаліць</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Выдаліць апошняе слова</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Дакументацыя</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Бясплатна назаўсёды</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>падтрымайце нас</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Змяніць кнопку</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Рэжым рэдагавання</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Увядзіце PIN-код</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Выйсці з рэжыму рэдагавання</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профіль экспартаваны</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Экспартаваць профіль</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>З галерэі</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Паказаць буйна</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Галоўная</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Схаваць кнопку</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Схаваныя кнопкі захоўваюць сваё месца, таму нічога не зрушваецца.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профіль імпартаваны</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Не ўдалося імпартаваць</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Імпартаваць профіль</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Увядзіце паведамленне…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Клавіятура</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>На гэтай прыладзе няма голасу для гэтай мовы. Яго можна ўсталяваць у наладах сістэмы.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Пошук мовы</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Меню паказваецца па-англійску; карткі перакладзены.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Новы профіль</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Экспартаваць дошку (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Дошка экспартавана</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Імпартаваць дошку (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Дошка імпартавана як новы профіль</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Добра</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Націскайце на сімвалы – яны вымаўляюцца і збіраюцца ўверсе.
2. Націсніце на радок сказа, каб вымавіць увесь сказ.
3. Рэжым рэдагавання (значок замка, PIN-код 6083): мяняйце кнопкі, дадавайце фота, кіруйце профілямі.
4. Усё працуе без інтэрнэту – воблачная сінхранізацыя неабавязковая.

Zorvi AAC бясплатны назаўсёды.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Давайце пагаворым!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Вітаем у Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Не ўдалося гэта адкрыць.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Адкрыць папку</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Фраз пакуль няма. Дадайце сказы, якімі часта карыстаецеся, — адзін дотык, і яны прагучаць.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Мае фразы</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Абараняе рэжым рэдагавання ад выпадковых змен</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Назва профілю</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профілі</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Прыбраць сімвал</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Паўтарыць спробу</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Захаваць</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Пошук сімвалаў</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Налады</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Час утрымання дотыку</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Гукавыя падказкі</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Інкогніта (не вучыцца на маіх словах)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Вышыня голасу</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Хуткасць сканавання</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Сканаванне пераключальнікам</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Радкі падсвечваюцца па чарзе. Прабел = далей, Enter = выбраць. Знешнія пераключальнікі працуюць як гэтыя клавішы.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Паказваць подпісы пад сімваламі</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Вымаўляць кожнае слова адразу</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Хуткасць маўлення</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Голас</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Код для абмену</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Паказаць зноў</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Вымавіць сказ</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Сінхранізацыя завершана</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Эл. пошта</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Памылка сінхранізацыі</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Спампаваць копіі</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Адправіць гэты профіль</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Увайсці</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Выйсці</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Стварыць уліковы запіс</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Вы ўвайшлі як %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Воблачная сінхранізацыя (неабавязкова)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Зрабіць фота</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Што вы хочаце дадаць?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Няправільны PIN-код</translation>
    </message>
</context>
</TS>
