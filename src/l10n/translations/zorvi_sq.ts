<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Qasshmëria</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Shto</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Shto frazë</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kartë</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Dosje</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Tërhiq vëmendjen</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Më falni!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Shkëmbim tabelash (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Ngjyra</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etiketa</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Teksti i folur</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Kjo qelizë ka tashmë një buton.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Zgjidh simbolin</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Pastro fjalinë</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Përshkrim</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Dosje</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>E rëndësishme</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Send</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Njerëz</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Pozicion</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pyetje</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Shoqërore</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Veprim</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Krijo</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Fshi fjalën e fundit</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentacioni</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Falas përgjithmonë</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>mbështet tani</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Ndrysho butonin</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Modaliteti i redaktimit</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Fut PIN-in</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Dil nga modaliteti i redaktimit</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profili u eksportua</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Eksporto profilin</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Nga galeria</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Shfaq të madh</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Kreu</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Fshih butonin</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Butonat e fshehur e ruajnë vendin e tyre, që të mos lëvizë asgjë.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profili u importua</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importimi dështoi</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importo profilin</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Shkruaj mesazhin tënd…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Kjo pajisje nuk ka zë për këtë gjuhë. Mund ta instalosh një te cilësimet e sistemit.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Kërko gjuhën</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menytë shfaqen në anglisht; kartat janë të përkthyera.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil i ri</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Eksporto tabelën (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tabela u eksportua</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importo tabelën (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tabela u importua si profil i ri</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Në rregull</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Prek simbolet – ato thuhen me zë dhe mblidhen lart.
2. Prek shiritin e fjalisë për të thënë të gjithë fjalinë.
3. Modaliteti i redaktimit (ikona e kyçit, PIN 6083): ndrysho butonat, shto foto, menaxho profilet.
4. Gjithçka punon pa internet – sinkronizimi në re është opsional.

Zorvi AAC është falas përgjithmonë.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Le të flasim!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Mirë se vini në Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Kjo nuk mund të hapej.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Hap dosjen</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ende nuk ka fraza. Shto fjali që i përdor shpesh — një prekje i thotë ato.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Frazat e mia</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Mbron modalitetin e redaktimit nga ndryshimet aksidentale</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Emri i profilit</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profilet</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Hiq simbolin</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Provo përsëri</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Kërko simbole</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Koha e mbajtjes së prekjes</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Sinjale zanore</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (mos mëso nga fjalët e mia)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Gjuha</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Lartësia e zërit</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Shpejtësia e skanimit</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skanimi me çelës</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rreshtat theksohen njëri pas tjetrit. Hapësirë = tjetri, Enter = zgjidh. Çelësat e jashtëm veprojnë si këta tastë.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Shfaq etiketat nën simbole</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Thuaj çdo fjalë menjëherë</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Shpejtësia e të folurit</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Zëri</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kodi i ndarjes</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Shfaq përsëri</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Thuaj fjalinë</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinkronizimi përfundoi</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email-i</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinkronizimi dështoi</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Shkarko kopjet e ruajtura</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Ngarko këtë profil</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Identifikohu</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Dil</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Krijo llogari</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Identifikuar si %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sinkronizimi në re (opsional)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Bëj foto</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Çfarë dëshiron të shtosh?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN i gabuar</translation>
    </message>
</context>
</TS>
