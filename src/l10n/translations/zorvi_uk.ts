<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Спеціальні можливості</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Додати фразу</translation>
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
        <translation>Привернути увагу</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Перепрошую!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Обмін дошками (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Підпис</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Текст для вимовлення</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>У цій клітинці вже є кнопка.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Вибрати символ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Очистити речення</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Категорія</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Важливе</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Предмет</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Люди</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Місце</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Спілкування</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Видалити останнє слово</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Документація</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Безкоштовно назавжди</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>підтримайте нас</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Змінити кнопку</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Режим редагування</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Введіть PIN-код</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Вийти з режиму редагування</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профіль експортовано</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Експортувати профіль</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>З галереї</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Показати великим</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Сховати кнопку</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Приховані кнопки зберігають своє місце, тож нічого не зсувається.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профіль імпортовано</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Не вдалося імпортувати</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Імпортувати профіль</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Введіть повідомлення…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Клавіатура</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>На цьому пристрої немає голосу для цієї мови. Його можна встановити в налаштуваннях системи.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Пошук мови</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Меню відображається англійською; картки перекладено.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Новий профіль</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Експортувати дошку (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Дошку експортовано</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Імпортувати дошку (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Дошку імпортовано як новий профіль</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Торкайтеся символів – вони вимовляються й збираються вгорі.
2. Торкніться рядка речення, щоб вимовити все речення.
3. Режим редагування (значок замка, PIN-код 6083): змінюйте кнопки, додавайте фото, керуйте профілями.
4. Усе працює без інтернету – хмарна синхронізація необов’язкова.

Zorvi AAC безкоштовний назавжди.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Почнімо розмову!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Вітаємо в Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Не вдалося відкрити.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Відкрити папку</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Фраз ще немає. Додайте речення, якими часто користуєтеся, — один дотик, і вони прозвучать.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Мої фрази</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Захищає режим редагування від випадкових змін</translation>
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
        <translation>Прибрати символ</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Пошук символів</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Час утримання дотику</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Звукові підказки</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Інкогніто (не вчитися з моїх слів)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Висота голосу</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Швидкість сканування</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Сканування перемикачем</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Рядки підсвічуються по черзі. Пробіл = далі, Enter = вибрати. Зовнішні перемикачі працюють як ці клавіші.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Показувати підписи під символами</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Вимовляти кожне слово одразу</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Швидкість мовлення</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Код для поширення</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Показати знову</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Вимовити речення</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Синхронізацію завершено</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Ел. пошта</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Помилка синхронізації</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Завантажити копії</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Надіслати цей профіль</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Увійти</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Вийти</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Створити обліковий запис</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Ви ввійшли як %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Хмарна синхронізація (необов’язково)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Зробити фото</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Що ви хочете додати?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Неправильний PIN-код</translation>
    </message>
</context>
</TS>
