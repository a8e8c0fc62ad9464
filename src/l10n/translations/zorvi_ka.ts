<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>მისაწვდომობა</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>დამატება</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ფრაზის დამატება</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ბარათი</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>საქაღალდე</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ყურადღების მიქცევა</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>უკაცრავად!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>დაფების გაცვლა (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ფერი</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>წარწერა</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>წარმოსათქმელი ტექსტი</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>ამ უჯრაში უკვე არის ღილაკი.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>სიმბოლოს არჩევა</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>წინადადების გასუფთავება</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>აღწერა</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>საქაღალდე</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>მნიშვნელოვანი</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>საგანი</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ადამიანები</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>მდებარეობა</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>კითხვა</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>სოციალური</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>მოქმედება</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>შექმნა</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>წაშლა</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ბოლო სიტყვის წაშლა</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>დოკუმენტაცია</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>სამუდამოდ უფასო</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>მხარი დაგვიჭირეთ ახლავე</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ღილაკის რედაქტირება</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>რედაქტირების რეჟიმი</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>შეიყვანეთ PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>რედაქტირების რეჟიმიდან გასვლა</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>პროფილი ექსპორტირებულია</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>პროფილის ექსპორტი</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>გალერეიდან</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>დიდად ჩვენება</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>მთავარი</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ღილაკის დამალვა</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>დამალული ღილაკები ადგილს ინარჩუნებენ, ამიტომ არაფერი გადაადგილდება.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>პროფილი იმპორტირებულია</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>იმპორტი ვერ მოხერხდა</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>პროფილის იმპორტი</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>აკრიფეთ შეტყობინება…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>კლავიატურა</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ამ მოწყობილობას ამ ენისთვის ხმა არ აქვს. შეგიძლიათ დააინსტალიროთ სისტემის პარამეტრებში.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ენის ძიება</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>მენიუები ინგლისურად ჩანს; ბარათები ნათარგმნია.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ახალი პროფილი</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>დაფის ექსპორტი (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>დაფა ექსპორტირებულია</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>დაფის იმპორტი (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>დაფა იმპორტირებულია ახალ პროფილად</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>კარგი</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. შეეხეთ სიმბოლოებს – ისინი წარმოითქმება და ზემოთ გროვდება.
2. შეეხეთ წინადადების ზოლს, რომ მთელი წინადადება წარმოითქვას.
3. რედაქტირების რეჟიმი (ბოქლომის ხატულა, PIN 6083): შეცვალეთ ღილაკები, დაამატეთ ფოტოები, მართეთ პროფილები.
4. ყველაფერი ინტერნეტის გარეშე მუშაობს – ღრუბლოვანი სინქრონიზაცია არასავალდებულოა.

Zorvi AAC სამუდამოდ უფასოა.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>ვისაუბროთ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>კეთილი იყოს თქვენი მობრძანება Zorvi AAC-ში</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>ვერ გაიხსნა.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>საქაღალდის გახსნა</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ფრაზები ჯერ არ არის. დაამატეთ ხშირად გამოყენებული წინადადებები — ერთი შეხებით წარმოითქმება.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ჩემი ფრაზები</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>იცავს რედაქტირების რეჟიმს შემთხვევითი ცვლილებებისგან</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>პროფილის სახელი</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>პროფილები</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>სიმბოლოს წაშლა</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ხელახლა ცდა</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>შენახვა</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>სიმბოლოების ძიება</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>პარამეტრები</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>შეხების დაყოვნების დრო</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ხმოვანი მინიშნებები</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ინკოგნიტო (ნუ ისწავლი ჩემი სიტყვებიდან)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ენა</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ხმის სიმაღლე</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>სკანირების სიჩქარე</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>გადამრთველით სკანირება</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>რიგები ერთმანეთის მიყოლებით ინიშნება. Space = შემდეგი, Enter = არჩევა. გარე გადამრთველები ამ კლავიშების როლს ასრულებს.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>წარწერების ჩვენება სიმბოლოების ქვეშ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ყოველი სიტყვის მაშინვე წარმოთქმა</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>მეტყველების სიჩქარე</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ხმა</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>გაზიარების კოდი</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ხელახლა ჩვენება</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>წინადადების წარმოთქმა</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>სინქრონიზაცია დასრულდა</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ელფოსტა</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>სინქრონიზაცია ვერ მოხერხდა</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>პაროლი</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ასლების ჩამოტვირთვა</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ამ პროფილის ატვირთვა</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>შესვლა</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>გასვლა</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ანგარიშის შექმნა</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>შესული ხართ როგორც %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ღრუბლოვანი სინქრონიზაცია (არასავალდებულო)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>ფოტოს გადაღება</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>რისი დამატება გსურთ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>არასწორი PIN</translation>
    </message>
</context>
</TS>
