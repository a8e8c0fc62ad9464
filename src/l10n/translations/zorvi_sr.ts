<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Приступачност</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Додај фразу</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Картица</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Фасцикла</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Привуци пажњу</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Извините!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Размена табли (Open Board Format)</translation>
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
        <translation>Изговорени текст</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>У овом пољу већ постоји дугме.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Изабери симбол</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Обриши реченицу</translation>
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
        <translation>Ствар</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Људи</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Положај</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Друштвено</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Радња</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Направи</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Избриши последњу реч</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Документација</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Заувек бесплатно</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>подржите нас сада</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Уреди дугме</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Режим уређивања</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Унесите ПИН</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Изађи из режима уређивања</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профил је извезен</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Извези профил</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Из галерије</translation>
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
        <translation>Сакриј дугме</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Скривена дугмад задржавају своје место, па се ништа не помера.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профил је увезен</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Увоз није успео</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Увези профил</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Унесите поруку…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Тастатура</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Овај уређај нема глас за овај језик. Можете га инсталирати у подешавањима система.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Претражи језике</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Менији су на енглеском; картице су преведене.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Нови профил</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Извези таблу (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Табла је извезена</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Увези таблу (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Табла је увезена као нови профил</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Додирните симболе – изговарају се и скупљају на врху.
2. Додирните траку реченице да бисте изговорили целу реченицу.
3. Режим уређивања (икона катанца, ПИН 6083): мењајте дугмад, додајте фотографије, управљајте профилима.
4. Све ради без интернета – синхронизација у облаку није обавезна.

Zorvi AAC је заувек бесплатан.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Хајде да причамо!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Добро дошли у Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Ово није могло да се отвори.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Отвори фасциклу</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Још нема фраза. Додајте реченице које често користите — један додир и изговорене су.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Моје фразе</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Штити режим уређивања од случајних измена</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Назив профила</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Уклони симбол</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Покушај поново</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Претражи симболе</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Трајање додира</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Звучни сигнали</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Анонимно (не учи из мојих речи)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Висина гласа</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Брзина скенирања</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Скенирање прекидачем</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Редови се истичу један за другим. Размак = даље, Ентер = изабери. Спољни прекидачи раде као ови тастери.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Прикажи натписе испод симбола</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Одмах изговори сваку реч</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Брзина говора</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Глас</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Код за дељење</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Поново прикажи</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Изговори реченицу</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Синхронизација је завршена</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Е-пошта</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Синхронизација није успела</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Преузми копије</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Отпреми овај профил</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Пријава</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Одјава</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Направи налог</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Пријављени сте као %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Синхронизација у облаку (необавезно)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Сликај</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Шта желите да додате?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Погрешан ПИН</translation>
    </message>
</context>
</TS>
