<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Достъпност</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Добавяне</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Добавяне на фраза</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Картичка</translation>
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
        <translation>Привличане на внимание</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Извинете!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Обмен на табла (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Цвят</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Надпис</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Изговарян текст</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>В тази клетка вече има бутон.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Избор на символ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Изчистване на изречението</translation>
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
        <translation>Важно</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Предмет</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Хора</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Въпрос</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Общуване</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Създаване</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Изтриване на последната дума</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Безплатно завинаги</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>подкрепете ни сега</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Редактиране на бутона</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Режим на редактиране</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Въведете ПИН</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Изход от режима на редактиране</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профилът е експортиран</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Експортиране на профила</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>От галерията</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Покажи с едри букви</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Начало</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Скриване на бутона</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Скритите бутони запазват мястото си, така че нищо не се размества.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профилът е импортиран</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Импортирането не бе успешно</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Импортиране на профил</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Напишете съобщение…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Това устройство няма глас за този език. Можете да инсталирате такъв от системните настройки.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Търсене на език</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Менютата са на английски; картичките са преведени.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Нов профил</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Експортиране на табло (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Таблото е експортирано</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Импортиране на табло (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Таблото е импортирано като нов профил</translation>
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
        <translation>1. Докосвайте символите – те се изговарят и се събират горе.
2. Докоснете лентата с изречението, за да изговорите цялото изречение.
3. Режим на редактиране (икона с катинар, ПИН 6083): променяйте бутони, добавяйте снимки, управлявайте профили.
4. Всичко работи без интернет – синхронизирането в облака не е задължително.

Zorvi AAC е безплатен завинаги.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Хайде да говорим!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Добре дошли в Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Това не можа да се отвори.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Отваряне на папката</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Все още няма фрази. Добавете изречения, които използвате често — едно докосване и те се изговарят.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Моите фрази</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Пази режима на редактиране от случайни промени</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Име на профила</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Премахване на символа</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Опитай отново</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Запазване</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Търсене на символи</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Време за задържане на допира</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Звукови подсказки</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Инкогнито (без учене от думите ми)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Височина на гласа</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Скорост на сканиране</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Сканиране с превключвател</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Редовете се осветяват един след друг. Интервал = напред, Enter = избор. Външните превключватели действат като тези клавиши.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Показване на надписи под символите</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Изговаряне на всяка дума веднага</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Скорост на говора</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Глас</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Код за споделяне</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Показване отново</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Изговори изречението</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Синхронизирането завърши</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Имейл</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Синхронизирането не бе успешно</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Изтегляне на копия</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Качване на този профил</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Вход</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Изход</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Създаване на акаунт</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Влезли сте като %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Синхронизиране в облака (по избор)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Заснемане на снимка</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Какво искате да добавите?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Грешен ПИН</translation>
    </message>
</context>
</TS>
