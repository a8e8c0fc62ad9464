<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Prieinamumas</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Pridėti frazę</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kortelė</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Aplankas</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Atkreipti dėmesį</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Atsiprašau!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Lentų mainai (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Spalva</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Užrašas</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Ištariamas tekstas</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Šiame langelyje jau yra mygtukas.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Pasirinkti simbolį</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Išvalyti sakinį</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Apibūdinimas</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Aplankas</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Svarbu</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Daiktas</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Žmonės</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Vieta</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Klausimas</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Bendravimas</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Veiksmas</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Sukurti</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Ištrinti paskutinį žodį</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentacija</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Visada nemokama</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>paremkite dabar</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Redaguoti mygtuką</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Redagavimo režimas</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Įveskite PIN kodą</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Išeiti iš redagavimo režimo</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profilis eksportuotas</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Eksportuoti profilį</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Iš galerijos</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Rodyti dideliu šriftu</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Pradžia</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Paslėpti mygtuką</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Paslėpti mygtukai išlaiko savo vietą, todėl niekas nepasislenka.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profilis importuotas</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importuoti nepavyko</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importuoti profilį</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Įveskite savo žinutę…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klaviatūra</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Šiame įrenginyje nėra balso šiai kalbai. Jį galite įdiegti sistemos nustatymuose.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Ieškoti kalbos</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Meniu rodomi anglų kalba; kortelės išverstos.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Naujas profilis</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Eksportuoti lentą (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Lenta eksportuota</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importuoti lentą (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Lenta importuota kaip naujas profilis</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Palieskite simbolius – jie ištariami ir surenkami viršuje.
2. Palieskite sakinio juostą, kad būtų ištartas visas sakinys.
3. Redagavimo režimas (spynos piktograma, PIN 6083): keiskite mygtukus, pridėkite nuotraukas, tvarkykite profilius.
4. Viskas veikia be interneto – sinchronizavimas debesyje neprivalomas.

Zorvi AAC visada bus nemokama.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Pakalbėkime!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Sveiki atvykę į Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Nepavyko atidaryti.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Atidaryti aplanką</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Frazių dar nėra. Pridėkite dažnai vartojamus sakinius — vienas palietimas juos ištars.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mano frazės</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Apsaugo redagavimo režimą nuo atsitiktinių pakeitimų</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profilio pavadinimas</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiliai</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Pašalinti simbolį</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Bandyti dar kartą</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Ieškoti simbolių</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Palietimo laikymo trukmė</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Garsinės užuominos</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (nesimokyti iš mano žodžių)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Balso aukštis</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skenavimo greitis</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skenavimas jungikliu</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Eilutės paryškinamos viena po kitos. Tarpas = kitas, Enter = pasirinkti. Išoriniai jungikliai veikia kaip šie klavišai.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Rodyti užrašus po simboliais</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Iškart ištarti kiekvieną žodį</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kalbėjimo greitis</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Balsas</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Bendrinimo kodas</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Rodyti vėl</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Ištarti sakinį</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinchronizavimas baigtas</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>El. paštas</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinchronizuoti nepavyko</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Atsisiųsti momentines kopijas</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Įkelti šį profilį</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Prisijungti</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Atsijungti</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Sukurti paskyrą</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Prisijungta kaip %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sinchronizavimas debesyje (neprivaloma)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Fotografuoti</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ką norite pridėti?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Neteisingas PIN kodas</translation>
    </message>
</context>
</TS>
