<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Пристапност</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Додај фраза</translation>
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
        <translation>Привлечи внимание</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Извинете!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Размена на табли (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Боја</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Натпис</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Изговорен текст</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Во ова поле веќе има копче.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Избери симбол</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Исчисти реченица</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Категорија</translation>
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
        <translation>Луѓе</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Положба</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Прашање</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Социјално</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Дејство</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Создај</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Избриши го последниот збор</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Документација</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Засекогаш бесплатно</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>поддржете нѐ сега</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Уреди копче</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Режим за уредување</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Внесете ПИН</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Излези од режимот за уредување</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профилот е извезен</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Извези профил</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Од галеријата</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Прикажи крупно</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Почетна</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Скриј копче</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Скриените копчиња го задржуваат своето место, па ништо не се поместува.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профилот е увезен</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Увозот не успеа</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Увези профил</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Напишете порака…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Тастатура</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Овој уред нема глас за овој јазик. Можете да инсталирате глас во системските поставки.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Пребарај јазик</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Менијата се на англиски; картичките се преведени.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Нов профил</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Извези табла (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Таблата е извезена</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Увези табла (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Таблата е увезена како нов профил</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Во ред</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Допрете ги симболите – се изговараат и се собираат горе.
2. Допрете ја лентата со реченицата за да ја изговорите целата реченица.
3. Режим за уредување (икона на катанец, ПИН 6083): менувајте копчиња, додавајте фотографии, управувајте со профили.
4. Сѐ работи без интернет – синхронизацијата во облак не е задолжителна.

Zorvi AAC е засекогаш бесплатен.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ајде да зборуваме!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Добредојдовте во Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Ова не можеше да се отвори.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Отвори папка</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Сѐ уште нема фрази. Додајте реченици што често ги користите — еден допир и се изговорени.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Мои фрази</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Го штити режимот за уредување од случајни промени</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Име на профилот</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Отстрани симбол</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Обиди се повторно</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Зачувај</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Пребарај симболи</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Поставки</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Време на задржување на допирот</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Звучни сигнали</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Инкогнито (не учи од моите зборови)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Јазик</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Висина на гласот</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Брзина на скенирање</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Скенирање со прекинувач</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Редовите се истакнуваат еден по друг. Празно место = следно, Ентер = избери. Надворешните прекинувачи работат како овие копчиња.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Прикажи натписи под симболите</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Изговори го секој збор веднаш</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Брзина на говорот</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Глас</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Код за споделување</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Прикажи повторно</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Изговори реченица</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Синхронизацијата е завршена</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Е-пошта</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Синхронизацијата не успеа</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Преземи копии</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Прикачи го овој профил</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Најави се</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Одјави се</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Создај сметка</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Најавени сте како %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Синхронизација во облак (незадолжително)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Фотографирај</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Што сакате да додадете?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Погрешен ПИН</translation>
    </message>
</context>
</TS>
