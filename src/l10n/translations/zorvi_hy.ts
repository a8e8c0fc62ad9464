<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hy" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Մատչելիություն</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ավելացնել</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ավելացնել արտահայտություն</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Քարտ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Թղթապանակ</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Գրավել ուշադրությունը</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Ներեցե՛ք։</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Տախտակների փոխանակում (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Գույն</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Պիտակ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Արտասանվող տեքստ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Այս վանդակում արդեն կոճակ կա։</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Ընտրել պատկերանշան</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Մաքրել նախադասությունը</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Նկարագրություն</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Թղթապանակ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Կարևոր</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Առարկա</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Մարդիկ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Դիրք</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Հարց</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Սոցիալական</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Գործողություն</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Ստեղծել</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Ջնջել</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Ջնջել վերջին բառը</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Ուղեցույց</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Ընդմիշտ անվճար</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>աջակցեք հիմա</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Խմբագրել կոճակը</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Խմբագրման ռեժիմ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Մուտքագրեք PIN-ը</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Դուրս գալ խմբագրման ռեժիմից</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Պրոֆիլն արտահանվեց</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Արտահանել պրոֆիլը</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Պատկերասրահից</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Ցույց տալ խոշոր</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Գլխավոր</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Թաքցնել կոճակը</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Թաքցված կոճակները պահում են իրենց տեղը, այնպես որ ոչինչ չի տեղաշարժվում։</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Պրոֆիլը ներմուծվեց</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Ներմուծումը ձախողվեց</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Ներմուծել պրոֆիլ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Մուտքագրեք ձեր հաղորդագրությունը…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Ստեղնաշար</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Այս սարքը այս լեզվի համար ձայն չունի։ Կարող եք այն տեղադրել համակարգի կարգավորումներում։</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Որոնել լեզու</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Ընտրացանկերը ցուցադրվում են անգլերենով, իսկ քարտերը թարգմանված են։</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Նոր պրոֆիլ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Արտահանել տախտակը (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Տախտակն արտահանվեց</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Ներմուծել տախտակ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Տախտակը ներմուծվեց որպես նոր պրոֆիլ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Հպեք պատկերանշաններին – դրանք արտասանվում են և հավաքվում վերևում։
2. Հպեք նախադասության տողին՝ ամբողջ նախադասությունն արտասանելու համար։
3. Խմբագրման ռեժիմ (կողպեքի պատկերակ, PIN 6083)․ փոխեք կոճակները, ավելացրեք լուսանկարներ, կառավարեք պրոֆիլները։
4. Ամեն ինչ աշխատում է առանց ինտերնետի – ամպային համաժամեցումը կամընտիր է։

Zorvi AAC-ն ընդմիշտ անվճար է։</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Եկե՛ք խոսենք։</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Բարի գալուստ Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Չհաջողվեց բացել։</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Բացել թղթապանակը</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Արտահայտություններ դեռ չկան։ Ավելացրեք հաճախ օգտագործվող նախադասություններ — մեկ հպումով դրանք կարտասանվեն։</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Իմ արտահայտությունները</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Պաշտպանում է խմբագրման ռեժիմը պատահական փոփոխություններից</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Պրոֆիլի անուն</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Պրոֆիլներ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Հեռացնել պատկերանշանը</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Կրկին փորձել</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Պահպանել</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Որոնել պատկերանշաններ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Կարգավորումներ</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Հպումը պահելու տևողություն</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ձայնային ազդանշաններ</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Ինկոգնիտո (մի՛ սովորիր իմ բառերից)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Լեզու</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ձայնի բարձրություն</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Սկանավորման արագություն</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Սկանավորում անջատիչով</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Տողերը ընդգծվում են մեկը մյուսի հետևից։ Space = հաջորդը, Enter = ընտրել։ Արտաքին անջատիչները գործում են այս ստեղների պես։</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Ցույց տալ պիտակները պատկերանշանների տակ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Արտասանել յուրաքանչյուր բառ անմիջապես</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Խոսքի արագություն</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ձայն</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Կիսվելու կոդ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Կրկին ցույց տալ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Արտասանել նախադասությունը</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Համաժամեցումն ավարտվեց</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Էլ. փոստ</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Համաժամեցումը ձախողվեց</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Գաղտնաբառ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Ներբեռնել պատճենները</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Վերբեռնել այս պրոֆիլը</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Մուտք գործել</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Դուրս գալ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Ստեղծել հաշիվ</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Մուտք եք գործել որպես %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Ամպային համաժամեցում (կամընտիր)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Լուսանկարել</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ի՞նչ եք ուզում ավելացնել</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Սխալ PIN</translation>
    </message>
</context>
</TS>
