<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Специальные возможности</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Добавить фразу</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Карточка</translation>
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
        <translation>Привлечь внимание</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Извините!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Обмен досками (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Подпись</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Произносимый текст</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>В этой ячейке уже есть кнопка.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Выбрать символ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Очистить предложение</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Категория</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Важное</translation>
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
        <translation>Место</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Общение</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Удалить последнее слово</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Бесплатно навсегда</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>поддержите нас</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Изменить кнопку</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Режим редактирования</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Введите PIN-код</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Выйти из режима редактирования</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профиль экспортирован</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Экспортировать профиль</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Из галереи</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Показать крупно</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Скрыть кнопку</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Скрытые кнопки сохраняют своё место, поэтому ничего не сдвигается.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профиль импортирован</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Не удалось импортировать</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Импортировать профиль</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Введите сообщение…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>На этом устройстве нет голоса для этого языка. Его можно установить в настройках системы.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Поиск языка</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Меню отображается на английском; карточки переведены.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Новый профиль</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Экспортировать доску (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Доска экспортирована</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Импортировать доску (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Доска импортирована как новый профиль</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Нажимайте на символы – они произносятся и собираются вверху.
2. Нажмите на строку предложения, чтобы произнести всё предложение.
3. Режим редактирования (значок замка, PIN-код 6083): меняйте кнопки, добавляйте фото, управляйте профилями.
4. Всё работает без интернета – облачная синхронизация необязательна.

Zorvi AAC бесплатен навсегда.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Давайте поговорим!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Добро пожаловать в Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Не удалось открыть.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Фраз пока нет. Добавьте предложения, которые часто используете, — одно касание, и они прозвучат.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Мои фразы</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Защищает режим редактирования от случайных изменений</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Имя профиля</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Убрать символ</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Поиск символов</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Время удержания касания</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Звуковые подсказки</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Инкогнито (не учиться на моих словах)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Высота голоса</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Скорость сканирования</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Сканирование с переключателем</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Строки подсвечиваются по очереди. Пробел = далее, Enter = выбрать. Внешние переключатели работают как эти клавиши.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Показывать подписи под символами</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Произносить каждое слово сразу</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Скорость речи</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Код для обмена</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Показать снова</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Произнести предложение</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Синхронизация завершена</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Ошибка синхронизации</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Скачать копии</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Отправить этот профиль</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Создать аккаунт</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Вы вошли как %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Облачная синхронизация (необязательно)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Сделать фото</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Что вы хотите добавить?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Неверный PIN-код</translation>
    </message>
</context>
</TS>
