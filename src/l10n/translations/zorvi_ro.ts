<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accesibilitate</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Adăugați</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Adăugați o frază</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Cartonaș</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Atrageți atenția</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Scuzați-mă!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Schimb de planșe (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Text rostit</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Această celulă are deja un buton.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Alegeți simbolul</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Ștergeți propoziția</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Categorie</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Lucru</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Persoane</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Poziție</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Acțiune</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Creați</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Ștergeți</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Ștergeți ultimul cuvânt</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentație</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratuit pentru totdeauna</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>susțineți-ne acum</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Editați butonul</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mod de editare</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Introduceți PIN-ul</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Ieșiți din modul de editare</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil exportat</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exportați profilul</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Din galerie</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Afișare mare</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ascundeți butonul</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Butoanele ascunse își păstrează locul, așa că nimic nu se mută.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil importat</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importul a eșuat</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importați un profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Scrieți mesajul…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tastatură</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Acest dispozitiv nu are nicio voce pentru această limbă. Puteți instala una din setările sistemului.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Căutați limba</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Meniurile apar în engleză; cartonașele sunt traduse.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil nou</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exportați planșa (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Planșă exportată</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importați o planșă (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Planșă importată ca profil nou</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Atingeți simbolurile – sunt rostite și adunate sus.
2. Atingeți bara propoziției pentru a rosti toată propoziția.
3. Mod de editare (pictograma lacăt, PIN 6083): schimbați butoane, adăugați fotografii, gestionați profiluri.
4. Totul funcționează offline – sincronizarea în cloud este opțională.

Zorvi AAC este gratuit pentru totdeauna.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Hai să vorbim!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Bun venit în Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Nu s-a putut deschide.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Deschideți dosarul</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Încă nu există fraze. Adăugați frazele pe care le folosiți des — o singură atingere le rostește.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Frazele mele</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Protejează modul de editare de modificări accidentale</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Numele profilului</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiluri</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Eliminați simbolul</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Încearcă din nou</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salvați</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Căutați simboluri</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Durata atingerii</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Indicii sonore</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (fără învățare din cuvintele mele)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tonalitate</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Viteza de scanare</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Scanare cu comutator</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rândurile sunt evidențiate unul după altul. Spațiu = următorul, Enter = selectare. Comutatoarele externe funcționează ca aceste taste.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Afișare etichete sub simboluri</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Rostire imediată a fiecărui cuvânt</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Viteza vorbirii</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Cod de partajare</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Afișați din nou</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Rostiți propoziția</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sincronizare finalizată</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sincronizarea a eșuat</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Descărcați copiile</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Încărcați acest profil</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Conectați-vă</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Deconectați-vă</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Creați un cont</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Conectat ca %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sincronizare în cloud (opțională)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Faceți o fotografie</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ce doriți să adăugați?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN greșit</translation>
    </message>
</context>
</TS>
