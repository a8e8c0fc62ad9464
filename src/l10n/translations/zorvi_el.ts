<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Προσβασιμότητα</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Προσθήκη φράσης</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Κάρτα</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Κάλεσμα προσοχής</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Συγγνώμη!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Ανταλλαγή πινάκων (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Κείμενο εκφώνησης</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Αυτό το κελί έχει ήδη κουμπί.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Επιλογή συμβόλου</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Καθαρισμός πρότασης</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Σημαντικό</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Πράγμα</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Άνθρωποι</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Κοινωνικά</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Δημιουργία</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Διαγραφή τελευταίας λέξης</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Τεκμηρίωση</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Δωρεάν για πάντα</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>στηρίξτε μας τώρα</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Επεξεργασία κουμπιού</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Λειτουργία επεξεργασίας</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Εισαγωγή PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Έξοδος από την επεξεργασία</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Το προφίλ εξήχθη</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Εξαγωγή προφίλ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Από τη συλλογή</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Μεγάλη προβολή</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Απόκρυψη κουμπιού</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Τα κρυφά κουμπιά κρατούν τη θέση τους, ώστε να μη μετακινείται τίποτα.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Το προφίλ εισήχθη</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Η εισαγωγή απέτυχε</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Εισαγωγή προφίλ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Γράψτε το μήνυμά σας…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Πληκτρολόγιο</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Αυτή η συσκευή δεν έχει φωνή για αυτή τη γλώσσα. Μπορείτε να εγκαταστήσετε μία στις ρυθμίσεις συστήματος.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Αναζήτηση γλώσσας</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Τα μενού εμφανίζονται στα αγγλικά· οι κάρτες είναι μεταφρασμένες.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Νέο προφίλ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Εξαγωγή πίνακα (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Ο πίνακας εξήχθη</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Εισαγωγή πίνακα (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Ο πίνακας εισήχθη ως νέο προφίλ</translation>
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
        <translation>1. Πατήστε σύμβολα – ακούγονται και συγκεντρώνονται στο πάνω μέρος.
2. Πατήστε τη γραμμή πρότασης για να ακουστεί όλη η πρόταση.
3. Λειτουργία επεξεργασίας (εικονίδιο κλειδαριάς, PIN 6083): αλλάξτε κουμπιά, προσθέστε φωτογραφίες, διαχειριστείτε προφίλ.
4. Όλα λειτουργούν χωρίς σύνδεση – ο συγχρονισμός στο νέφος είναι προαιρετικός.

Το Zorvi AAC είναι δωρεάν για πάντα.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ας μιλήσουμε!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Καλώς ήρθατε στο Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Δεν ήταν δυνατό να ανοίξει.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Δεν υπάρχουν ακόμα φράσεις. Προσθέστε προτάσεις που χρησιμοποιείτε συχνά — ένα πάτημα τις εκφωνεί.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Οι φράσεις μου</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Προστατεύει τη λειτουργία επεξεργασίας από αλλαγές κατά λάθος</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Όνομα προφίλ</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Προφίλ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Αφαίρεση συμβόλου</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Δοκιμάστε ξανά</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Αναζήτηση συμβόλων</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Χρόνος παρατεταμένου αγγίγματος</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ηχητικές ενδείξεις</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Ανώνυμη λειτουργία (χωρίς εκμάθηση από τις λέξεις μου)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Τόνος φωνής</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Ταχύτητα σάρωσης</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Σάρωση με διακόπτη</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Οι σειρές επισημαίνονται η μία μετά την άλλη. Διάστημα = επόμενο, Enter = επιλογή. Οι εξωτερικοί διακόπτες λειτουργούν σαν αυτά τα πλήκτρα.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Εμφάνιση ετικετών κάτω από τα σύμβολα</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Άμεση εκφώνηση κάθε λέξης</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Ταχύτητα ομιλίας</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Φωνή</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Κωδικός κοινοποίησης</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Εμφάνιση ξανά</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Εκφώνηση πρότασης</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Ο συγχρονισμός ολοκληρώθηκε</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Ο συγχρονισμός απέτυχε</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Λήψη στιγμιότυπων</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Μεταφόρτωση αυτού του προφίλ</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Σύνδεση</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Δημιουργία λογαριασμού</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Σύνδεση ως %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Συγχρονισμός στο νέφος (προαιρετικός)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Λήψη φωτογραφίας</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Τι θέλετε να προσθέσετε;</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Λάθος PIN</translation>
    </message>
</context>
</TS>
