<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tg" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Дастрасӣ</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Илова кардан</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Илова кардани ибора</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Корт</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Ҷузвдон</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Ҷалби диққат</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Бубахшед!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Мубодилаи тахтаҳо (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Ранг</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Ном</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Матни гуфташаванда</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Бекор кардан</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Дар ин хона аллакай тугма ҳаст.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Интихоби рамз</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Тоза кардани ҷумла</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Тавсиф</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Ҷузвдон</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Муҳим</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Чиз</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Одамон</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Ҷойгиршавӣ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Савол</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Муошират</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Амал</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Эҷод кардан</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Нест кардан</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Нест кардани калимаи охирин</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Дастур</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Ҳамеша ройгон</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ҳозир дастгирӣ кунед</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Таҳрири тугма</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Реҷаи таҳрир</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN-ро ворид кунед</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Баромадан аз реҷаи таҳрир</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профил содир шуд</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Содироти профил</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Аз галерея</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Калон нишон додан</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Саҳифаи асосӣ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Пинҳон кардани тугма</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Тугмаҳои пинҳоншуда ҷои худро нигоҳ медоранд, бинобар ин ҳеҷ чиз ҷой иваз намекунад.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профил ворид шуд</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Ворид кардан муяссар нашуд</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Воридоти профил</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Паёми худро нависед…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Дар ин дастгоҳ барои ин забон овоз нест. Шумо метавонед онро дар танзимоти система насб кунед.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Ҷустуҷӯи забон</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Менюҳо бо забони англисӣ нишон дода мешаванд; кортҳо тарҷума шудаанд.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Профили нав</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Содироти тахта (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Тахта содир шуд</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Воридоти тахта (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Тахта ҳамчун профили нав ворид шуд</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Хуб</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Рамзҳоро пахш кунед – онҳо бо овоз гуфта мешаванд ва дар боло ҷамъ мешаванд.
2. Барои гуфтани тамоми ҷумла сатри ҷумларо пахш кунед.
3. Реҷаи таҳрир (нишонаи қулф, PIN 6083): тугмаҳоро иваз кунед, акс илова кунед, профилҳоро идора кунед.
4. Ҳама чиз бе интернет кор мекунад – ҳамоҳангсозӣ бо абр ихтиёрӣ аст.

Zorvi AAC ҳамеша ройгон аст.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Биёед гап занем!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Ба Zorvi AAC хуш омадед</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Инро кушодан муяссар нашуд.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Кушодани ҷузвдон</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ҳоло ибора нест. Ҷумлаҳоеро, ки зуд-зуд истифода мебаред, илова кунед — як пахш онҳоро мегӯяд.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Ибораҳои ман</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Реҷаи таҳрирро аз тағйироти тасодуфӣ ҳифз мекунад</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Номи профил</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профилҳо</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Хориҷ кардани рамз</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Аз нав кӯшиш кунед</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Нигоҳ доштан</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Ҷустуҷӯи рамзҳо</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Танзимот</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Вақти нигоҳ доштани ламс</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ишораҳои садоӣ</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Инкогнито (аз калимаҳоям наомӯзад)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Забон</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Баландии овоз</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Суръати сканкунӣ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Сканкунӣ бо калид</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Сатрҳо яке пас аз дигаре равшан мешаванд. Фосила = навбатӣ, Enter = интихоб. Калидҳои берунӣ мисли ҳамин тугмаҳо кор мекунанд.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Нишон додани номҳо зери рамзҳо</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Ҳар калимаро фавран гуфтан</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Суръати гуфтор</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Овоз</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Коди мубодила</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Боз нишон додан</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Гуфтани ҷумла</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Ҳамоҳангсозӣ анҷом ёфт</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Почтаи электронӣ</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Ҳамоҳангсозӣ муяссар нашуд</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Парол</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Боргирии нусхаҳо</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Бор кардани ин профил</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Ворид шудан</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Баромадан</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Сохтани ҳисоб</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Шумо ҳамчун %1 ворид шудед</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Ҳамоҳангсозӣ бо абр (ихтиёрӣ)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Аксбардорӣ</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Чӣ илова кардан мехоҳед?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN нодуруст</translation>
    </message>
</context>
</TS>
